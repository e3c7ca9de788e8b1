#include "queries/viewers/car_detail_viewer.h"
#include "queries/viewers/description_viewer.h"
#include "queries/viewers/order_info_viewer.h"
#include "queries/viewers/packet_catalogue_viewer.h"
#include "queries/viewers/price_detail_viewer.h"
#include "tests/queries/query_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>

namespace zur {
namespace {

using standin::Response;
using namespace fields;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Viewers = QueryTest;

// The sample car's prices as the stand-in quotes them.
TEST_F(Viewers, ThePriceDetailAddsUpExactlyAndShowsTheTablesOfTheReply)
{
    // The viewer reads the tables that this reply leaves in host.tables, so a failed request ends
    // the test here rather than in the checks on the viewer.
    ASSERT_TRUE(asked(car_price_detail(context(), samples::firms_car.vin)).made("x_GetCarPriceDetail"));
    frm_getcarpricedetail viewer{workstation, host.tables};

    // Purchase: 450836.40 + 11169.40 + 2150 + 3480 + 620 + 410 + 800 + 1650; sale: 512314.05 + 13140.50 + 24793.39.
    EXPECT_EQ(viewer.price().totals.purchase, Decimal::parse(u"471115.80"));
    EXPECT_EQ(viewer.price().totals.sale, Decimal::parse(u"550247.94"));
    EXPECT_EQ(viewer.price().packets.purchase, Decimal::parse(u"34210.70"));
    EXPECT_EQ(viewer.price().packets.sale, Decimal::parse(u"40247.93"));
    user.on("frm_getcarpricedetail", [&](Window& window) {
        // Both pages use the same box names, so a name finds two boxes. Gathering their texts and
        // comparing them unordered keeps the test independent of the order in which Qt lists the
        // children.
        const auto boxes = [&](const QString& name) {
            QStringList texts;
            for (const QLineEdit* box : window.findChildren<QLineEdit*>(name))
                texts << box->text();
            return texts;
        };
        // The car's totals on the first page, the packets' on the second.
        EXPECT_THAT(boxes("txtProdej"), UnorderedElementsAre("550 247.94", "40 247.93"));
        EXPECT_THAT(boxes("txtNakup"), UnorderedElementsAre("471 115.80", "34 210.70"));
        // The margin is sale less purchase: 550247.94 - 471115.80 = 79132.14 for the car, and
        // 40247.93 - 34210.70 = 6037.23 for the packets.
        EXPECT_THAT(boxes("txtRozdil"), UnorderedElementsAre("79 132.14", "6 037.23"));
        EXPECT_EQ(text_of(window, "txtVIN"), samples::firms_car.vin);
        EXPECT_EQ(text_of(window, "txtCommission"), samples::firms_car.commission);
        EXPECT_EQ(label_of(window, "lblFleet"), "FLEET");
        EXPECT_FALSE(find<QLineEdit>(window, "txtModelPrice").isEnabled());
        EXPECT_EQ(find<QTableView>(window, "grdPaket").model()->rowCount(), 3);
        EXPECT_THAT(headings(window, "grdPaket"), ElementsAre("ID", "Veličina", "Hodnota", "Skupina", "Datum", "Měna",
                                                              "Náklady paketu", "Cena paketu"));
        EXPECT_THAT(headings(window, "grdCustomers"), ElementsAre("Číslo", "ID", "Typ", "Popis", "Od"));
        // Warnings and errors come from separate tables but share one set of columns.
        for (const QString grid : {"grdWarning", "grdErrors"})
            EXPECT_THAT(headings(window, grid), ElementsAre("Číslo", "BID", "Rok", "ID komise", "Text", "Kód"));
        EXPECT_EQ(find<QTableView>(window, "grdCustomers").model()->index(0, 1).data().toString(),
                  QString::number(samples::firm.id));

        // A left click on the box copies its text to the clipboard. The handler has to check this
        // while the window is still open.
        QTest::mouseClick(&find<QLineEdit>(window, "txtVIN"), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), samples::firms_car.vin);
    });
    viewer.show_modal();

    // Closing the viewer does not close the reply's table; it stays for whoever asked.
    EXPECT_TRUE(host.tables.is_open("x_GetCarPriceDetail"));
}

TEST_F(Viewers, PriceTotalsCountMissingComponentsAsNothing)
{
    Workspace tables;
    // Eleven currency columns exist, but the row appended below fills four of them. The other
    // seven stay without a value and have to count as zero in the sums.
    const Table price =
        tables.create("x_GetCarPriceDetail",
                      Layout{currency("ModelCost"), currency("ColourCost"), currency("TCT"), currency("TCR"),
                             currency("InsCos"), currency("OtherCost"), currency("ChargeCost"), currency("ExchangeCo"),
                             currency("ModelPrice"), currency("ColourPric"), currency("DisPri"), text("ConFam", 1)});
    price.append({{"ModelCost", Decimal::scaled(1000050, 2)},
                  {"TCR", Decimal::scaled(1, 4)},
                  {"ModelPrice", Decimal::scaled(900000, 2)},
                  {"DisPri", Decimal::scaled(33, 2)}});
    price.go_top();

    const PriceTotals totals = price_totals(price.row());

    // The sums keep four decimal places: 10000.50 + 0.0001 = 10000.5001 for the purchase, 9000.00
    // + 0.33 = 9000.33 for the sale. The difference is therefore negative, 9000.33 - 10000.5001 =
    // -1000.1701, and a rounding to two places would show here.
    EXPECT_EQ(totals.purchase, Decimal::scaled(100005001, 4));
    EXPECT_EQ(totals.sale, Decimal::scaled(900033, 2));
    EXPECT_EQ(totals.difference(), -Decimal::scaled(10001701, 4));
    // A packet table without rows totals to zero.
    EXPECT_EQ(packet_totals(Table{Layout{currency("PackageCos"), currency("PackagePri")}}).sale, Decimal{});
    // "0" alone among these values means Standard; an empty or unfamiliar family falls to FLEET.
    for (const auto& [family, category] :
         std::vector<std::pair<QString, QString>>{{"0", "Standard"}, {"1", "FLEET"}, {"", "FLEET"}, {"9", "FLEET"}})
        EXPECT_EQ(customer_category(family), category) << family.toStdString();
}

TEST_F(Viewers, TheCarDetailShowsTheCarsMasterDataAndLeavesItsTable)
{
    ASSERT_TRUE(asked(car_detail(context(), samples::persons_car.vin)).made("x_GetCarDetail"));
    user.on("frm_getcardetail", [&](Window& window) {
        EXPECT_EQ(text_of(window, "txtVIN"), samples::persons_car.vin);
        EXPECT_EQ(text_of(window, "txtModel"), samples::persons_car.model);
        EXPECT_EQ(text_of(window, "txtLicencePla"), samples::persons_car.licence_plate);
        EXPECT_FALSE(find<QLineEdit>(window, "txtVIN").isEnabled());
    });
    // The viewer is a temporary and is destroyed at the end of this statement, so the next line
    // proves that its destructor leaves the table open too.
    frm_getcardetail{workstation, host.tables}.show_modal();
    EXPECT_TRUE(host.tables.is_open("x_GetCarDetail"));
}

TEST_F(Viewers, AContractThatRunsBeyondTodayIsMarked)
{
    const Date today{2024, 7, 2};
    // The comparison is strict: a contract that ends today is not marked, one that ends tomorrow
    // is. A null date, a contract without an end, is not marked either.
    for (const auto& [end, marked] : std::vector<std::pair<Date, bool>>{
             {today.addDays(1), true}, {today, false}, {today.addDays(-1), false}, {Date{}, false}})
        EXPECT_EQ(contract_runs_on(end, today), marked) << end.toString().toStdString();

    ASSERT_TRUE(asked(car_order_info(context(), samples::persons_car.vin)).made("x_GetCarOrdInfSet"));
    host.tables.table("x_GetCarOrdInfSet").go_top();
    frm_getcarorderinfoset viewer{workstation, host.tables};
    // The sample contract ends on 11.05.2028, as the window shows below, so the viewer carries the
    // mark before it is shown.
    EXPECT_TRUE(viewer.marked());
    user.on("frm_getcarorderinfoset", [&](Window& window) {
        EXPECT_EQ(text_of(window, "txtContractTy"), "PZ5");
        EXPECT_EQ(text_of(window, "txtDateTo"), "11.05.2028");
        EXPECT_EQ(text_of(window, "txtKmTo"), "100000");
    });
    viewer.show_modal();
}

TEST_F(Viewers, TheDescriptionColoursItsRowsAndPicksItsSingleValues)
{
    EXPECT_EQ(packet_colour("Exterior"), QColor(215, 253, 253));
    // Blanks after the name do not change the colour. A name without a colour of its own, such as
    // Safety, gets the same light grey as a wheel row without its mark.
    EXPECT_EQ(packet_colour("Interior  "), QColor(255, 233, 210));
    EXPECT_EQ(packet_colour("Safety"), QColor(251, 251, 251));
    EXPECT_EQ(wheel_colour("V"), QColor(219, 219, 219));
    EXPECT_EQ(wheel_colour(""), QColor(251, 251, 251));

    ASSERT_TRUE(asked(car_description(context(), samples::persons_car.vin)).made("x_GetCarDescriptionSet"));
    const auto viewer = frm_getcardescriptionset::create(workstation, host.tables);
    // create may give no viewer, so the pointer is tested before the values behind it are read.
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->values.certificate_number, "UK418207");
    EXPECT_EQ(viewer->values.colour, "MODRÁ METALÍZA");
    // A value that the sample reply does not give reads as an empty string, not as an error.
    EXPECT_EQ(viewer->values.tow_device, "");
    user.on("frm_getcardescriptionset", [&](Window& window) {
        EXPECT_EQ(text_of(window, "txtWarMes"), "Údaje platí pro vůz ve stavu z výroby");
        EXPECT_EQ(find<QTableView>(window, "grdPackets").model()->rowCount(), 5);
        // The fourth column, the one without a heading, holds the V for which wheel_colour returns
        // the darker grey.
        EXPECT_EQ(find<QTableView>(window, "grdWheels").model()->index(1, 3).data().toString(), "V");
        EXPECT_THAT(headings(window, "grdTechnicalData"), ElementsAre("Poř.", "Veličina", "Hodnota"));
        EXPECT_THAT(headings(window, "grdPackets"), ElementsAre("Veličina", "Hodnota", "Určení"));
        EXPECT_THAT(headings(window, "grdWheels"), ElementsAre("Ráfky", "Pneumatiky", "Poznámka", ""));
        EXPECT_THAT(headings(window, "grdEmissions"), ElementsAre("Číslo emisní směrnice"));
    });
    viewer->show_modal();

    // The viewer needs this table as well: with it closed, create returns nothing. The refusal
    // leaves the reply's other tables alone, as the technical data show.
    host.tables.close("x_GetCarWarning");
    EXPECT_FALSE(frm_getcardescriptionset::create(workstation, host.tables));
    EXPECT_TRUE(host.tables.is_open("x_GetCarTechnicalData"));
}

TEST_F(Viewers, TheCatalogueShowsTheItemsOfTheChosenGroupOnly)
{
    // A workspace of its own keeps the catalogue apart from host.tables. While it is still empty,
    // create has nothing to show and returns no viewer.
    Workspace tables;
    EXPECT_FALSE(frm_free_getcarservicepacketcatalogset::create(workstation, tables));

    // Builds one catalogue group with an item for each key. The key replaces both %1 marks of an
    // item, so "LP" gives the value "Hodnota LP". The two-argument arg() fills code and items in a
    // single pass, so the inserted items are not searched for marks again.
    const auto group = [](const QString& code, const QStringList& keys) {
        QString items;
        for (const QString& key : keys)
            items +=
                QString{R"(<Zur:SPCatItem Key="%1" Value="Hodnota %1" A1="První" A2="Druhá" A3="Třetí"/>)"}.arg(key);
        return QString{R"(<Zur:CarServicePacketCatalogSet><Zur:SPCat Brand="C" Code="%1" Description="Skupina %1"
            TimeStamp="2024-02-01T06:00:00" Version="12">%2</Zur:SPCat></Zur:CarServicePacketCatalogSet>)"}
            .arg(code, items);
    };
    // The groups hold three, no and one item, so each step through the list below has to change
    // the number of lines.
    service.script(Response::records(group("Fuel", {"B", "D", "E"}) + group("Empty", {}) + group("ModelKey", {"LP"})));
    // Calls ask directly because asked() would put the reply into the host's default workspace.
    const Answer answer =
        ask(workstation,
            request(operations::GetCarServicePacketCatalogSet,
                    [](XmlWriter& xml) {
                        xml.empty("Zur:CarServicePacketCatalogSet", {{"Brand", "C"}, {"Code", "Fuel"}});
                    }),
            {.workspace = &tables});
    ASSERT_TRUE(answer.made("x_PacketCatalogSet"));

    const auto viewer = frm_free_getcarservicepacketcatalogset::create(workstation, tables);
    ASSERT_TRUE(viewer);
    user.on("GetPacketCatalogItem", [&](Window& window) {
        EXPECT_THAT(headings(window, "grdPakets"), ElementsAre("Kód", "Popis", "Datum", "Verze"));
        EXPECT_THAT(headings(window, "grdItems"), ElementsAre("Klíč", "Hodnota", "Info 1", "Info 2", "Info 3"));
        const Grid& items = viewer->grdItems;
        EXPECT_EQ(items.line_count(), 3);
        // Going down from Fuel reaches the group without items, which has to clear the second grid
        // rather than keep the three lines of the group before.
        QTest::keyClick(viewer->grdPakets.operator->(), Qt::Key_Down);
        EXPECT_EQ(items.line_count(), 0);
        QTest::keyClick(viewer->grdPakets.operator->(), Qt::Key_Down);
        ASSERT_EQ(items.line_count(), 1);
        EXPECT_EQ(items.text(0, 0), "LP");
        // Ctrl+Home returns to the first group, and its items come back in the order of the reply:
        // B, D, E.
        QTest::keyClick(viewer->grdPakets.operator->(), Qt::Key_Home, Qt::ControlModifier);
        ASSERT_EQ(items.line_count(), 3);
        EXPECT_EQ(items.text(2, 0), "E");
    });
    viewer->show_modal();
}

} // namespace
} // namespace zur
