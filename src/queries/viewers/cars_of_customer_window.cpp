/*
 * Lists the cars in `x_GetCarForCus` in a grid and shows the current one in display-only boxes
 * below it. Grid and boxes read the same record source, while a refresh hook copies the current
 * row's VIN into a member. The button for the car's detail depends on that member alone: it
 * decides whether the button is enabled and which car is asked about.
 */
#include "queries/viewers/cars_of_customer_window.h"

#include "queries/car_queries.h"
#include "queries/viewers/building_blocks.h"

namespace zur {
namespace {

// This form takes a caption every time, so a box without one passes `{}`.
TextBox shown(const QString& name, const QString& caption, const Bound& value)
{
    return box(name, caption, value).disabled();
}

} // namespace

std::unique_ptr<frm_free_getcarsforcustomer> frm_free_getcarsforcustomer::create(Workstation& workstation)
{
    return make<frm_free_getcarsforcustomer>(workstation);
}

frm_free_getcarsforcustomer::frm_free_getcarsforcustomer(Workstation& workstation, Identity identity)
    : QueryWindow{workstation, std::move(identity), "frm_free_getcarsforcustomer", "GetCarForCustomer"}
{
    const RecordSource cars{tables(), "x_GetCarForCus"};
    const Grid list = grid("grdAlig", cars,
                           {column("Poř.", "Number").centred(), column("RZ", "LicencePla"), column("VIN", "VIN"),
                            column("Model", "Model").wrapped(), column("Výr.", "Fabrikat").centred()})
                          .read_only()
                          .visible_rows(6);
    // The current row's VIN follows the grid before anything that shows it is read.
    on_refresh(
        *this,
        [this, cars] {
            // The table may be missing or have no current row, and the null test has to come
            // before `eof`. In both cases `VIN` becomes empty, which clears the VIN of an earlier
            // row and disables "Karta vozidla".
            const auto table = cars.table();
            VIN = table && !table->eof() ? table->row()["VIN"].trimmed() : QString{};
        },
        RefreshOrder::tables);

    allow_close();
    // The button's handler reads `VIN` at the click, so it asks about the row current at the last
    // refresh. An empty `VIN` keeps the button disabled, and no look-up starts from it without a
    // car.
    set_body(Column{
        viewer_banner(workstation.host, "Vozidla zákazníka v ZUR"),
        list.tall(),
        Cells{
            {shown("txtVIN", "VIN", cars["VIN"]), shown("txtFabrikat", "Výrobce", cars["Fabrikat"]),
             shown("txtModel", "Model", cars["Model"]).width(30)},
            {shown("txtColor", "Barva", cars["Color"]), shown("txtColorMemo", {}, cars["ColorMemo"]).width(30),
             shown("txtMSN", "Motor", cars["MSN"])},
            {shown("txtLicencePla", "RZ", cars["LicencePla"]), shown("txtModelKey", "Key", cars["ModelKey"]),
             shown("txtDateSold", "Prodáno", cars["DateSold"])},
            {shown("txtGBSN", "Převodovka", cars["GBSN"]), shown("txtTIL", "Technická", cars["TIL"]),
             shown("txtTIE", "Platnost", cars["TIE"])},
            {shown("txtEmiDat", "Emise", cars["EmiDat"]), shown("txtTypeID", "Zákazník", cars["TypeID"]),
             shown("txtTypDes", {}, cars["TypDes"])},
        },
        cover.message_line(),
        Row{button("cmdGetCarDetail", "Karta vozidla",
                   [this] { ask_about_car(*this, CarLookUp::detail, VIN, {.logs_failure = true}); })
                .enabled_when([this] { return !VIN.isEmpty(); }),
            Stretch{}, exit_button("cmdKonec")},
    });
    // The focus goes to the list last, once `set_body` has placed it, so that the keyboard works
    // on the rows as soon as the window opens.
    list->setFocus();
}

} // namespace zur
