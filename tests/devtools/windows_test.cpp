/*
 * Opens the developer's test windows and plays the user in them. A test creates a window,
 * registers through user.on what happens once a window of that name is shown, and calls
 * show_modal(), during which the callback types, clicks and checks. The results are looked for in
 * the fields and grids of the window, in the requests the service received, and in the host's
 * tables that a reply fills. The developer workstation shares its host, clock and desktop with the
 * query fixture and reaches the panel through a pointer that some tests clear or swap.
 */
#include "devtools/windows/car_windows.h"
#include "devtools/windows/list_windows.h"
#include "tests/queries/query_fixture.h"

#include <QHeaderView>
#include <QTableView>

namespace zur {
namespace {

using namespace fields;
using standin::Response;
using testing::ElementsAre;

/// A developer's workstation: the developer settings on top of the transport's, and a developer vehicle table.
class TestWindowTest : public QueryTest {
protected:
    // The order of the cars matters: the firm's car is the last one under the prefix TFK, which is
    // where the picker starts. The third car has another prefix and must not be listed.
    TestWindowTest()
    {
        // Only the address is stored, so a test can change the panel's BID or Language afterwards
        // and the windows will see it.
        developer.goZUR = &panel;
        const Table cars = create_table_file(vehicle_table(), {integer("V_ID"), text("V_VIN", 17), text("V_SPZ", 10),
                                                               text("V_Model", 30), text("V_kod", 10)});
        cars.append({{"V_ID", 1}, {"V_VIN", samples::persons_car.vin}, {"V_SPZ", "1BX2040"}, {"V_Model", "Lipan"}});
        cars.append({{"V_ID", 2}, {"V_VIN", samples::firms_car.vin}, {"V_SPZ", "5J58331"}, {"V_Model", "Sumec"}});
        cars.append({{"V_ID", 3}, {"V_VIN", "WVWZZZ1KZ8W000001"}, {"V_Model", "Cizí značka"}});
    }

    QString vehicle_table() const { return root.filePath("vyvoj/Vozid_EV.dbf"); }

    // Starts from a copy of the fixture's settings, so the requests travel as in the other query
    // tests. A test may alter the result and build a second Workstation from it. vin_prefix limits
    // the cars the picker offers, and machine_id_prefix marks the machines on which a VIN is not
    // checked.
    Settings developer_settings() const
    {
        Settings settings = workstation.settings;
        settings.test_org_id = "20999";
        settings.developer_vehicle_table = vehicle_table();
        settings.vin_prefix = "TFK";
        settings.machine_id_prefix = "FEROK";
        return settings;
    }

    // Counts the rows of the model behind the grid, so rows that a filter hides are not counted.
    static int lines(const QWidget& window, const QString& grid)
    {
        return find<QTableView>(window, grid).model()->rowCount();
    }
    static void type_vin(const QWidget& window, const QString& vin)
    {
        // The box is cleared first because typed keys add to the text it holds. Key events also
        // pass through the box's own handling of input, as a user's typing does.
        auto& box = find<QLineEdit>(window, "txtIVIN");
        box.clear();
        QTest::keyClicks(&box, vin);
    }
    bool coloured(const QWidget& window) const
    {
        return find<QLineEdit>(window, "txtIVIN").palette().color(QPalette::Base) == refused_vin;
    }
    // Compares the literal start of the inner document, so the attributes, their order and their
    // quotes all count.
    bool declares_utf8(const QString& operation) const
    {
        return service.last(operation).inner.startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes")");
    }

    Workstation developer{host, developer_settings(), clock, desktop};
};

// create() takes a hook that is called with the car whose status is to change. The test collects
// these calls, so the size of hooked tells whether a car was moved. Three windows are opened in
// turn: with the panel, with the fleet panel alone, and with a hook that throws.
TEST_F(TestWindowTest, TheCarsOnRoadAreAskedForTheTestDealerAndOnlyAListedCarChangesStatus)
{
    std::vector<LocationParameters> hooked;
    auto window =
        frm_test_getcarsonroad::create(developer, [&](const LocationParameters& car) { hooked.push_back(car); });
    ASSERT_TRUE(window);
    user.on("frm_test_getcarsonroad", [&](Window& shown) {
        // Before a reply the grid shows no car, and there is nothing to move.
        click(shown, "Command4");
        EXPECT_THAT(hooked, testing::IsEmpty());

        click(shown, "Command3");
        // The query itself asks for the dealer from test_org_id, while the separate element
        // Zur:OrgId in the same request carries 20417.
        EXPECT_EQ(sent("GetCarsOnRoad", "Zur:GetCarsOnRoadSet", "OrgId"), "20999");
        EXPECT_EQ(sent("GetCarsOnRoad", "Zur:GetCarsOnRoadSet", "BID"), "260");
        EXPECT_EQ(sent("GetCarsOnRoad", "Zur:OrgId", "Val"), "20417");
        EXPECT_TRUE(declares_utf8("GetCarsOnRoad"));
        EXPECT_EQ(lines(shown, "grdCars"), static_cast<int>(samples::cars.size()));

        // Command4 acts on the current row. Row 1 is the second car, which is why the hook
        // receives the firm's car.
        auto& grid = find<QTableView>(shown, "grdCars");
        grid.setCurrentIndex(grid.model()->index(1, 0));
        click(shown, "Command4");
    });
    window->show_modal();

    const Table cars = host.tables.table("x_GetCarsOnRoad");
    ASSERT_EQ(hooked.size(), 1u);
    // The number of the car travels as text. The stamp can be compared exactly because the
    // simulated clock supplies the date.
    EXPECT_EQ(hooked[0], (LocationParameters{.VIN = samples::firms_car.vin,
                                             .CarId = QString::number(samples::firms_car.id),
                                             .ActionId = "0",
                                             .Stamp = clock.today()}));
    EXPECT_THAT(user.box_texts(), testing::Contains("Změna statusu"));

    // The fleet panel alone lists the cars but moves none.
    developer.goZUR = nullptr;
    developer.goZURFleet = &panel;
    auto fleet =
        frm_test_getcarsonroad::create(developer, [&](const LocationParameters& car) { hooked.push_back(car); });
    ASSERT_TRUE(fleet);
    user.on("frm_test_getcarsonroad", [&](Window& shown) {
        click(shown, "Command3");
        click(shown, "Command4");
    });
    fleet->show_modal();
    // Still the single call of the first window: the click on Command4 under the fleet panel added
    // none.
    EXPECT_EQ(hooked.size(), 1u);

    // A hook that fails still ends with the message, and its failure is told.
    developer.goZUR = &panel;
    auto failing = frm_test_getcarsonroad::create(developer, [](const LocationParameters&) {
        throw Error{errors::invalid_argument, "Fronta je obsazena"};
    });
    ASSERT_TRUE(failing);
    user.on("frm_test_getcarsonroad", [&](Window& shown) {
        click(shown, "Command3");
        click(shown, "Command4");
    });
    // The boxes of the whole test add up, and the first window has already shown "Změna statusu".
    // Only those after this count belong to the failing hook.
    const auto before = user.box_texts().size();
    failing->show_modal();
    const QStringList told = user.box_texts().mid(before);
    EXPECT_TRUE(told.contains("Změna statusu")) << told.join('|').toStdString();
    EXPECT_TRUE(told.join('|').contains("Fronta je obsazena")) << told.join('|').toStdString();
    // All three windows work on x_GetCarsOnRoad, so its closing is checked after the last of them
    // is gone.
    failing.reset();
    window.reset();
    fleet.reset();
    EXPECT_FALSE(host.tables.is_open("x_GetCarsOnRoad"));
}

// The same window is tried on two machines. On an ordinary one a VIN is checked before anything is
// sent; on one whose id begins with machine_id_prefix even an empty VIN goes out.
TEST_F(TestWindowTest, AVinIsCheckedExceptOnTheMakersMachinesAndTheBoxStaysColoured)
{
    auto window = frm_test_getcarset::create(developer);
    ASSERT_TRUE(window);
    user.on("frm_test_getcarset", [&](Window& shown) {
        // A VIN has seventeen characters. The samples are empty, sixteen characters long, and
        // sixteen with a space among them.
        for (const QString refused : {"", "TFKAB21L7R007265", "TFK AB21L7R00726"}) {
            type_vin(shown, refused);
            click(shown, "cmdSend");
        }
        EXPECT_THAT(service.received(), testing::IsEmpty());
        EXPECT_TRUE(coloured(shown));

        // Typed in small letters, sent in capitals.
        type_vin(shown, QString{samples::persons_car.vin}.toLower());
        click(shown, "cmdSend");
        EXPECT_EQ(sent("GetCarSet", "Zur:CarSet", "VIN"), samples::persons_car.vin);
        EXPECT_EQ(sent("GetCarSet", "Zur:AMatch", "Val"), "true");
        EXPECT_EQ(text_of(shown, "txtLicencePla"), samples::persons_car.licence_plate);
        // The colour dates from the refusals above; an accepted VIN does not take it away.
        EXPECT_TRUE(coloured(shown));

        // An unknown car makes no table: the car before stays, under the new result.
        type_vin(shown, samples::unknown_vin);
        click(shown, "cmdSend");
        EXPECT_NE(label_of(shown, "lblVal"), "0");
        EXPECT_EQ(text_of(shown, "txtVIN"), samples::persons_car.vin);
    });
    window->show_modal();

    // The id is in small letters and the prefix in capitals, so the comparison has to ignore case.
    host.system.c_machineid = "ferok-dílna-2";
    // Drops the requests of the first window, so that the check below can only find the one sent
    // from this machine.
    service.clear_received();
    user.on("frm_test_getcarset", [&](Window& shown) {
        type_vin(shown, "");
        click(shown, "cmdSend");
        EXPECT_EQ(sent("GetCarSet", "Zur:CarSet", "VIN"), "");
        EXPECT_FALSE(coloured(shown));
    });
    frm_test_getcarset::create(developer)->show_modal();
}

// The picker offers the cars of the developer table that have the prefix from the settings. The
// VIN it returns replaces the typed text, and the focus moves on to cmdSend.
TEST_F(TestWindowTest, ThePickerStartsOnTheLastListedCarAndAnEmptyListLeavesTheBox)
{
    auto window = frm_test_getcarpricedetail::create(developer);
    ASSERT_TRUE(window);
    user.on("frm_test_getcarpricedetail", [&](Window& shown) {
        type_vin(shown, "TFK");
        click(shown, "cmdPick");
        EXPECT_EQ(text_of(shown, "txtIVIN"), samples::firms_car.vin);
        EXPECT_EQ(shown.focusWidget(), &find(shown, "cmdSend"));

        click(shown, "cmdSend");
        EXPECT_EQ(sent("GetCarPriceDetail", "Zur:CarPriceDetail", "VIN"), samples::firms_car.vin);
        EXPECT_EQ(sent("GetCarPriceDetail", "Zur:CarPriceDetail", "Recalculate"), "1");
        EXPECT_TRUE(declares_utf8("GetCarPriceDetail"));
        EXPECT_EQ(text_of(shown, "txtVIN"), samples::firms_car.vin);
    });
    // Runs inside the click on cmdPick above. It only looks and selects nothing, so the row on
    // which the picker starts, index 1 of two, is the one taken over.
    user.on("VIN_picker", [&](Window& list) {
        EXPECT_EQ(lines(list, "grdVozid"), 2);
        EXPECT_EQ(find<QTableView>(list, "grdVozid").currentIndex().row(), 1);
    });
    window->show_modal();
    EXPECT_EQ(window->prices.category, customer_category(host.tables.table("x_GetCarPriceDetail")["ConFam"].text()));

    // None of the three cars begins with XYZ, so the list is empty. The picker is then not shown
    // at all, the typed text stays, and the count of VIN_picker windows remains at one.
    Settings foreign = developer_settings();
    foreign.vin_prefix = "XYZ";
    Workstation elsewhere{host, foreign, clock, desktop};
    // The panel belongs to a workstation and not to the host, so a new one needs its own pointer;
    // without it create() would return no window.
    elsewhere.goZUR = &panel;
    user.on("frm_test_getcarpricedetail", [&](Window& shown) {
        type_vin(shown, "TFK1");
        click(shown, "cmdPick");
        EXPECT_EQ(text_of(shown, "txtIVIN"), "TFK1");
    });
    frm_test_getcarpricedetail::create(elsewhere)->show_modal();
    EXPECT_EQ(user.windows().count("VIN_picker"), 1);
}

// The detail is only the way in: its buttons cmdInfo and cmdOrder send the two requests examined
// here. The panel is set to SK to tell two languages apart, since the query for contracts always
// asks for CZ while Zur:Language follows the panel.
TEST_F(TestWindowTest, TheCarDetailAsksForTheDescriptionAndContractsInUtf8)
{
    panel.Language = "SK";
    auto window = frm_test_getcardetail::create(developer);
    ASSERT_TRUE(window);
    user.on("frm_test_getcardetail", [&](Window& shown) {
        // The title bar offers no close button.
        EXPECT_FALSE(shown.windowFlags() & Qt::WindowCloseButtonHint);
        type_vin(shown, samples::persons_car.vin);
        click(shown, "cmdSend");
        EXPECT_EQ(lines(shown, "grdCars"), 1);
        EXPECT_EQ(text_of(shown, "txtMotorNr"), host.tables.table("x_GetCarDetail")["MotorNr"].text().trimmed());
        click(shown, "cmdInfo");
        click(shown, "cmdOrder");
    });
    // Nothing is done in these two windows. They are only expected to open, and their requests are
    // read after the detail has closed.
    user.on("frm_getcardescriptionset", [](Window&) {});
    user.on("frm_getcarorderinfoset", [](Window&) {});
    window->show_modal();

    EXPECT_TRUE(declares_utf8("GetCarDescriptionSet"));
    EXPECT_EQ(sent("GetCarDescriptionSet", "Zur:CarDescriptionSet", "TechDesc"), "1");
    EXPECT_EQ(sent("GetCarDescriptionSet", "Zur:CarDescriptionSet", "TechCert"), "1");
    EXPECT_EQ(sent("GetCarDescriptionSet", "Zur:GetCarDescriptionSet", "VersionMajor"), "1");
    EXPECT_EQ(sent("GetCarDescriptionSet", "Zur:PartKey", "Val"), "false");
    EXPECT_EQ(sent("GetCarDescriptionSet", "Zur:AMatch", "Val"), "true");
    EXPECT_TRUE(declares_utf8("GetCarOrderInfoSet"));
    EXPECT_EQ(sent("GetCarOrderInfoSet", "Zur:CarOrderInfo", "Language"), "CZ");
    EXPECT_EQ(sent("GetCarOrderInfoSet", "Zur:Language", "Val"), "SK");
    EXPECT_EQ(sent("GetCarOrderInfoSet", "Zur:AMatch", "Val"), "false");
    EXPECT_EQ(sent("GetCarOrderInfoSet", "Zur:InData", "Count"), "1");
    EXPECT_THAT(user.windows(), testing::IsSupersetOf({"frm_getcardescriptionset", "frm_getcarorderinfoset"}));
}

// The catalogue rows differ in code and brand. Those with the code Category become categories
// whatever their brand, so Brzdy of brand S is listed, while the Fuel row is not.
TEST_F(TestWindowTest, PacketsAreCountedAndListedByTheCatalogueCategoriesInCzechOrder)
{
    const Table items = create_table_file(file(join_path(host.system.cfn_dataroot, "016\\Free\\ZUR_PCI.dbf")),
                                          {text("Brand", 1), text("Code", 25), text("Key", 15), text("Value", 25)});
    items.append({{"Brand", "C"}, {"Code", "Category"}, {"Key", "UDRZBA"}, {"Value", "Údržba"}});
    items.append({{"Brand", "C"}, {"Code", "Category"}, {"Key", "CISTENI"}, {"Value", "Čištění"}});
    items.append({{"Brand", "S"}, {"Code", "Category"}, {"Key", "BRZDY"}, {"Value", "Brzdy"}});
    items.append({{"Brand", "C"}, {"Code", "Fuel"}, {"Key", "B"}, {"Value", "Benzin"}});

    auto window = frm_test_getcarservicepacketset::create(developer);
    ASSERT_TRUE(window);
    const Table categories = host.tables.table("c_pak_sez");
    // Reads the table again at each call, so the same check serves before a query, after it, and
    // after a query that found nothing.
    const auto counted = [&] {
        std::vector<std::pair<QString, int>> read;
        for (const TableRow& row : categories.rows())
            read.emplace_back(row["Value"].trimmed(), static_cast<int>(row["Pocet"].integer()));
        return read;
    };
    // By code point Ú (U+00DA) would come before Č (U+010C), so this order shows that the list is
    // sorted by the Czech alphabet. The counts are zero until a reply arrives.
    EXPECT_THAT(counted(), ElementsAre(std::pair{"Brzdy", 0}, std::pair{"Čištění", 0}, std::pair{"Údržba", 0}));

    user.on("frm_test_getcarservicepacketset", [&](Window& shown) {
        EXPECT_FALSE(find<QTableView>(shown, "grdPackets").isVisible());
        type_vin(shown, samples::new_car.vin);
        click(shown, "cmdSend");
        EXPECT_EQ(sent("GetCarServicePacketSet", "Zur:CarServicePacketSet", "VIN"), samples::new_car.vin);
        EXPECT_THAT(counted(), ElementsAre(std::pair{"Brzdy", 1}, std::pair{"Čištění", 0}, std::pair{"Údržba", 2}));

        // The packets have a row marker, the categories none.
        EXPECT_TRUE(find<QTableView>(shown, "grdPackets").verticalHeader()->isVisible());
        EXPECT_FALSE(find<QTableView>(shown, "grdCategories").verticalHeader()->isVisible());

        // The first category is current: the brake pads, with their restriction.
        EXPECT_EQ(lines(shown, "grdPackets"), 1);
        EXPECT_EQ(window->restriction(), "Kotouče 288 mm");
        EXPECT_EQ(window->motor(), "FZ15");

        auto& list = find<QTableView>(shown, "grdCategories");
        // Row 2 is Údržba. Making it current narrows the packets to its two, without a new
        // request.
        list.setCurrentIndex(list.model()->index(2, 0));
        EXPECT_EQ(lines(shown, "grdPackets"), 2);
        auto& packets = find<QTableView>(shown, "grdPackets");
        packets.setCurrentIndex(packets.model()->index(1, 0));
        // The second packet has no restriction, so the text is empty and its caption is hidden as
        // well.
        EXPECT_EQ(window->restriction(), "");
        EXPECT_FALSE(find<QLabel>(shown, "lblOmezeniCaption").isVisible());

        // A reply without packets shows the earlier ones again, still only those of the current category.
        type_vin(shown, "TFKZZZ00000000001");
        click(shown, "cmdSend");
        EXPECT_NE(label_of(shown, "lblVal"), "0");
        EXPECT_THAT(counted(), ElementsAre(std::pair{"Brzdy", 1}, std::pair{"Čištění", 0}, std::pair{"Údržba", 2}));
        EXPECT_EQ(lines(shown, "grdPackets"), 1);
        // Čištění has no packets, so the grid is empty although the table still holds three.
        list.setCurrentIndex(list.model()->index(1, 0));
        EXPECT_EQ(lines(shown, "grdPackets"), 0);
    });
    window->show_modal();

    std::vector<QString> views;
    const Table packets = host.tables.table("x_SerPac");
    // The filter of the last chosen category is still set, and Čištění would let no packet
    // through. Clearing it brings back all three.
    packets.set_filter({});
    for (const TableRow& packet : packets.rows())
        views.push_back(packet["ViewDesc"].trimmed());
    // The description is followed by a comma and a detail such as the engines or the restriction.
    // A packet without one, like the inspection, shows its description alone, with no comma at the
    // end.
    EXPECT_THAT(views,
                testing::UnorderedElementsAre("Výměna motorového oleje, Zážehové motory 1.5", "Prohlídka po 30 000 km",
                                              "Výměna předních brzdových destiček, Kotouče 288 mm"));
    // The list of categories and the catalogue are closed together with the window.
    window.reset();
    EXPECT_FALSE(host.tables.is_open("c_pak_sez"));
    EXPECT_FALSE(host.tables.is_open("ZUR_PCI"));
}

// The panel gets a different BID so that the two can be told apart: both queries ask for the fixed
// 260, while Zur:BID carries the panel's 401.
TEST_F(TestWindowTest, TheCatalogueVersionsAskForBrand260AndInfoWaitsForAList)
{
    panel.BID = "401";
    auto window = frm_test_getcarservicepacketcatalogversionsset::create(developer);
    ASSERT_TRUE(window);
    user.on("frm_test_getcarservicepacketcatalogversionsset", [&](Window& shown) {
        // cmdInfo is disabled until a list has arrived, so this click sends nothing.
        click(shown, "cmdInfo");
        EXPECT_THAT(service.received(), testing::IsEmpty());
        EXPECT_FALSE(find(shown, "cmdInfo").isEnabled());

        click(shown, "cmdSend");
        EXPECT_EQ(sent("GetCarServicePacketCatalogVersionsSet", "Zur:CarServicePacketCatalogVersionsSet", "BID"),
                  "260");
        EXPECT_EQ(sent("GetCarServicePacketCatalogVersionsSet", "Zur:BID", "Val"), "401");
        EXPECT_EQ(lines(shown, "grdVersions"), static_cast<int>(samples::packet_groups.size()));
        EXPECT_TRUE(find(shown, "cmdInfo").isEnabled());
        click(shown, "cmdInfo");
        EXPECT_EQ(sent("GetCarServicePacketCatalogSet", "Zur:CarServicePacketCatalogSet", "BID"), "260");
        // The code comes from the current row of the version table, so the catalogue requested is
        // that of the current version.
        EXPECT_EQ(sent("GetCarServicePacketCatalogSet", "Zur:CarServicePacketCatalogSet", "Code"),
                  host.tables.table("x_PacketCatalogueVersion")["Code"].trimmed());
    });
    user.on("frm_free_getcarservicepacketcatalogset", [](Window&) {});
    window->show_modal();
    EXPECT_THAT(user.windows(), testing::Contains("frm_free_getcarservicepacketcatalogset"));
}

// The fixture sets goZUR alone, so clearing it leaves no panel of either kind. Each create() then
// returns an empty pointer, which a caller has to check before it shows the window.
TEST_F(TestWindowTest, NoTestWindowOpensWithoutAPanel)
{
    developer.goZUR = nullptr;
    EXPECT_FALSE(frm_test_getcarsonroad::create(developer, [](const LocationParameters&) {}));
    EXPECT_FALSE(frm_test_getcarpricedetail::create(developer));
    EXPECT_FALSE(frm_test_getcarset::create(developer));
    EXPECT_FALSE(frm_test_getcardetail::create(developer));
    EXPECT_FALSE(frm_test_getcarservicepacketset::create(developer));
    EXPECT_FALSE(frm_test_getcarservicepacketcatalogversionsset::create(developer));
}

} // namespace
} // namespace zur
