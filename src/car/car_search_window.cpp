/*
 * Looks a car up in ZUR by a typed VIN and shows the row that comes back. send cleans and checks
 * the entry, runs the query, hands the reply to shown_, from which the result boxes read, and
 * keeps the car id that enables two of the follow-up buttons. Those buttons use the VIN and the
 * car id of the last look-up, not the text currently in the entry box.
 */
#include "car/car_search_window.h"

#include "customer/popup_window.h"
#include "platform/core/text.h"
#include "platform/ui/boxes.h"
#include "queries/car_queries.h"
#include "queries/requests.h"
#include "queries/viewers/building_blocks.h"

namespace zur {
namespace {

constexpr QColor refused_entry{255, 128, 128};
constexpr auto cars = "x_GetCarSet";

} // namespace

std::unique_ptr<frm_free_getcarset> frm_free_getcarset::create(Workstation& workstation)
{
    return make<frm_free_getcarset>(workstation);
}

frm_free_getcarset::frm_free_getcarset(Workstation& workstation, Identity identity)
    : QueryWindow{workstation, std::move(identity), "frm_free_getcarset", "GetCarSet"}
{
    // The background is worked out from refused_ through a function, so send only has to set the
    // flag.
    const TextBox entry = box("txtIVIN", entry_).upper_case().max_length(17).width(20).background([this] {
        return refused_ ? refused_entry : QColor{};
    });
    entry_box_ = &*entry;
    // The length follows what the user types; a VIN put in by the caller leaves the label as it is.
    const Label length = label("lblLenVin", workstation.host.goln().PS("004148"));
    // The count trims the text but keeps inner separators: "AB-12" shows 5, although send will
    // later count 4 characters.
    connect(entry_box_, &QLineEdit::textEdited, &*length,
            [label = &*length](const QString& text) { label->setText(QString::number(trim(text).size())); });

    // The result boxes are tied to this source by field name; they have nothing to show until send
    // passes a reply to shown_.
    const RecordSource car = shown_.source(cars);
    const auto result = [&](const QString& name, const QString& caption, const QString& field) {
        return box(name, caption, car[field]).read_only();
    };
    // Reads the member at the time of asking, so the buttons follow the latest look-up.
    const auto has_car = [this] { return ZUR_CarID != 0; };
    set_body(Column{
        viewer_banner(workstation.host, "Vozidlo v ZUR"),
        Row{entry.caption("VIN"), length, send_button("Command1", [this] { send(); }).tip("Odeslat dotaz do ZUR"),
            Stretch{}},
        Group{"Vozidlo",
              Cells{
                  {result("txtCarID", "ZUR ID", "CarId").left_aligned(), result("txtVIN", "VIN", "VIN").width(20),
                   result("txtFabrikat", "Výrobce", "Fabrikat")},
                  {result("txtModel", "Model", "Model").width(30), result("txtColor", "Barva", "Color"),
                   result("txtColorMemo", {}, "ColorMemo").width(30)},
                  {result("txtMSN", "Motor", "MSN"), result("txtLicencePla", "RZ", "LicencePla"),
                   result("txtModelKey", "Key", "ModelKey")},
                  {result("txtDateSold", "Prodáno", "DateSold"), result("txtGBSN", "Převodovka", "GBSN")},
                  {result("txtTIL", "Technická", "TIL"), result("txtTIE", "Platnost", "TIE"),
                   result("txtEmiDat", "Emise", "EmiDat")},
              }},
        cover.message_line(),
        Row{button("cmdGetCarDetail", "Karta vozidla", [this] { ask_about_car(*this, CarLookUp::detail, VIN); })
                .enabled_when(has_car),
            button("cmdCarPriceDetail", "Podrobnosti nákupu",
                   [this] { ask_about_car(*this, CarLookUp::price_detail, VIN); }),
            button("cmdCarDescriptionSet", "Technický průkaz",
                   [this] { ask_about_car(*this, CarLookUp::description, VIN, {.logs_failure = true}); }),
            button("cmdCarOrderInfoSet", "Servisní smlouvy",
                   [this] { ask_about_car(*this, CarLookUp::order_info, VIN); }),
            button("cmdGetCustomerToCar", "Vlastník vozidla",
                   [this] {
                       // Inside the constructor the plain name workstation is the parameter, which
                       // hides the inherited function; this-> reaches the function, and the lambda
                       // needs to capture nothing but the window.
                       if (const auto window = frm_getcustomertocar::create(this->workstation(), ZUR_CarID))
                           window->show_modal();
                   })
                .enabled_when(has_car),
            Stretch{}, exit_button()},
    });
    entry_box_->setFocus();
}

void frm_free_getcarset::preset_vin(const QString& vin)
{
    // The entry is set in the member and refresh carries it into the box. As this is not typing,
    // the length label does not react.
    entry_ = trim(vin);
    refresh();
}

void frm_free_getcarset::send()
{
    // What the user has typed, whether or not the box has handed it over yet.
    entry_ = entry_box_->text();
    // Blanks, hyphens and slashes go before the length test: "AB-12 3/4" becomes "AB1234", which
    // has 6 characters and is refused, while a full VIN written in groups passes.
    VIN = trim(without(entry_, u" -/"));
    if (is_blank(entry_) || VIN.size() != 17) {
        refused_ = true;
        return;
    }
    const Answer answer = query(car_set(context(), VIN, {.encoding = Encoding::utf8}));
    // Without a table from this reply there is nothing to read, and the boxes and the car id are
    // left as they were.
    if (!answer.made(cars))
        return;
    shown_.take(answer, tables(), {cars});
    const Table table = tables().table(cars);
    // Moves to the first row before CarId is read from the current one.
    table.go_top();
    ZUR_CarID = table["CarId"].integer();
}

void open_car_search(Workstation& workstation, const QString& vin)
{
    const std::unique_ptr<frm_free_getcarset> window = frm_free_getcarset::create(workstation);
    if (!window)
        return;
    // Must come before show_modal, which does not return until the window is closed.
    if (!trim(vin).isEmpty())
        window->preset_vin(vin);
    window->show_modal();
}

} // namespace zur
