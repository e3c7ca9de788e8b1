/*
 * Holds two small query windows, one opened for a known customer and one for a car whose customers
 * are still to be asked for. Both pass their detail and car buttons to `ask_about_customer`. The
 * car window sends its query by timer, and its current grid row then supplies the customer id for
 * those buttons. The customer window can also open the synchronisation window for its host
 * customer.
 */
#include "customer/popup_window.h"

#include "customer/customer_boxes.h"
#include "customer/lookups.h"
#include "customer/sync_window.h"
#include "queries/viewers/building_blocks.h"

namespace zur {

// `make` supplies the identity that the constructor takes between the workstation and the ids.
std::unique_ptr<frm_zur_cust> frm_zur_cust::create(Workstation& workstation, qint64 CustId, qint64 Z_ID)
{
    return make<frm_zur_cust>(workstation, CustId, Z_ID);
}

// `OldAlias` is noted before any query can change the selected table, and the destructor selects
// it again. In the body `this->CustId` names the member; the plain name would be the parameter,
// which no longer exists when a button is pressed.
frm_zur_cust::frm_zur_cust(Workstation& workstation, Identity identity, qint64 CustId, qint64 Z_ID)
    : QueryWindow{workstation, std::move(identity), "frm_zur_cust", "WS ZUR"},
      CustId{CustId},
      Z_ID{Z_ID},
      OldAlias{workstation.workspace().selected_alias()}
{
    set_body(Column{
        Row{box("txtDunel_CustId_D", "ZUR ID", this->CustId)
                .read_only()
                .width(10)
                .tip("Identifikátor držitele vozidla v ZUR"),
            Stretch{}},
        cover.message_line(),
        Row{button("cmdInfo", "Info zákazník",
                   [this] { ask_about_customer(*this, CustomerLookUp::detail, this->CustId); }),
            button("cmdGetCarsToCustomer", "Vozidla zákazníka",
                   [this] { ask_about_customer(*this, CustomerLookUp::cars, this->CustId); }),
            button("cmdPorovnat", "Synchro nizace", [this] { porovnat(); }), Stretch{}, exit_button("cmdExit")},
    });
}

frm_zur_cust::~frm_zur_cust()
{
    // The tables are closed before the old alias is selected, so the host's selection is the last
    // thing set. An empty alias means nothing was selected, and nothing is restored.
    used_tables.closdataall();
    if (!OldAlias.isEmpty())
        workstation().workspace().select(OldAlias);
}

void frm_zur_cust::porovnat()
{
    std::unique_ptr<_insertupdatecustomer> window;
    // An error while creating the window leaves the pointer null, and the button then does nothing
    // more.
    guarded([&] { window = _insertupdatecustomer::create(workstation()); });
    if (!window)
        return;
    // Both flags are set ahead of `DO`, so they already hold while it runs.
    window->Automat = true;
    window->View_Only = true;
    window->DO(Z_ID);
}

Request customers_of_car(const RequestContext& context, qint64 CarId)
{
    return servlet_request(context, operations::GetCustomerToCar, [&](XmlWriter& xml) {
        xml.empty("Zur:CarSet", {{"CarId", CarId}});
    });
}

// A car id of 0 gives no window at all, so the caller has to expect null.
std::unique_ptr<frm_getcustomertocar> frm_getcustomertocar::create(Workstation& workstation, qint64 CarId)
{
    if (CarId == 0)
        return nullptr;
    return make<frm_getcustomertocar>(workstation, CarId);
}

frm_getcustomertocar::frm_getcustomertocar(Workstation& workstation, Identity identity, qint64 CarId)
    : QueryWindow{workstation, std::move(identity), "frm_getcustomertocar", "GetCustomerToCar"},
      CarId{CarId},
      Grid1{"Grid1"},
      cmdInfo{button("cmdInfo", "Info zákazník", [this] { ask_about_customer(*this, CustomerLookUp::detail, CustId); })
                  .disabled()},
      cmdCars{
          button("cmdCars", "Vozidla", [this] { ask_about_customer(*this, CustomerLookUp::cars, CustId); }).disabled()}
{
    const RecordSource customers = shown_.source("x_GetCustomerCar");
    const auto result = [this] { return shown_.shows("x_GetCustomerCar"); };
    // Without a result both tests are false and neither set of fields shows; with one,
    // `firm_layout_` picks exactly one of them.
    const auto person = [this, result] { return result() && !firm_layout_; };
    const auto firm = [this, result] { return result() && firm_layout_; };
    Grid1.read_only().visible_rows(6);
    // Keeps `CustId` on the current row of the list, so the two buttons ask about the customer the
    // user stands on. With no table or no row it becomes 0, for which `ask_about_customer` sends
    // nothing.
    on_refresh(
        *this,
        [this, customers] {
            const std::optional<Table> table = customers.table();
            CustId = table && !table->eof() ? table->row()["CustId"].integer() : 0;
        },
        RefreshOrder::tables);
    set_body(Column{
        viewer_banner(workstation.host, "Zákazníci vozidla v ZUR"),
        Grid1.tall().visible_when(result),
        Row{Column{
                Row{shown("txtFirstName", "Jméno", customers["FirstName"], 24)}.visible_when(person),
                Row{shown("txtLastName", "Příjmení", customers["LastName"], 24)}.visible_when(person),
                Row{shown("txtBirthDay", "Narozen", customers["BirthDay"], 10)}.visible_when(person),
                Row{shown("txtFirmName", "Firma", customers["FirmName"], 30)}.visible_when(firm),
                Row{shown("txtFirmICO", "IČ", customers["FirmICO"], 12)}.visible_when(firm),
                Row{shown("txtFirmDIC", "DIČ", customers["FirmDIC"], 14)}.visible_when(firm),
            },
            Column{Row{shown("txtStreet", "Adresa", customers["Street"], 24)},
                   Row{shown("txtCity", {}, customers["City"], 24)}.caption(" "),
                   Row{shown("txtCustId", "ZUR ID", customers["CustId"], 10)}}}
            .visible_when(result),
        cover.message_line(),
        Row{cmdInfo, cmdCars, Stretch{}, exit_button("cmdKonec")},
    });
    // Timer1: the query goes once the window is up.
    arm_step(200ms, [this] { send(); });
}

// Asks for the customers of the car and fits the grid to the reply. The buttons are disabled first
// and enabled again near the end, so they stay disabled when the query was not sent or brought no
// table.
void frm_getcustomertocar::send()
{
    cmdInfo->setEnabled(false);
    cmdCars->setEnabled(false);
    const Answer answer = query(customers_of_car(context(), CarId), {._odesilat = reports_this_attempt(workstation())});
    if (!answer.asked)
        return;
    shown_.take(answer, tables(), {"x_GetCustomerCar"});
    const std::optional<Table> customers = shown_.source("x_GetCustomerCar").table();
    if (!customers)
        return;
    tables().select("x_GetCustomerCar");
    // The layout test below reads the current row, so the first one is made current here.
    customers->go_top();
    // The first row decides for the whole list: if its `FirmName` is blank after trimming, all
    // rows get the person columns, otherwise the firm columns. It is set before `refresh`, as the
    // visibility of the detail fields depends on it.
    firm_layout_ = !(*customers)["FirmName"].trimmed().isEmpty();
    Grid1.bind(shown_.source("x_GetCustomerCar"),
               firm_layout_
                   ? std::vector<GridColumn>{column({}, "Number").centred(), column("ZUR ID", "CustId"),
                                             column("Firma", trimmed("FirmName")), column("IČ", "FirmICO"),
                                             column("DIČ", "FirmDIC"), column("Ulice", trimmed("Street")),
                                             column("Město", trimmed("City"))}
                   : std::vector<GridColumn>{column({}, "Number").centred(), column("ZUR ID", "CustId"),
                                             column("Příjmení", trimmed("LastName")),
                                             column("Jméno", trimmed("FirstName")), column("Narozen", "BirthDay"),
                                             column("Ulice", trimmed("Street")), column("Město", trimmed("City"))});
    cmdInfo->setEnabled(true);
    cmdCars->setEnabled(true);
    // The list stands only once the window has read the result: a hidden control cannot take the focus.
    refresh();
    Grid1->setFocus();
}

} // namespace zur
