/*
 * Sends one typed VIN to ZUR from three test windows and shows what comes back. In each window a
 * button handler first checks the VIN, then calls `query`, and then looks for the answer under a
 * fixed alias in the window's tables. Those tables are the link between request and display:
 * boxes, pages, grid and viewers are given the workspace and read from it, while `query` hands
 * nothing back to the handlers directly. When the expected table is not open after a query, the
 * handler goes no further.
 */
#include "devtools/windows/car_windows.h"

#include "helpers/escaping.h"
#include "platform/core/text.h"
#include "queries/car_queries.h"
#include "queries/requests.h"
#include "queries/viewers/description_viewer.h"
#include "queries/viewers/order_info_viewer.h"

namespace zur {
namespace {

/// A result box: it shows its field and takes no input.
TextBox shown(const QString& name, const QString& caption, const Bound& value)
{
    return box(name, caption, value).read_only();
}

/// Makes the table current at its first row, when it is open.
bool on_first_row(Workspace& tables, const QString& alias)
{
    // Checked first, because a query can end without its result table; the callers that test the
    // result take false as the sign to show nothing new.
    if (!tables.is_open(alias))
        return false;
    tables.select(alias);
    tables.table(alias).go_top();
    return true;
}

} // namespace

// The price detail

std::unique_ptr<frm_test_getcarpricedetail> frm_test_getcarpricedetail::create(Workstation& workstation)
{
    // The identity is settled before the window exists. With no panel there is none, and the
    // caller gets null instead of a window.
    std::optional<Identity> identity = panel_identity(workstation);
    if (!identity)
        return nullptr;
    return std::unique_ptr<frm_test_getcarpricedetail>{new frm_test_getcarpricedetail{workstation, *identity}};
}

frm_test_getcarpricedetail::frm_test_getcarpricedetail(Workstation& workstation, Identity identity)
    : VinTestWindow{workstation, std::move(identity), "frm_test_getcarpricedetail", "GetCarPriceDetail"},
      prices{workstation.workspace()}
{
    allow_close();
    set_body(Column{
        vin_row({button("cmdSend", "Odeslat", [this] { send(); }).as_default()}),
        prices.pages().tall(),
        cover.message_line(),
        Row{Stretch{}, exit_button("cmdKonec")},
    });
}

void frm_test_getcarpricedetail::send()
{
    if (!vin_passes())
        return;
    query(car_price_detail(context(), vin()), {._odesilat = reports_this_attempt(workstation())});
    if (tables().is_open("x_GetCarPriceDetail"))
        grdnastav();
}

// Works in a fixed order: the main table becomes current at its first row, the prices are
// reckoned, the side tables follow, and the refresh comes last so that it shows all of this.
void frm_test_getcarpricedetail::grdnastav()
{
    on_first_row(tables(), "x_GetCarPriceDetail");
    prices.reckon();
    // These four may be missing after a query, so each is looked up and skipped when it is not
    // open. The loop does not select them, unlike `on_first_row`.
    for (const char* alias : {"x_GetCarPackets", "x_GetErrors", "x_GetWarnings", "x_GetCustomers"}) {
        if (const std::optional<Table> table = tables().find(alias))
            table->go_top();
    }
    refresh();
}

// The car set

std::unique_ptr<frm_test_getcarset> frm_test_getcarset::create(Workstation& workstation)
{
    std::optional<Identity> identity = panel_identity(workstation);
    if (!identity)
        return nullptr;
    return std::unique_ptr<frm_test_getcarset>{new frm_test_getcarset{workstation, *identity}};
}

frm_test_getcarset::frm_test_getcarset(Workstation& workstation, Identity identity)
    : VinTestWindow{workstation, std::move(identity), "frm_test_getcarset", "GetCarSet"}
{
    // The boxes are bound by alias and field name here, before the first query has been sent, so
    // `send` needs only a refresh to fill them.
    const RecordSource car{workstation.workspace(), "x_GetCarSet"};
    allow_close();
    set_body(Column{
        vin_row({button("cmdSend", "Odeslat", [this] { send(); }).as_default()}),
        Group{"Vozidlo",
              Cells{
                  {shown("txtCarId", "ZUR ID", car["CarId"]), shown("txtVIN", "VIN", car["VIN"])},
                  {shown("txtFabrikat", "Výrobce", car["Fabrikat"]), shown("txtModel", "Model", car["Model"])},
                  {shown("txtColor", "Barva", car["Color"]), shown("txtColorMemo", {}, car["ColorMemo"]).width(30)},
                  {shown("txtMSN", "Motor", car["MSN"]), shown("txtGBSN", "Převodovka", car["GBSN"])},
                  {shown("txtLicencePla", "RZ", car["LicencePla"]), shown("txtModelKey", "Key", car["ModelKey"])},
                  {shown("txtDateSold", "Prodáno", car["DateSold"]), shown("txtTIL", "Technická", car["TIL"])},
                  {shown("txtTIE", "Platnost", car["TIE"]), shown("txtEmiDat", "Emise", car["EmiDat"])},
              }},
        cover.message_line(),
        Row{Stretch{}, exit_button("cmdKonec")},
    });
}

void frm_test_getcarset::send()
{
    if (!vin_passes())
        return;
    query(car_set(context(), vin()), {._odesilat = reports_this_attempt(workstation())});
    if (on_first_row(tables(), "x_GetCarSet"))
        refresh();
}

// The car detail

std::unique_ptr<frm_test_getcardetail> frm_test_getcardetail::create(Workstation& workstation)
{
    std::optional<Identity> identity = panel_identity(workstation);
    if (!identity)
        return nullptr;
    return std::unique_ptr<frm_test_getcardetail>{new frm_test_getcardetail{workstation, *identity}};
}

Request frm_test_getcardetail::description_request(const RequestContext& context, const QString& vin)
{
    // The VIN is trimmed first and then passed through `convtrans`. The writer function keeps its
    // own copy of the result, so it does not depend on the caller's string.
    return servlet_request(context, operations::GetCarDescriptionSet,
                           [vin = convtrans(trim(vin))](XmlWriter& xml) {
                               xml.empty("Zur:CarDescriptionSet", {{"VIN", vin}, {"TechDesc", "1"}, {"TechCert", "1"}});
                           },
                           {.encoding = Encoding::utf8, .version = Version{1, 0}, .flags = operations::any_accents});
}

Request frm_test_getcardetail::order_request(const RequestContext& context, const QString& vin)
{
    // Differs from the description request in its options too: only the encoding is set, with no
    // version or accent flag given.
    return servlet_request(context, operations::GetCarOrderInfoSet,
                           [vin = convtrans(trim(vin))](XmlWriter& xml) {
                               xml.empty("Zur:CarOrderInfo", {{"VIN", vin}, {"Language", "CZ"}});
                           },
                           {.encoding = Encoding::utf8});
}

frm_test_getcardetail::frm_test_getcardetail(Workstation& workstation, Identity identity)
    : VinTestWindow{workstation, std::move(identity), "frm_test_getcardetail", "GetCarDetail"}, grdCars_{"grdCars"}
{
    grdCars_.read_only().visible_rows(4);
    set_body(Column{
        vin_row({button("cmdSend", "Odeslat", [this] { send(); }).as_default(),
                 button("cmdInfo", "Info", [this] { info(); }), button("cmdOrder", "Order", [this] { order(); })}),
        Row{grdCars_, car_detail_boxes({workstation.workspace(), "x_GetCarDetail"})},
        cover.message_line(),
        Row{Stretch{}, exit_button("cmdKonec")},
    });
}

void frm_test_getcardetail::send()
{
    if (!vin_passes())
        return;
    query(car_detail(context(), vin()), {._odesilat = reports_this_attempt(workstation())});
    if (!on_first_row(tables(), "x_GetCarDetail"))
        return;
    // The grid is bound after the query, once the table is known to be open, and again at each
    // successful send.
    grdCars_.bind({tables(), "x_GetCarDetail"}, {column("Typ", "CarId"), column("Název", "LicencePla")});
    refresh();
    grdCars_->setFocus();
}

void frm_test_getcardetail::info()
{
    if (!vin_passes())
        return;
    // Unlike `send`, this passes no `_odesilat` option, so the query runs with its defaults.
    query(description_request(context(), vin()));
    if (!on_first_row(tables(), "x_GetCarDescriptionSet"))
        return;
    // `create` can give null, and then nothing opens.
    if (const auto viewer = frm_getcardescriptionset::create(workstation(), tables()))
        viewer->show_modal();
}

void frm_test_getcardetail::order()
{
    if (!vin_passes())
        return;
    query(order_request(context(), vin()));
    // The viewer is a temporary that lives until `show_modal` returns; it is built only when the
    // table is open.
    if (on_first_row(tables(), "x_GetCarOrdInfSet"))
        frm_getcarorderinfoset{workstation(), tables()}.show_modal();
}

} // namespace zur
