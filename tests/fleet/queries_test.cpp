#include "tests/fleet/fleet_fixture.h"

namespace zur {
namespace {

class FleetQueriesTest : public FleetTest {
protected:
    FleetQueriesTest() { mount(); }
};

TEST_F(FleetQueriesTest, AskWithTheFleetPanelsIdentityAndOwnTheirTables)
{
    panel_->get_cars_on_road();
    const standin::Received request = service.last("GetCarsOnRoad");
    EXPECT_EQ(request.attribute("Zur:GetCarsOnRoadSet", "BID"), "260");
    EXPECT_EQ(request.attribute("Zur:GetCarsOnRoadSet", "Country"), "CZE");
    EXPECT_EQ(request.attribute("Zur:GetCarsOnRoadSet", "OrgId"), "20417");
    EXPECT_EQ(request.attribute("Zur:ClientId", "Val"), "0A1B2C3D4E5F60718293A4B5C6D7E8F9");
    EXPECT_EQ(panel_->rcval, "0");
    EXPECT_TRUE(panel_->UsedCursor.names().contains("x_GetCarsOnRoad"));

    // An empty VIN asks nothing and leaves the result pair.
    service.clear_received();
    panel_->get_car_price_detail("  ");
    EXPECT_TRUE(service.received().empty());
    EXPECT_EQ(panel_->rcval, "0");

    EXPECT_FALSE(panel_->get_car_service_packet_set(std::nullopt));
    EXPECT_EQ(panel_->ErrorCode, -99);
    EXPECT_EQ(panel_->ErrorMessage, "Nepředán parametr vozidla");

    panel_->close_usedcursor();
    EXPECT_FALSE(workstation.workspace().is_open("x_GetCarsOnRoad"));
}

TEST_F(FleetQueriesTest, WithoutCloseCursorTheTablesStayTheCallers)
{
    panel_->Close_Cursor = false;
    panel_->get_car_set(samples::cars.front().vin);
    ASSERT_TRUE(workstation.workspace().is_open("x_GetCarSet"));
    panel_->close_usedcursor();
    delete panel_;
    panel_ = nullptr;
    EXPECT_TRUE(workstation.workspace().is_open("x_GetCarSet"));
    EXPECT_FALSE(host.system.x016_zur_enabled);
}

TEST_F(FleetQueriesTest, TheOrderInformationIsShownOnlyWhenThisCallFoundSome)
{
    const auto shown = [&] { return user.windows().count("frm_getcarorderinfoset"); };
    panel_->get_car_orde_info_set(samples::cars.front().vin);
    ASSERT_TRUE(workstation.workspace().is_open("x_GetCarOrdInfSet"));
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(service.last("GetCarOrderInfoSet").attribute("Zur:CarOrderInfo", "Language"), "CZ");

    // The table of the first call is still open, and is not shown again.
    panel_->get_car_orde_info_set(samples::unknown_vin);
    EXPECT_EQ(shown(), 1);
}

TEST_F(FleetQueriesTest, PutEachOpenTableOfTheQueryOnItsFirstRow)
{
    const Table errors = workstation.workspace().create("x_GetErrors", {fields::integer("Number")});
    for (int number = 1; number <= 3; ++number)
        errors.append({{"Number", number}});
    errors.go(3);

    // ZUR does not know the car, and the fleet panel puts the errors of an earlier query on their first row all the
    // same.
    panel_->get_car_price_detail(samples::unknown_vin);
    ASSERT_FALSE(workstation.workspace().is_open("x_GetCarPriceDetail"));
    EXPECT_EQ(errors.recno(), 1);
}

} // namespace
} // namespace zur
