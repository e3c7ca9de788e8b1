#include "tests/panel/panel_fixture.h"

namespace zur {
namespace {

class HostPanelQueries : public PanelTest {
protected:
    HostPanelQueries() { mount(); }
};

TEST_F(HostPanelQueries, AskWithTheHostPanelsIdentityAndOwnTheirTables)
{
    // The organisation is one of the 401 list: the host panel asks as "401", which the fleet panel never does.
    panel_->get_cars_on_road();
    const standin::Received request = service.last("GetCarsOnRoad");
    EXPECT_EQ(request.attribute("Zur:GetCarsOnRoadSet", "BID"), "401");
    EXPECT_EQ(request.attribute("Zur:GetCarsOnRoadSet", "Country"), "CZE");
    EXPECT_EQ(request.attribute("Zur:GetCarsOnRoadSet", "OrgId"), "20417");
    EXPECT_EQ(request.attribute("Zur:BID", "Val"), "401");
    EXPECT_EQ(request.attribute("Zur:ClientId", "Val"), "0A1B2C3D4E5F60718293A4B5C6D7E8F9");
    EXPECT_EQ(panel_->rcval, "0");
    EXPECT_TRUE(panel_->UsedCursor.names().contains("x_GetCarsOnRoad"));

    panel_->get_car_det(standin::samples::persons_car.vin);
    EXPECT_EQ(service.last("GetCarDetail").attribute("Zur:CarSet", "VIN"), standin::samples::persons_car.vin);
    ASSERT_TRUE(workstation.workspace().is_open("x_GetCarDetail"));
    EXPECT_EQ(workstation.workspace().table("x_GetCarDetail")["VIN"].trimmed(), standin::samples::persons_car.vin);

    EXPECT_FALSE(panel_->get_car_service_packet_set(std::nullopt));
    EXPECT_EQ(panel_->ErrorCode, -99);
    EXPECT_EQ(panel_->ErrorMessage, "Nepředán parametr vozidla");

    panel_->close_usedcursor();
    EXPECT_FALSE(workstation.workspace().is_open("x_GetCarsOnRoad"));
    EXPECT_FALSE(workstation.workspace().is_open("x_GetCarDetail"));
}

TEST_F(HostPanelQueries, PutTheListedTablesOnTheirFirstRowsOnlyWhileTheMainTableIsOpen)
{
    Workspace& workspace = workstation.workspace();
    // Tables that other queries left, each on the third of its three rows.
    const auto left_on_third_row = [&](const QString& alias) {
        Table table = workspace.create(alias, {integer("Number")});
        for (int number = 1; number <= 3; ++number)
            table.append({{"Number", number}});
        table.go(3);
        return table;
    };
    const Table errors = left_on_third_row("x_GetErrors");
    const Table packets = left_on_third_row("x_GetConCarPackets");
    const Table warnings = left_on_third_row("x_GetWarnings");

    // ZUR knows neither the car nor the configuration, so neither reply makes its main table.
    panel_->get_car_price_detail(standin::samples::unknown_vin);
    panel_->get_config_or_commission_detail("KZZ999999");
    ASSERT_FALSE(workspace.is_open("x_GetCarPriceDetail"));
    ASSERT_FALSE(workspace.is_open("x_GetConOrComDet"));
    EXPECT_EQ(errors.recno(), 3);
    EXPECT_EQ(packets.recno(), 3);
    EXPECT_EQ(warnings.recno(), 3);

    // A main table that an earlier call left counts as open.
    left_on_third_row("x_GetConOrComDet");
    panel_->get_config_or_commission_detail("KZZ999999");
    EXPECT_EQ(workspace.table("x_GetConOrComDet").recno(), 1);
    EXPECT_EQ(errors.recno(), 1);
    EXPECT_EQ(packets.recno(), 1);
    EXPECT_EQ(warnings.recno(), 1);
}

} // namespace
} // namespace zur
