/*
 * Builds the display parts that the viewers of ZUR's replies share: a banner, the boxes of one
 * car, and the pages of a price detail with their grids. The layouts bind controls to named fields
 * of tables in a workspace, through small local helpers that disable a box or give it the money
 * mask. The price totals go another way: plain functions add them up from rows, `PricePages` keeps
 * the results as members, and the pages read those members through lambdas. So `reckon` has to run
 * again after the tables change, and the `PricePages` object has to outlive the pages made from
 * it.
 */
#include "queries/viewers/building_blocks.h"

#include "helpers/logos.h"
#include "platform/core/text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zur {
namespace {

/// A display-only box: it shows its field and takes no input.
TextBox shown(const QString& name, const Bound& value)
{
    return box(name, value).disabled();
}

// The captioned form. Two strings before the value choose this one and a single string the form
// above, which is how the later boxes of a line go without a caption.
TextBox shown(const QString& name, const QString& caption, const Bound& value)
{
    return box(name, caption, value).disabled();
}

// An amount of the price pages: display-only like the other boxes, but with the shared mask, so
// that components, totals and differences all appear in one format.
TextBox amount(const QString& name, const Bound& value, const QString& tip)
{
    return shown(name, value).mask(money_mask).tip(tip);
}

// Adds up the named fields of one row. The names are plain strings, so the compiler does not catch
// a misspelt one; they have to match the columns of the table.
Decimal sum(const TableRow& row, std::initializer_list<const char*> fields)
{
    Decimal total;
    for (const char* field : fields)
        total += row[field].number();
    return total;
}

} // namespace

LayoutItem viewer_banner(const Host& host, const QString& title)
{
    // The stretch takes up the free width between the title and the second logo, which keeps that
    // logo at the far end however wide the window is.
    return Banner{Row{picture(brand_logo(host)).named("Image1"), heading(title).size(12), Stretch{},
                      picture(zur_logo(host)).named("Image2")}};
}

// Read-only and not disabled like the other boxes here, because a disabled Qt widget gets no mouse
// clicks and the copying would never run.
TextBox copied_box(const QString& name, const QString& caption, const Bound& value)
{
    // The handler holds its own copy of `value`, since the parameter is a reference that may be
    // gone by the time of a click. The field is read at the click, so the clipboard gets its text
    // as it is then, not as it was when the box was built.
    return box(name, caption, value).read_only().on_click([value] {
        QGuiApplication::clipboard()->setText(trim(value.read().text()));
    });
}

LayoutItem car_detail_boxes(const RecordSource& car)
{
    // Each inner list is one line of the layout. The line of headings names the columns of the
    // engine and gearbox lines below it; the factory line of the gearbox puts other data under the
    // same headings, so there the tips tell what a box holds. Control names do not always follow
    // the fields: `txtGBT` shows `GearBoxTyp`.
    return Cells{
        {shown("txtVIN", "VIN", car["VIN"]), shown("txtFabrikat", "Výrobce", car["Fabrikat"])},
        {shown("txtModel", "Model", car["Model"]).width(40)},
        {shown("txtColor", "Barva", car["Color"]), shown("txtColorMemo", car["ColorMemo"]).width(40)},
        {heading("Číslo").caption(" "), heading("Typ"), heading("Hlášené číslo")},
        {shown("txtMSN", "Motor", car["MSN"]).tip("Číslo motoru zadané servisem"),
         shown("txtMTS", car["MTS"]).tip("Typ motoru zadaný servisem"),
         shown("txtMNS", car["MNS"]).tip("Číslo motoru hlášené servisem")},
        {shown("txtMotorNr", "Z výroby", car["MotorNr"]).tip("Číslo motoru z výroby"),
         shown("txtMotorType", car["MotorType"]).tip("Typ motoru z výroby")},
        {shown("txtGBSN", "Převodovka", car["GBSN"]).tip("Číslo převodovky zadané servisem"),
         shown("txtGBTS", car["GBTS"]).tip("Typ převodovky zadaný servisem"),
         shown("txtGBNS", car["GBNS"]).tip("Číslo převodovky hlášené servisem")},
        {shown("txtGBDaiP", "Z výroby", car["GBDaiP"]).width(16).tip("Denní výroba převodovky"),
         shown("txtGBT", car["GearBoxTyp"]).width(20).tip("Typ převodovky z výroby"),
         shown("txtGBDatP", car["GBDatP"]).width(16).tip("Den výroby převodovky")},
        {shown("txtLicencePla", "RZ", car["LicencePla"]), shown("txtModelKey", "Key", car["ModelKey"]),
         shown("txtDateSold", "Prodáno", car["DateSold"])},
        {shown("txtTIL", "Technická", car["TIL"]), shown("txtTIE", "Platnost", car["TIE"]),
         shown("txtEmiDat", "Emise", car["EmiDat"])},
        {shown("txtEngDis", "Obsah [cm3]", car["EngDis"]), shown("txtEngineRati", "Výkon [kW]", car["EngineRati"]),
         shown("txtProYea", "Rok výroby", car["ProYea"])},
        {shown("txtDFN", "Řidič", car["DFN"]), shown("txtDLN", car["DLN"]).width(40)},
        {shown("txtDriverPhon", "Tel.", car["DriverPhon"]), shown("txtDriverEmai", "Fax", car["DriverEmai"]).width(40)},
    };
}

// Both sides are plain sums that take the signs as they come, so `DisPri` lowers the sale only
// where it is negative. With `ModelPrice` 500 000, `ColourPric` 20 000 and `DisPri` -30 000 the
// sale is 490 000; against a purchase of 450 000 `difference()` gives 40 000.
PriceTotals price_totals(const TableRow& price_detail)
{
    // These are the fields that the "Ceny" group in `pages` shows line by line. A component added
    // here has to be added there too, or the total no longer matches the amounts above it.
    return {.purchase = sum(price_detail, {"ModelCost", "ColourCost", "TCT", "TCR", "InsCos", "OtherCost", "ChargeCost",
                                           "ExchangeCo"}),
            .sale = sum(price_detail, {"ModelPrice", "ColourPric", "DisPri"})};
}

// Two packets that cost 1 000 and 2 500 and sell for 1 400 and 3 000 give a purchase of 3 500, a
// sale of 4 400 and so a difference of 900.
PriceTotals packet_totals(const Table& packets)
{
    PriceTotals totals;
    for (const TableRow& packet : packets.rows()) {
        totals.purchase += packet["PackageCos"].number();
        totals.sale += packet["PackagePri"].number();
    }
    return totals;
}

QString customer_category(const QString& ConFam)
{
    // The comparison is of text, not of numbers, once the blanks around it are dropped: " 0 "
    // gives "Standard", but "00" gives "FLEET".
    return trim(ConFam) == "0" ? "Standard" : "FLEET";
}

// Keeps a reference to `tables` and not a copy, so the workspace has to outlive this object. The
// totals are ready before `pages` is called.
PricePages::PricePages(const Workspace& tables) : tables_{tables}
{
    reckon();
}

void PricePages::reckon()
{
    // Everything is reset first, so that nothing of an earlier reply survives when a table is
    // missing or empty. The amounts then stay at their defaults and the category is that of an
    // empty family, "FLEET".
    totals = {};
    packets = {};
    category = customer_category({});
    // The null test has to come first, as the table may not be there at all; `eof` then rules out
    // a table without a current row. Only the current row counts, however many the table holds.
    if (const auto price = tables_.find("x_GetCarPriceDetail"); price && !price->eof()) {
        totals = price_totals(price->row());
        category = customer_category(price->row()["ConFam"].text());
    }
    // An empty packet table needs no test of its own, since a sum over no rows adds nothing. The
    // second `go_top` leaves the table at its first row, whatever row it stood on before.
    if (const auto packet_table = tables_.find("x_GetCarPackets")) {
        packet_table->go_top();
        packets = packet_totals(*packet_table);
        packet_table->go_top();
    }
}

Pages PricePages::pages()
{
    const RecordSource price{tables_, "x_GetCarPriceDetail"};
    // The lambdas capture `this` and read the members each time they are asked, so the same
    // controls can show the result of a later `reckon`. They stay tied to this very object: a copy
    // of it would reckon its own totals, and the controls would not see them.
    const auto sale_total = [this] { return totals.sale; };
    const auto purchase_total = [this] { return totals.purchase; };
    const auto difference = [this] { return totals.difference(); };

    // The VIN and the commission number can be copied with a click; the other boxes are
    // display-only. `copied_box` has no form without a caption, hence the empty one for
    // `txtCommission`. `txtDateZP8` shows `DZP8`, another control whose name differs from its
    // field.
    const Cells identification{
        {shown("txtCarId", "ZUR ID", price["CarId"]).tip("Car’s unique identification in ZUR"),
         copied_box("txtVIN", "VIN", price["VIN"]),
         shown("txtLanguage", "Jazyk", price["Language"]).tip("Language identification of returned data")},
        {shown("txtMotorType", "Motor", price["MotorType"]).tip("Engine type - production state"),
         shown("txtMotorNr", price["MotorNr"]).tip("Engine number - production state"),
         shown("txtLogBook", price["LogBook"]).tip("Vehicle identification card number")},
        {shown("txtCountry2", "Prodej", price["Country2"]).tip("Country of car selling"),
         shown("txtBID", price["BID"]).tip("BID – importer identification, who sold a car"),
         shown("txtOrgId", price["OrgId"]).tip("organizace která zaplatila fakturu"),
         shown("txtDOI", price["DOI"]).tip("org. která fyzicky přijímá vůz")},
        {shown("txtComYea", "Komise rok / ID", price["ComYea"]).tip("Commission Year"),
         copied_box("txtCommission", {}, price["Commission"]).tip("Commission Id")},
        {shown("txtDateEmi", "Výroba", price["DateEmi"]).tip("datum zahájení výroby "),
         shown("txtDateZP8", price["DZP8"]).tip("datum ukončení výroby "),
         shown("txtDateExp", "Expedice", price["DateExp"]).tip("datum expedice ze FerokAuto ")},
        {shown("txtDateInv", "Fakturováno", price["DateInv"]).tip("datum fakturace "),
         shown("txtDateOrder", "Objednáno", price["DateOrder"]).tip("Date ordering the car")},
        {shown("txtColourId", "Exterier", price["ColourId"]).tip("Car color identification "),
         shown("txtColourDesc", price["ColourDesc"]).width(30).tip("Color description")},
        {shown("txtInteriorId", "Interier", price["InteriorId"]).tip("Interior identification"),
         shown("txtIntDes", price["IntDes"]).width(30).tip("Interior color description")},
        {shown("txtClassId", "Třída", price["ClassId"]).tip("Car class identification"),
         shown("txtClassDescr", price["ClassDescr"]).width(30).tip("Car class description")},
        {shown("txtModelId", "Model", price["ModelId"]).tip("Ferok type identification"),
         shown("txtModelDescr", price["ModelDescr"]).width(30).tip("Car type description ")},
        {shown("txtModelYear", "Modelový rok", price["ModelYear"]).tip("Model year"),
         shown("txtMKV", price["MKV"]).tip("Model key versoin")},
        {shown("txtBranchId", "Výrobce", price["BranchId"]).tip("Fabric identification"),
         shown("txtBranchDesc", price["BranchDesc"]).width(30).tip("Fabric description ")},
        {shown("txtEngDis", "Obsah", price["EngDis"]).tip("Engine volume [cm3]"),
         shown("txtEngineRati", "Výkon", price["EngineRati"]).tip("Engine power [kW]")},
        {shown("txtGearBoxTyp", "Převodovka", price["GearBoxTyp"]).width(20).tip("Gearbox type - production state"),
         shown("txtGBDaiP", price["GBDaiP"]).width(12).tip("Gearbox daily - production state"),
         shown("txtGBDatP", price["GBDatP"]).tip("Gearbox day - production state")},
        {shown("txtSDN", "Dodací list", price["SDN"]).tip("Number of supply document")},
    };

    // The columns are the component, its sale and its purchase. Where a component has a purchase
    // price only, as "Vlak" does, an empty cell holds the place of the sale; without it the
    // purchase would slide under "Prodej". The last two lines show reckoned members, the others
    // fields of the row.
    const Cells prices{
        {{}, heading("Prodej"), heading("Nákup")},
        {"Model", amount("txtModelPrice", price["ModelPrice"], "Model KDC with margin"),
         amount("txtModelCost", price["ModelCost"], "Purchase price of model")},
        {"Barva", amount("txtColourPric", price["ColourPric"], "Color KDC with margin"),
         amount("txtColourCost", price["ColourCost"], "Purchase price of color")},
        {"Bonusy", amount("txtDisPri", price["DisPri"], "Toto číslo je součet bonusů k oceňovanému vozu")},
        {"Vlak", {}, amount("txtTCT", price["TCT"], "Purchase price of train transport")},
        {"Dovoz", {}, amount("txtTCR", price["TCR"], "Purchase price of road transport")},
        {"Pojištění", {}, amount("txtInsCos", price["InsCos"], "Purchase prise of insurance")},
        {"Ostatní", {}, amount("txtOtherCost", price["OtherCost"], "Other expanses")},
        {"Přecenění", {}, amount("txtChargeCost", price["ChargeCost"], "Charge expanses")},
        {"Předání vozu", {}, amount("txtExchangeCo", price["ExchangeCo"], "cena za předání vozu ")},
        {"Celkem", amount("txtProdej", sale_total, "Celkem prodej").bold(),
         amount("txtNakup", purchase_total, "celkem cena nákupu").bold()},
        {"Rozdíl", amount("txtRozdil", difference, "Rozdíl cen").bold()},
    };

    // `lblFleet` shows the derived `category` and not `ConFam` itself, so it changes with `reckon`
    // and not with the row.
    const Cells terms{
        {shown("txtWCA", "Zákazník", price["WCA"]).tip("Major customer agreement identification"),
         shown("txtWCC", price["WCC"]).tip("Major customer coefficient")},
        {shown("txtWCustValid", "Platnost", price["WCustValid"]).tip("Validity of major customer agreement"),
         shown("txtFCRN", price["FCRN"]).tip("referenční číslo velkoodběratele")},
        {label("lblFleet", [this] { return category; }).bold().tip("Consumer type").caption("Kategorie")},
        {shown("txtMAI", "Marketing. akce", price["MAI"]).tip("Id of marketing action"),
         shown("txtMAD", price["MAD"]).tip("Description of marketing action")},
        {shown("txtPriceGroup", "Kód ceníku ", price["PriceGroup"]).tip("Pricelist code"),
         shown("txtCurrency", "Měna", price["Currency"]).tip("Currency")},
        {shown("txtPriceDate", "Datum platnosti ceny", price["PriceDate"]).tip("Price date availability"),
         shown("txtDDP", "Dodávkový program", price["DDP"]).tip("Delivery program")},
    };

    const RecordSource packet_source{tables_, "x_GetCarPackets"};
    // These read `packets`, the sums over the packets alone. They are kept apart from the totals
    // of the car, which do not include them.
    const auto packet_sale = [this] { return packets.sale; };
    const auto packet_purchase = [this] { return packets.purchase; };
    const auto packet_difference = [this] { return packets.difference(); };
    // `PacketDesc` wraps within its column, which is what the three text lines of a row leave room
    // for.
    const Grid packet_grid = grid("grdPaket", packet_source,
                                  {
                                      column("ID", "Number").centred(),
                                      column("Veličina", trimmed("PacketId")).centred(),
                                      column("Hodnota", "PacketDesc").wrapped(),
                                      column("Skupina", trimmed("PriceGroup")).centred(),
                                      column("Datum", "PriceDate").centred(),
                                      column("Měna", trimmed("Currency")).centred(),
                                      column("Náklady paketu", "PackageCos").right_aligned().mask(money_mask),
                                      column("Cena paketu", "PackagePri").right_aligned().mask(money_mask),
                                  })
                                 .read_only()
                                 .row_lines(3)
                                 .visible_rows(5);

    const Grid customers = grid("grdCustomers", RecordSource{tables_, "x_GetCustomers"},
                                {
                                    column("Číslo", "Number").centred(),
                                    column("ID", "CustId"),
                                    column("Typ", "TypeID").centred(),
                                    column("Popis", trimmed("TypDes")).wrapped(),
                                    column("Od", "ValidFrom").centred(),
                                })
                               .read_only()
                               .visible_rows(3);

    // On "Detail" a stretch ends each of the two columns, so that spare height gathers below the
    // boxes. `txtNakup`, `txtProdej` and `txtRozdil` occur both on "Detail", over `totals`, and on
    // "Výbava", over `packets`, so the name alone does not tell which one is meant.
    return Pages{
        "pgfrm",
        {
            {"Detail", Row{Column{identification, Stretch{}}, Column{Group{"Ceny", prices}, terms, Stretch{}}}},
            {"Výbava", Column{packet_grid.tall(),
                              Row{Stretch{}, label("Marže"), amount("txtNakup", packet_purchase, "celkem cena nákupu"),
                                  amount("txtProdej", packet_sale, "Celkem prodej"),
                                  amount("txtRozdil", packet_difference, "Rozdíl cen")}}},
            {"Hlášení",
             Column{Group{"Zákazník", customers}, Group{"Výstrahy", warnings_grid({tables_, "x_GetWarnings"})},
                    Group{"Chyby", errors_grid({tables_, "x_GetErrors"})}}},
        }};
}

namespace {

// The tables of warnings and errors differ here only in the names of two fields, so those are
// parameters and the other columns are fixed. `text` and `code` are names of fields, not the
// contents to show.
Grid messages_grid(const QString& name, const RecordSource& source, const QString& text, const QString& code)
{
    return grid(name, source,
                {
                    column("Číslo", "Number").centred(),
                    column("BID", trimmed("ComBID")).centred(),
                    column("Rok", "ComYear").centred(),
                    column("ID komise", trimmed("ComID")).centred(),
                    column("Text", text).wrapped(),
                    column("Kód", code).centred(),
                })
        .read_only()
        .row_lines(2)
        .visible_rows(3);
}

} // namespace

Grid warnings_grid(const RecordSource& warnings)
{
    return messages_grid("grdWarning", warnings, "WarningTex", "WarningCod");
}

// Reads `ErrorText` and `ErrorCode`, so a table of warnings cannot stand in for one of errors: its
// fields are named otherwise.
Grid errors_grid(const RecordSource& errors)
{
    return messages_grid("grdErrors", errors, "ErrorText", "ErrorCode");
}

} // namespace zur
