/*
 * Asks ZUR for one configuration by its id and lays the reply out on three pages: the detail, the
 * equipment packets with their total, and the warnings and errors. The constructor binds every box
 * and grid to a table alias of `shown_` before a reply exists, so send() only has to replace the
 * tables behind those aliases, go to their first rows and add up the packet prices. describe() is
 * a second request for the same id; it fills a table of the window's workspace and opens the car
 * viewer on it. Both requests take their route from asking().
 */
#include "queries/viewers/configuration_detail_window.h"

#include "platform/core/text.h"
#include "queries/car_queries.h"
#include "queries/requests.h"
#include "queries/viewers/building_blocks.h"

namespace zur {
namespace {

// The aliases that one detail reply fills. send() hands the whole list to `shown_` and then walks
// it to set the positions, while the constructor binds to the same names one by one. An alias
// renamed here but not there would leave its page bound to a table that send() no longer replaces.
const QStringList detail_tables{"x_GetConOrComDet", "x_GetConCarPackets", "x_GetErrors", "x_GetWarnings"};

// Everything from the reply is for reading, so the boxes of this window that show it are made here
// or in price(). An empty caption is used for a box that continues the one to its left, such as a
// description after its code.
TextBox shown(const QString& name, const QString& caption, const Bound& value)
{
    return box(name, caption, value).read_only();
}

/// A price that the reply's table keeps as text, shown as an amount.
TextBox price(const QString& name, const QString& caption, const Bound& text)
{
    // The conversion is a function, not a value worked out now, because the boxes are built before
    // any reply has come. It keeps its own copy of the binding and reads the text when the box
    // asks. Blank text gives an empty value, so a missing price stays blank and is not shown as
    // zero: "   " trims to "" and yields Value{}, while " 1250.00 " goes on to Decimal::leading()
    // as "1250.00".
    const auto amount = [text]() -> Value {
        const QString value = trim(text.read().text());
        return value.isEmpty() ? Value{} : Value{Decimal::leading(value)};
    };
    return box(name, caption, amount).read_only().mask(money_mask);
}

} // namespace

std::unique_ptr<frm_test_getconfigorcommissiondetail>
frm_test_getconfigorcommissiondetail::create(Workstation& workstation)
{
    return make<frm_test_getconfigorcommissiondetail>(workstation);
}

frm_test_getconfigorcommissiondetail::frm_test_getconfigorcommissiondetail(Workstation& workstation, Identity identity)
    : QueryWindow{workstation, std::move(identity), "frm_test_getconfigorcommissiondetail",
                  "GetConfigOrCommisionDetail"}
{
    // This names the source and does not open it. Until a reply has been taken there may be no
    // table behind it, which is why send() tests table() before each use.
    const RecordSource detail = shown_.source("x_GetConOrComDet");
    const Cells customer{
        {shown("txtIDC", "ID Config", detail["IDC"]), shown("txtDateConfig", "Datum", detail["DateConfig"])},
        {shown("txtCustName", "Zákazník", detail["CustName"]).width(24), shown("txtCFN", {}, detail["CFN"]).width(16),
         shown("txtCustId", {}, detail["CustId"])},
        {shown("txtCustPhone", "Telefon", detail["CustPhone"]).width(16),
         shown("txtCustEmail", "email", detail["CustEmail"]).width(30)},
        {shown("txtCommission", "Komise", detail["Commission"]).tip("Commission Id"),
         shown("txtComYea", "Rok", detail["ComYea"]).tip("Commission Year"), shown("txtCBID", "BID", detail["CBID"])},
        {shown("txtCarId", "Car ID", detail["CarId"]).left_aligned().tip("Car’s unique identification in ZUR"),
         shown("txtOrgId", "Dealer", detail["OrgId"]), shown("txtDestinatio", "Stanice určení", detail["Destinatio"])},
        {shown("txtBranchId", "Výrobce", detail["BranchId"]).tip("Fabric identification"),
         shown("txtBranchDesc", {}, detail["BranchDesc"]).width(24).tip("Fabric description ")},
        {shown("txtModelId", "Model", detail["ModelId"]),
         shown("txtModelDescr", {}, detail["ModelDescr"]).width(24).tip("Car type description ")},
        {shown("txtModelYear", "Model", detail["ModelYear"]).tip("Model year"),
         shown("txtMKV", {}, detail["MKV"]).tip("Model key versoin")},
        {shown("txtClassId", "Třída", detail["ClassId"]).tip("Car class identification"),
         shown("txtClassDescr", {}, detail["ClassDescr"]).width(24).tip("Car class description")},
        {shown("txtColourId", "Exterier", detail["ColourId"]).tip("Car color identification "),
         shown("txtColourDesc", {}, detail["ColourDesc"]).width(24).tip("Color description")},
        {shown("txtInteriorId", "Interier", detail["InteriorId"]).tip("Interior identification"),
         shown("txtIntDes", {}, detail["IntDes"]).width(24).tip("Interior color description")},
    };
    const Cells production{
        {shown("txtDateEmi", "Zahájení výroby ", detail["DateEmi"]).tip("datum zahájení výroby ")},
        {shown("txtDZP8", "Ukončení výroby", detail["DZP8"]).tip("datum ukončení výroby ")},
        {shown("txtDateExp", "Expedice", detail["DateExp"]).tip("datum expedice ze FerokAuto ")},
        {shown("txtPlanWeek", "Plán výroby", detail["PlanWeek"])},
        {shown("txtGearBoxTyp", "Převodovka", detail["GearBoxTyp"]).width(20).tip("Gearbox type - production state")},
        {shown("txtEngDis", "Obsah", detail["EngDis"]).tip("Engine volume [cm3]")},
        {shown("txtEngineRati", "Výkon", detail["EngineRati"]).tip("Engine power [kW]")},
        {shown("txtMAI", "Marketing. akce", detail["MAI"]).tip("Id of marketing action")},
        {shown("txtMAD", {}, detail["MAD"]).tip("Description of marketing action")},
    };
    // ModelPrice and ColourPric go through price() because they arrive as text. IntPri is bound
    // directly and only gets the mask.
    const Cells prices{
        {shown("txtPriceDate", "Oceněno k", detail["PriceDate"]).tip("Price date availability")},
        {shown("txtPriceDateT", "Patnost ceny", detail["PriceDateT"]).tip("Price date availability")},
        {shown("txtCurrency", "Měna", detail["Currency"]).tip("Currency")},
        {shown("txtDDP", "Dodávkový program", detail["DDP"]).tip("Delivery program")},
        {heading("Prodej")},
        {price("txtModelPrice", "Model", detail["ModelPrice"]).tip("Model KDC with margin")},
        {price("txtColourPric", "Barva", detail["ColourPric"]).tip("Color KDC with margin")},
        {shown("txtIntPri", "Cena Interieru", detail["IntPri"]).mask(money_mask)},
    };
    // PacketId and Currency are trimmed for display, so that padding does not push the centred
    // text aside. PackagePri is the column that send() adds up for the total under this grid, so
    // the two must keep naming the same field.
    const Grid packets = grid("grdPaket", shown_.source("x_GetConCarPackets"),
                              {
                                  column("ID", "Number").centred(),
                                  column("Označení", trimmed("PacketId")).centred(),
                                  column("Hodnota", "PacketDesc").wrapped(),
                                  column("Měna", trimmed("Currency")).centred(),
                                  column("Cena paketu", "PackagePri").right_aligned().mask(money_mask),
                              })
                             .read_only()
                             .row_lines(3)
                             .visible_rows(5);

    allow_close();
    // The message line of `cover` stands between the request row and the pages, so it stays in
    // view whichever page is chosen.
    set_body(Column{
        viewer_banner(workstation.host, "Konfigurace v ZUR"),
        Row{box("txtIDConfiguration", "ID konfigurace", IDConfiguration).width(20),
            send_button("cmdSend", [this] { send(); }),
            button("cmdCarDescriptionSet", "Výbava vozidla", [this] { describe(); }), Stretch{}},
        cover.message_line(),
        Pages{
            "pgfrm",
            {
                {"Detail", Row{Column{customer, Stretch{}}, Column{production, Stretch{}}, Column{prices, Stretch{}}}},
                {"Výbava", Column{packets.tall(), Row{Stretch{}, box("txtCelkem", "Celkem", packet_total)
                                                                     .disabled()
                                                                     .mask(money_mask)
                                                                     .tip("celkem cena nákupu")}}},
                {"Hlášení", Column{label("Výstrahy").bold(), warnings_grid(shown_.source("x_GetWarnings")),
                                   label("Chyby").bold(), errors_grid(shown_.source("x_GetErrors"))}},
            }},
        Row{Stretch{}, exit_button("cmdKonec")},
    });
}

// send() and describe() both pass this to query(), so a change of route here moves the two
// requests together.
Asking frm_test_getconfigorcommissiondetail::asking() const
{
    // In test mode both requests ask production ZUR, out of test mode while they run, whatever the working folder
    // holds.
    return {.production = production_servlet(workstation().settings), .marker_file = false};
}

// The steps depend on their order: the reply is taken first, then the total is rebuilt from
// whatever packets are now shown, and the positions are set last.
void frm_test_getconfigorcommissiondetail::send()
{
    // The id is trimmed and put in capitals for the request only; `IDConfiguration` keeps what was
    // typed. " ab12 " is asked for as "AB12".
    const Answer answer = query(
        configuration_detail(context(), upper(trim(IDConfiguration)), {.encoding = Encoding::windows_1250}), asking());
    // A detail that the transport refused has sent nothing, and the pages show again the one that stood.
    if (answer.asked)
        shown_.take(answer, tables(), detail_tables);
    // Starting again from nothing keeps a second request from adding to the first one's total.
    // After a refused request the packets that stood are summed again, which gives the same total
    // as before.
    packet_total = {};
    for (const QString& alias : detail_tables) {
        // An alias that has no table is passed over, so a reply may lack any of the four.
        if (const auto table = shown_.source(alias).table())
            table->go_top();
    }
    if (const auto packets = shown_.source("x_GetConCarPackets").table()) {
        // Packets priced 1200 and 300.50 give 1500.50. With no packets table, or with one that has
        // no rows, the total stays as it was reset above.
        for (const TableRow& packet : packets->rows())
            packet_total += packet["PackagePri"].number();
        // The walk over the rows is followed by a return to the top, so the grid starts at the
        // first packet wherever the walk ended.
        packets->go_top();
    }
}

// Nothing in `shown_` is touched here, so the pages keep the last detail whatever this request
// brings.
void frm_test_getconfigorcommissiondetail::describe()
{
    // shape_on() and shape_off() enclose just the request. shape_off() comes before the test of
    // the answer, so the early return cannot leave the shape on.
    cover.shape_on();
    const Answer answer = query(car_description_of_configuration(context(), IDConfiguration), asking());
    cover.shape_off();
    if (!answer.made("x_GetCarDescriptionSet"))
        return;
    // The viewer works on this window's own workspace, so the table is selected and put on its
    // first row before the viewer opens.
    tables().select("x_GetCarDescriptionSet");
    tables().table("x_GetCarDescriptionSet").go_top();
    show_car_viewer(workstation(), CarLookUp::description, tables());
}

} // namespace zur
