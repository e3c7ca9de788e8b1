/*
 * Searches ZUR customers and lets the user look one up or hand it back to the caller. `search`
 * turns the boxes into criteria, sends them as GetCustomerSet and keeps the reply tables in
 * `shown_`; `bind_result` then picks the columns and fills both grids. `row_changed` runs on
 * refresh and after binding, and keeps `CustId` and the consent filter in step with the current
 * customer row. `CustId` is what the detail, cars and take-over buttons work from, so it must be 0
 * whenever no customer stands in the grid.
 */
#include "customer/search_window.h"

#include "customer/customer_boxes.h"
#include "customer/lookups.h"
#include "helpers/escaping.h"
#include "helpers/filters.h"
#include "platform/core/text.h"

#include <QRegularExpressionValidator>

namespace zur {

// The order of the tests is the precedence of the forms. With FirmICO " 12345678 " and LastName
// "Novák" the first test returns FirmICO="12345678" alone, and the surname is not sent.
std::optional<XmlAttributes> customer_criteria(const CustomerCriteria& criteria)
{
    // The IČO is trimmed but, unlike the names and address, does not go through `convtrans`.
    if (!is_blank(criteria.FirmICO))
        return XmlAttributes{{"FirmICO", trim(criteria.FirmICO)}};
    // No blank test here: an empty surname still gives a list with one attribute, so the caller
    // sends the query instead of rejecting it.
    if (criteria.simple)
        return XmlAttributes{{"LastName", convtrans(trim(criteria.LastName))}};
    XmlAttributes attributes;
    // Blank values add no attribute at all, not an empty one. City " Brno " with the other three
    // blank gives a list that holds City alone.
    for (const auto& [name, value] :
         {std::pair{"LastName", criteria.LastName}, std::pair{"FirstName", criteria.FirstName},
          std::pair{"City", criteria.City}, std::pair{"Street", criteria.Street}})
        if (!is_blank(value))
            attributes.add(name, convtrans(trim(value)));
    // An empty list means that all four values were blank. Returning none keeps that case apart
    // from the simple search, whose empty surname is still a valid query.
    if (attributes.begin() == attributes.end())
        return std::nullopt;
    return attributes;
}

// The criteria become the attributes of one empty element, while the flags travel in the options
// of the servlet request.
Request customer_set(const RequestContext& context, const XmlAttributes& criteria, const SearchFlags& flags)
{
    return servlet_request(context, operations::GetCustomerSet,
                           [&](XmlWriter& xml) { xml.empty("Zur:CustomerSet", criteria); }, {.flags = flags});
}

std::unique_ptr<frm_free_getcustomerset>
frm_free_getcustomerset::create(Workstation& workstation, const CustomerSearchPresets& presets, bool take_over)
{
    // The host panel comes first; the fleet panel is looked at only when there is no host panel,
    // and counts only with a certificate name. Callers must test the result for null, because
    // without an identity no window is made.
    std::optional<Identity> identity;
    if (workstation.goZUR)
        identity = workstation.goZUR->identity();
    else if (workstation.goZURFleet && !workstation.goZURFleet->Parametry->Certificat.isEmpty())
        identity = workstation.goZURFleet->identity();
    if (!identity)
        return nullptr;
    // The constructor is private, so `std::make_unique` could not reach it.
    return std::unique_ptr<frm_free_getcustomerset>{
        new frm_free_getcustomerset{workstation, *identity, presets, take_over}};
}

// The presets are trimmed into the members that stand behind the boxes, and `search` reads those
// same members. The button and visibility functions capture `this`, so the window has to stay at
// the address where it was made.
frm_free_getcustomerset::frm_free_getcustomerset(Workstation& workstation, Identity identity,
                                                 const CustomerSearchPresets& presets, bool take_over)
    : QueryWindow{workstation, std::move(identity), "frm_free_getcustomerset", "GetCustomerSet"},
      ico{trim(presets.ico)},
      Prijmeni{trim(presets.Prijmeni)},
      Jmeno{trim(presets.Jmeno)},
      Ulice{trim(presets.Ulice)},
      Mesto{trim(presets.Mesto)},
      Prevzit{take_over ? 1 : 0},
      Grid1{"Grid1"},
      grdAlig{"grdAlig"},
      cmdInfo{button("cmdInfo", "Info zákazník", [this] { ask_about_customer(*this, CustomerLookUp::detail, CustId); })
                  .disabled()},
      cmdCars{
          button("cmdCars", "Vozidla", [this] { ask_about_customer(*this, CustomerLookUp::cars, CustId); }).disabled()},
      cmdPrevzit{button("cmdPrevzit", "Převzít",
                        [this] {
                            // Set before the window hides, so that a caller going on after
                            // `show_modal` already finds the decision in `taken_over`.
                            taken_over_ = true;
                            hide();
                        })
                     .hidden()
                     .enabled_when([this] { return CustId != 0; })}
{
    // Named before any search has run; the part of the window that shows its fields stays hidden
    // until `shown_` holds the table.
    const RecordSource customers = shown_.source("x_GetCustomerSet");
    // Fields that the simple surname search does not use; after a search with a result they stay open for another.
    const auto open_field = [this] { return !Jednoduche; };
    // The surname and the four check boxes are locked once a search has found somebody, since
    // `searched_` is never set back.
    const auto fixed = [this] { return !searched_; };
    // An IČO is typed as up to ten digits; what the caller presets stands as it is.
    const TextBox ico_box = box("txtICO", "IČO", ico).max_length(10).width(10).enabled_when(open_field);
    // The pattern also accepts an empty box. The box is given as the parent of the validator, and
    // so deletes it.
    ico_box->setValidator(new QRegularExpressionValidator{QRegularExpression{"[0-9]{0,10}"}, ico_box.widget()});
    Grid1.read_only().visible_rows(6);
    grdAlig.read_only().visible_rows(3);
    // The two conditions exclude each other, so the detail rows of a person and those of a firm
    // never stand together. Both follow `firm_layout_`, which `bind_result` sets for the whole
    // result.
    const auto person = [this] { return !firm_layout_; };
    const auto firm = [this] { return firm_layout_; };
    // The grid's current row is the customer whose consents and id follow it.
    on_refresh(
        *this, [this] { row_changed(); }, RefreshOrder::tables);

    allow_close();
    set_body(Column{
        viewer_banner(workstation.host, "Hledání zákazníka v ZUR"),
        Row{Column{
                ico_box,
                box("txtPrijmeni", "Příjmení", Prijmeni).width(24).enabled_when(fixed),
                box("txtJmeno", "Jméno", Jmeno).width(24).enabled_when(open_field),
                box("txtUlice", "Ulice", Ulice).width(24).enabled_when(open_field),
                box("txtMesto", "Město", Mesto).width(24).enabled_when(open_field),
            },
            Column{
                check_box("chkJednoduche", "Hledání příjmení v evidenci ZUR", Jednoduche).enabled_when(fixed),
                check_box("chkPartKey", "Přibližné hledání", PartKey).enabled_when(fixed),
                check_box("chkCsens", "Rozlišovat velikost písmen", Csens).enabled_when(fixed),
                check_box("chkAmatch", "Bez diakritiky", Amatch).enabled_when(fixed),
                Stretch{},
                Row{Stretch{}, button("cmdSend", "Odeslat dotaz", [this] { search(); }).as_default()},
            }},
        cover.message_line(),
        Column{
            Grid1.tall(),
            Row{Column{
                    shown("txtCustId", "ZUR ID", customers["CustId"], 10),
                    Row{shown("txtLastName", "Příjmení", customers["LastName"], 24)}.visible_when(person),
                    Row{shown("txtFirstName", "Jméno", customers["FirstName"], 24)}.visible_when(person),
                    Row{shown("txtBirthDay", "Narozen", customers["BirthDay"], 10)}.visible_when(person),
                    Row{shown("txtFirmName", "Firma", customers["FirmName"], 30)}.visible_when(firm),
                    Row{shown("txtFirmICO", "IČ", customers["FirmICO"], 12)}.visible_when(firm),
                    Row{shown("txtFirmDIC", "DIČ", customers["FirmDIC"], 14)}.visible_when(firm),
                },
                Group{"Adresa", Column{Row{shown("txtStreet", {}, customers["Street"], 24),
                                           shown("txtHouseNr", {}, customers["HouseNr"], 6), Stretch{}},
                                       Row{shown("txtZipCode", {}, customers["ZipCode"], 6),
                                           shown("txtCity", {}, customers["City"], 24), Stretch{}}}}},
            grdAlig,
        }
            .named("cntResult")
            .visible_when([this] { return shown_.shows("x_GetCustomerSet"); }),
        Row{cmdInfo, cmdCars, Stretch{}, cmdPrevzit, exit_button("cmdKonec")},
    });
}

void frm_free_getcustomerset::search()
{
    // Disabled before anything else and enabled again only in `bind_result`, so a search without a
    // result leaves no button that would ask about the customer of an earlier one.
    cmdInfo->setEnabled(false);
    cmdCars->setEnabled(false);
    // On the maker's own workstations the boxes keep their accents, though ZUR is still asked to ignore them.
    if (Amatch && !makers_own_workstation(workstation())) {
        // This rewrites the members behind the boxes, not copies, so the criteria below are built
        // from the converted text. The IČO is not among them.
        for (QString* value : {&Prijmeni, &Jmeno, &Mesto, &Ulice})
            *value = upper(_prevcz(*value));
    }
    // An IČO is searched exactly. The flag behind the check box itself is cleared, so it stays off
    // for the next search until the user ticks it again.
    if (!is_blank(ico))
        PartKey = false;
    const std::optional<XmlAttributes> criteria = customer_criteria({.FirmICO = ico,
                                                                     .LastName = Prijmeni,
                                                                     .FirstName = Jmeno,
                                                                     .City = Mesto,
                                                                     .Street = Ulice,
                                                                     .simple = Jednoduche});
    const QStringList results{"x_GetCustomerSet", "x_CustomerAgreement"};
    if (!criteria) {
        // Nothing is sent in this case. `shown_` is given an empty answer, so the rejected input
        // does not leave the customers of the search before on view.
        cover.show_result({}, "Nepovolená kombinace parametrů");
        shown_.take({}, tables(), results);
    } else {
        cover.show_result({}, {});
        const Answer answer =
            query(customer_set(context(), *criteria, {.PartKey = PartKey, .CSens = Csens, .AMatch = Amatch}));
        // Only the customers of this search are offered: one that finds nobody shows nothing. A search that the
        // transport refused has sent nothing, and the result that stood is shown again.
        if (answer.asked)
            shown_.take(answer, tables(), results);
    }
    // Back to the height of the search part, once it is decided whether a result part stands: before that, the
    // earlier result part would hold the window open.
    refresh();
    cover.back_to_height();
    // A first search that ends here leaves `searched_` false, so all the boxes stay open for
    // another try.
    if (!shown_.shows("x_GetCustomerSet"))
        return;
    searched_ = true;
    // From here on the button stays in view, and its enabling rests on `CustId`: a later search
    // that finds nobody brings `CustId` to 0 and so disables it.
    if (Prevzit == 1)
        cmdPrevzit->show();
    bind_result();
}

// Needs the customer table to be there, as it is used without a test; `search` calls this only
// after `shown_` has confirmed it.
void frm_free_getcustomerset::bind_result()
{
    const RecordSource customers = shown_.source("x_GetCustomerSet");
    const Table table = *customers.table();
    table.go_top();
    // The first row decides for the whole result. If its FirmName is blank, even as spaces, the
    // person columns are used for all rows, whatever the later ones hold.
    firm_layout_ = !table["FirmName"].trimmed().isEmpty();
    // Both layouts share the number, the ZUR id, the address and the consent; only the columns
    // between the id and the street differ.
    const std::vector<GridColumn> columns = firm_layout_
                                                ? std::vector<GridColumn>{column({}, "Number").centred(),
                                                                          column("ZUR ID", "CustId"),
                                                                          column("Firma", trimmed("FirmName")),
                                                                          column("IČ", "FirmICO"),
                                                                          column("DIČ", "FirmDIC"),
                                                                          column("Ulice", trimmed("Street")),
                                                                          column("Číslo", "HouseNr"),
                                                                          column("Město", trimmed("City")),
                                                                          column("PSČ", "ZipCode"),
                                                                          column("Souhlas", "Agreement").centred()}
                                                : std::vector<GridColumn>{column({}, "Number").centred(),
                                                                          column("ZUR ID", "CustId"),
                                                                          column("Příjmení", trimmed("LastName")),
                                                                          column("Jméno", trimmed("FirstName")),
                                                                          column("Narozen", "BirthDay"),
                                                                          column("Ulice", trimmed("Street")),
                                                                          column("Číslo", "HouseNr"),
                                                                          column("Město", trimmed("City")),
                                                                          column("PSČ", "ZipCode"),
                                                                          column("Souhlas", "Agreement").centred()};
    Grid1.bind(customers, columns);
    grdAlig.bind(shown_.source("x_CustomerAgreement"), consent_columns());
    cmdInfo->setEnabled(true);
    cmdCars->setEnabled(true);
    // Called directly, so that `CustId` and the consents match the top row at once, before the
    // next refresh.
    row_changed();
    // Back from `_Height` to the height that the result part asks for: by itself the window grows only when that
    // differs from what the search before asked for.
    fit_height();
    Grid1->setFocus();
}

void frm_free_getcustomerset::row_changed()
{
    const std::optional<Table> customers = shown_.source("x_GetCustomerSet").table();
    const std::optional<Table> consents = shown_.source("x_CustomerAgreement").table();
    // No table, or no current row in it: the id must not keep the customer of an earlier row,
    // because the take-over button and the caller trust any value other than 0.
    if (!customers || customers->eof()) {
        CustId = 0;
        return;
    }
    CustId = customers->row()["CustId"].integer();
    if (consents) {
        // The filter stays with the table after this method returns, so it holds its own copy of
        // the id and does not read the window's changing `CustId`.
        const qint64 customer = CustId;
        consents->set_filter([customer](const TableRow& row) { return row["CustId"].integer() == customer; });
        // The record pointer may still stand on a consent of the previous customer, for example of
        // 5 after the move to 7; then it goes to the first consent that the filter lets through.
        // If it already fits, it is left alone, so a refresh does not lose the user's place.
        if (consents->recno() == 0 || (*consents)["CustId"].integer() != customer)
            consents->go_top();
    }
}

// Leaving this way cancels the take-over, so the caller ignores `CustId` even though it may still
// hold the last row's customer.
void frm_free_getcustomerset::leave()
{
    taken_over_ = false;
    hide();
}

} // namespace zur
