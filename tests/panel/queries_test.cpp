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

} // namespace
} // namespace zur
