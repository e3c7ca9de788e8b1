/*
 * Asks ZUR for the prepaid services of one car, or for the whole of today's list when no full VIN
 * is given. Three flags steer the page: `locked_` for a VIN given by the opener, `asked_` once a
 * request is under way or done, and `none_` for a car without a record. send() takes two tables,
 * the count and the cases, works out the flags, then refreshes the page so that the visibility
 * conditions set in the constructor take effect. The detail boxes and copy() read the current row
 * of the cases, and service_contracts() is a separate request for the same VIN.
 */
#include "queries/viewers/prepaid_services_window.h"

#include "platform/core/text.h"
#include "queries/car_queries.h"
#include "queries/requests.h"
#include "queries/viewers/building_blocks.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zur {
namespace {

constexpr auto cases = "x_GPSBC";
constexpr auto count = "x_GPSCC";
constexpr QColor light_red{255, 128, 128};
constexpr QColor light_green{192, 220, 192};

TextBox shown(const QString& name, const Bound& value)
{
    return box(name, value).read_only();
}

// For numbers shown without decimals, in at most seven digits.
TextBox whole(const QString& name, const Bound& value)
{
    return box(name, value).read_only().mask("9999999");
}

} // namespace

std::unique_ptr<frm_getprepaidservicebusinesscase> frm_getprepaidservicebusinesscase::create(Workstation& workstation,
                                                                                             const QString& VIN)
{
    return make<frm_getprepaidservicebusinesscase>(workstation, VIN);
}

// `vin` must be declared before `locked_` in the class, because members are initialised in that
// order and `locked_` reads the trimmed text. A VIN of blanks alone therefore counts as none and
// leaves the box open for typing.
frm_getprepaidservicebusinesscase::frm_getprepaidservicebusinesscase(Workstation& workstation, Identity identity,
                                                                     const QString& VIN)
    : QueryWindow{workstation, std::move(identity), "frm_getprepaidservicebusinesscase",
                  "GetPrepaidServiceBusinessCase"},
      vin{trim(VIN)},
      locked_{!vin.isEmpty()}
{
    const RecordSource car = shown_.source(cases);
    const auto has_cases = [this] { return shown_.shows(cases); };
    // The list is of use only when there is something to choose from: with one case the details
    // alone appear, with two or more the list joins them.
    const auto several = [this] { return shown_.shows(cases) && shown_.source(cases).table()->count() > 1; };

    TextBox vin_box = box("txtIVIN", vin).upper_case().width(20).enabled_when([this] { return !locked_ && !asked_; });
    // The limit of 17 characters is for typing; a VIN given by the opener is left as it came.
    if (!locked_)
        vin_box.max_length(17);
    // The colour is a function, so it follows `declined_`: light red after the user has said no to
    // the list, and plain again on the next attempt.
    vin_box.background([this] { return declined_ ? light_red : QColor{}; });
    vin_box_ = &*vin_box;
    // The length beside the box follows every keystroke.
    const Label length = label("lblLenVin", QString::number(vin.size()));
    // The label is also the receiver of the connection, so the connection ends with it and the
    // captured pointer is not used after that. The trimmed length is shown: " ABC " counts as 3.
    connect(vin_box_, &QLineEdit::textChanged, &*length,
            [label = &*length](const QString& text) { label->setText(QString::number(trim(text).size())); });

    // Rows alternate by their number: 1 and 3 are white, 2 and 4 green.
    const Grid list =
        grid("grdSeznam", car,
             {
                 column("RZ", "C_LicenceP").width(12).centred_heading(),
                 column("Model", "C_ModDes").wrapped().centred_heading(),
                 column("Uhrazeno", "P_DateSold").centred().width(14),
                 column("Předplaceno km", "P_PreKil").width(14).centred_heading(),
                 column("Period", "P_PrePer").width(12).centred_heading(),
             })
            .read_only()
            .row_marker()
            .visible_rows(4)
            .row_colours([](const TableRow& row) { return row.number() % 2 == 1 ? QColor{Qt::white} : light_green; })
            .visible_when(several);

    // These boxes are bound to the same source as the list, so they show whichever case is current
    // there. A right click on the VIN or on the licence plate copies that field through copy().
    const Group details{
        {},
        Row{
            Group{"Vozidlo",
                  Cells{
                      {shown("txtBrandname", car["C_BrandNam"]).caption("Výrobce")},
                      {shown("txtModelName", car["C_ModelNam"]).caption("Model"),
                       shown("txtModelDescription", car["C_ModDes"]).width(30)},
                      {shown("txtModelKey", car["C_ModelKey"]).caption("Key")},
                      {shown("txtType", car["C_TYPE"]).caption("Druh"), shown("txtKind", car["C_Kind"])},
                      {shown("txtVIN", car["C_VIN"]).caption("VIN").on_right_click([this] { copy("C_VIN"); })},
                      {shown("txtLicencePla", car["C_LicenceP"]).caption("RZ").on_right_click([this] {
                          copy("C_LicenceP");
                      })},
                      {shown("txtcDateSold", car["C_DateSold"]).caption("Prodáno"),
                       whole("txtc_price", car["C_Price"]).caption("Cena")},
                  }},
            Column{Group{"Předplacený servis",
                         Cells{
                             {shown("txtProducti", car["P_ProductI"]).caption("Kód"),
                              shown("txtVariant", car["P_Variant"]).caption("Varianta")},
                             {shown("txtDateInvo", car["P_DateInvo"]).caption("Fakturováno"),
                              shown("txtDateSold", car["P_DateSold"]).caption("Placeno")},
                             {Row{whole("txtPrepKm", car["P_PreKil"]).caption("Předplaceno"), label("km"),
                                  whole("txtPeriod", car["P_PrePer"]), label("period"), Stretch{}}},
                             {Row{whole("txtPriceSF", car["P_PriceSF"]).caption("Cena"), label("bez DPH"),
                                  whole("txtp_Price", car["P_Price"]), label("s DPH"), Stretch{}}},
                         }},
                   Group{"Dealer",
                         Row{shown("txtDealerID", car["D_DealerId"]), shown("txtDealername", car["D_Name"]).wide()}},
                   Stretch{}},
        }};

    // The hint about sending without a VIN is shown only where the VIN can be typed. The notice
    // that the car has no record depends on `none_`, which send() works out from the count.
    set_body(Column{
        viewer_banner(workstation.host, "Předplacené služby"),
        Row{vin_box.caption("VIN"), length,
            send_button("cmdOdeslat", [this] { send(); }).tip("Odeslat dotaz do ZUR").enabled_when([this] {
                return !asked_;
            }),
            button("cmdCarOrderInfoSet", "Servisní smlouvy", [this] { service_contracts(); }).visible_when([this] {
                return locked_;
            }),
            Stretch{}},
        label("lblInfo", "Odesláním bez VIN vrátí služba seznam všech dnešních předplacených služeb")
            .visible_when([this] { return !locked_; }),
        label("lblNeniZaznam", "Vozidlo nemá záznam o předplacené službě")
            .bold()
            .colour(colours::alarm)
            .visible_when([this] { return none_; }),
        list,
        details.named("cntCar").visible_when(has_cases),
        cover.message_line(),
        Row{Stretch{}, exit_button()},
    });
}

void frm_getprepaidservicebusinesscase::send()
{
    // Set before the question below, so that the button and the box are already disabled while it
    // is asked. Only a refusal sets it back here; after a request the window takes no second one.
    asked_ = true;
    declined_ = false;
    vin = trim(cleaned_vin(vin_box_->text()));
    // Any text that is not a full VIN leads to the question, a half-typed one too. If the user
    // agrees, that text is cleared and today's whole list is asked for; if not, nothing is sent
    // and the box can be corrected.
    if (!is_full_vin(vin)) {
        if (!desktop().question("ODESLAT DOTAZ NA SEZNAM VŠECH DNEŠNÍCH PŘEDPLACENÝCH SERVISŮ?", "PS",
                                std::chrono::seconds{15})) {
            declined_ = true;
            asked_ = false;
            return;
        }
        vin.clear();
    }
    const Answer answer = query(prepaid_services(context(), vin, workstation().clock.now().date()),
                                {._odesilat = reports_this_attempt(workstation())});
    shown_.take(answer, tables(), {count, cases});
    // The verdict is worked out anew for each reply. It needs a count table with exactly one row:
    // Count 0 means no record, while a missing table or several rows leave it false.
    none_ = false;
    if (shown_.shows(count) && shown_.source(count).table()->count() == 1) {
        const Table counted = *shown_.source(count).table();
        counted.go_top();
        none_ = counted["Count"].integer() == 0;
    }
    // Cases that did arrive outweigh the count, so the notice cannot stand beside them.
    if (shown_.shows(count) && shown_.shows(cases)) {
        none_ = false;
        shown_.source(cases).table()->go_top();
    } else {
        // An empty answer is taken for the cases alone. `none_` keeps what the count said, so a
        // single Count of 0 without a cases table brings up the notice.
        shown_.take({}, tables(), {cases});
    }
    // The refresh comes first, because the list and the details appear or disappear with it, and
    // the height is fitted to what is then visible.
    refresh();
    fit_height();
}

void frm_getprepaidservicebusinesscase::service_contracts()
{
    // A full VIN is required except on the maker's own workstation, where the request goes out
    // even with a partial or empty one.
    if ((vin.isEmpty() || !is_full_vin(vin)) && !makers_own_workstation(workstation()))
        return;
    const Answer answer = query(car_order_info(context(), vin));
    if (!answer.made("x_GetCarOrdInfSet"))
        return;
    // The contract viewer shows the current row of this table, so the first row is made current
    // before it opens.
    tables().table("x_GetCarOrdInfSet").go_top();
    show_car_viewer(workstation(), CarLookUp::order_info, tables());
}

// `field` is a column name of the cases table. Without a current case the clipboard is left alone
// and no notice appears; otherwise the value is copied without its padding.
void frm_getprepaidservicebusinesscase::copy(const QString& field)
{
    const auto table = shown_.source(cases).table();
    if (!table || table->eof())
        return;
    QGuiApplication::clipboard()->setText(table->row()[field].trimmed());
    desktop().notice("Hodnota byla uložena do schránky");
}

} // namespace zur
