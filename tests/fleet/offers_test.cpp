#include "tests/fleet/fleet_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;

FleetOffer offer()
{
    // The blanks around some texts and the prices at or near a half are deliberate: they show what
    // is trimmed and how prices are rounded. The leasing customer, equipment and accessories stay
    // unset, so a test adds them when it needs them.
    return {.ContractId = 4101,
            .ModelTermsId = Decimal::scaled(410101, 0),
            .OfferIdDMS = 2400031,
            .OfferVersion = 2,
            .OfferMadeDate = Date{2024, 6, 28},
            .OfferValidTo = Date{2024, 7, 28},
            .CustomerId = 81234,
            .OfferedCarCount = 3,
            .CarCount = 2,
            .PlanWeek = Date{2024, 2, 14},
            .Model = {.ModelKey = " SM34D6 ",
                      .ModelDescr = "Sedan Style 2.0 TDI ",
                      .ModelPrice = Decimal::scaled(1250, 2),
                      .ModelPriceIncVat = Decimal::scaled(1249, 2),
                      .ModelYear = 2024,
                      .ColourId = "F9R",
                      .ColourPrice = Decimal::scaled(-1250, 2),
                      .InteriorId = "MJ ",
                      .InteriorDescr = "Černá látka"}};
}

class FleetOffersTest : public FleetTest {
protected:
    FleetOffersTest() { mount(); }

    cdbfleet_info& panel() { return *panel_; }
    standin::Received sent(const QString& operation) const { return service.last(operation); }
};

TEST_F(FleetOffersTest, ReportsAnOfferWithWholePricesAndTheUsersLastEmail)
{
    // Of the two entries with code 40 the later one is sent; the entry with code 10 is a phone
    // number and is passed over.
    host.system.ouzivatel = {{40, "stara@ac.example"}, {10, "+420 777 000 111"}, {40, "jana@ac.example"}};
    FleetOffer full = offer();
    // The value is 7712.5 and goes out as 7712: an id loses its fraction, where a price would be
    // rounded.
    full.LeasingCustomerId = Decimal::scaled(77125, 1);
    full.Model.equipmentset = {{"ZB1 ", " Zimní balík", Decimal::scaled(2450, 1), 29645}};
    full.Model.accessoryset = {"ZC01"};
    panel().insert_update_offer(full);

    const standin::Received request = sent("InsertUpdateOffer");
    EXPECT_EQ(request.service(), "ZUROfferService");
    EXPECT_EQ(request.text("SubsidiaryId"), "20417");
    EXPECT_EQ(request.text("LeasingCustomerId"), "7712");
    EXPECT_EQ(request.text("OfferEmail"), "jana@ac.example");
    EXPECT_EQ(request.text("OfferMadeDate"), "2024-06-28");
    EXPECT_EQ(request.text("ModelKey"), "SM34D6");
    // Prices are rounded to whole numbers with halves going away from zero: 12.50 gives 13, 12.49
    // gives 12 and -12.50 gives -13.
    EXPECT_EQ(request.text("ModelPrice"), "13");
    EXPECT_EQ(request.text("ModelPriceIncVat"), "12");
    EXPECT_EQ(request.text("ColourPrice"), "-13");
    EXPECT_EQ(request.text("ModelYear"), "2024");
    // The items go as the host gives them.
    EXPECT_EQ(request.document.first("Equipment").first("Code").text, "ZB1 ");
    EXPECT_EQ(request.document.first("Equipment").first("Price").text, "245");
    EXPECT_EQ(request.document.first("AccessorySet").first("Code").text, "ZC01");

    EXPECT_EQ(panel().ErrorCode, 0);
    // A successful offer leaves rcval empty, whereas a successful commission sets it to "0".
    EXPECT_EQ(panel().rcval, "");
    EXPECT_TRUE(workstation.workspace().is_open("x_InsUpdOffer"));
}

TEST_F(FleetOffersTest, AnOfferWithoutItemsHasNoSetsAndOneWithoutCarsIsRefused)
{
    panel().insert_update_offer(offer());
    const standin::Received request = sent("InsertUpdateOffer");
    // The elements are left out altogether, not sent empty.
    EXPECT_FALSE(request.has("EquipmentSet"));
    EXPECT_FALSE(request.has("AccessorySet"));
    EXPECT_FALSE(request.has("LeasingCustomerId"));
    EXPECT_EQ(request.text("OfferEmail"), "");

    service.clear_received();
    // A missing count and a count of 0 are refused alike.
    for (const std::optional<Decimal>& count : {std::optional<Decimal>{}, std::optional<Decimal>{0}}) {
        FleetOffer empty = offer();
        empty.OfferedCarCount = count;
        panel().insert_update_offer(empty);
        EXPECT_EQ(panel().rcval, "-88");
        EXPECT_EQ(panel().ErrorCode, -88);
        EXPECT_EQ(panel().ErrorMessage, "Není zadán počet kusů v nabídce");
    }
    EXPECT_TRUE(service.received().empty());
}

TEST_F(FleetOffersTest, ThePlanWeekIsTheIsoWeekWithItsOwnYear)
{
    // The ISO year is that of the week's Thursday. 30 December 2024 is a Monday whose Thursday is
    // 2 January 2025, hence 2025W01; 1 January 2021 is a Friday whose Thursday is 31 December
    // 2020, hence 2020W53.
    const std::pair<Date, const char*> cases[]{
        {Date{2024, 2, 14}, "2024W07"}, {Date{2024, 12, 30}, "2025W01"}, {Date{2021, 1, 1}, "2020W53"},
        {Date{2023, 1, 1}, "2022W52"},  {Date{2026, 12, 31}, "2026W53"},
    };
    for (const auto& [day, week] : cases)
        EXPECT_EQ(plan_week(day), week) << display(day).toStdString();
}

TEST_F(FleetOffersTest, OrdersACommissionAndPublishesItsNumbers)
{
    panel().insertcommission(offer());

    const standin::Received request = sent("InsertCommission");
    EXPECT_EQ(request.service(), "ZURCarService");
    EXPECT_EQ(request.text("PlanWeek"), "2024W07");
    EXPECT_EQ(request.text("BID"), "260");
    EXPECT_EQ(request.text("Interior"), "MJ");
    EXPECT_EQ(request.text("DealerId"), "20417");
    // The host holds the user's name as one text with the surname first, and the request needs the
    // two parts apart.
    EXPECT_EQ(request.text("UserName"), "Jana");
    EXPECT_EQ(request.text("UserLastName"), "Nováková");
    EXPECT_EQ(request.text("DMSUserId"), "7");
    // Without accessories ZUR is sent one empty PR number.
    EXPECT_EQ(request.attribute("PrNumberSet", "Count"), "1");
    ASSERT_EQ(request.all("PrNumberItem").size(), 1U);
    EXPECT_EQ(request.attribute("PrNumberItem", "Number"), "1");
    EXPECT_EQ(request.text("PrNumber"), "");
    EXPECT_EQ(request.text("PrExtension"), "E");

    EXPECT_EQ(panel().rcval, "0");
    EXPECT_EQ(panel().ErrorCode, 0);
    // The numbers are optional, so the test has to stop here before it reads through an empty
    // value.
    ASSERT_TRUE(panel().oInsertCommission);
    ASSERT_EQ(panel().oInsertCommission->size(), 2U);
    EXPECT_EQ(panel().oInsertCommission->at(1).Number, 2);
    EXPECT_EQ(panel().oInsertCommission->at(1).CountSet, 2);
}

TEST_F(FleetOffersTest, AFailedOrderDoesNotShowTheNumbersOfTheOrderBefore)
{
    FleetOffer with_accessories = offer();
    with_accessories.Model.accessoryset = {" ZC01", "ZC07"};
    panel().insertcommission(with_accessories);
    EXPECT_EQ(sent("InsertCommission").attribute("PrNumberSet", "Count"), "2");
    // Accessory codes are trimmed for a commission, unlike the equipment codes of an offer, which
    // keep their blanks.
    EXPECT_EQ(sent("InsertCommission").all("PrNumber").at(0).text, "ZC01");
    ASSERT_TRUE(panel().oInsertCommission);

    service.script("InsertCommission", standin::Response::soap(R"(<ns3:InsertCommissionResponse xmlns:ns3="urn:zur:car">
        <Result><Code>-12</Code><Message>Model není v nabídce</Message></Result></ns3:InsertCommissionResponse>)"));
    panel().insertcommission(offer());
    // The reply's code -12 reaches the host as 12, without its sign.
    EXPECT_EQ(panel().ErrorCode, 12);
    EXPECT_EQ(panel().ErrorMessage, "Model není v nabídce");
    // The first order filled the numbers. A host that reads them without looking at ErrorCode must
    // not take them for the failed order's.
    EXPECT_FALSE(panel().oInsertCommission);
    const std::optional<Table> table = workstation.workspace().find("x_InsertComm");
    EXPECT_TRUE(!table || table->empty());

    // A plan date with a time of day is no date.
    with_accessories.PlanWeek = DateTime{2024, 2, 14, 10, 0, 0};
    service.clear_received();
    panel().insertcommission(with_accessories);
    EXPECT_EQ(panel().rcval, "-1");
    EXPECT_EQ(panel().ErrorMessage, "Nepředán datum plánu výroby");
    EXPECT_TRUE(service.received().empty());
}

TEST_F(FleetOffersTest, AskForTheDecisionOnAnOffer)
{
    panel().get_offer_state(samples::offer_number);
    EXPECT_EQ(sent("GetOfferState").text("OfferIdDMS"), QString::number(samples::offer_number));
    EXPECT_EQ(sent("GetOfferState").text("SubsidiaryId"), "20417");
    const Table states = workstation.workspace().table("x_GetOfferState");
    EXPECT_EQ(states["ContractId"].integer(), samples::fleet_contract_ids.front());
    EXPECT_EQ(states["DecSta"].trimmed(), "Schváleno");
    EXPECT_EQ(panel().ErrorCode, 0);

    // An unknown offer comes back as a fault without a numeric code.
    panel().get_offer_state(1);
    // With no number in the fault, ErrorCode falls back to -95 and the fault's text is passed on
    // in rcmsg.
    EXPECT_EQ(panel().ErrorCode, -95);
    EXPECT_EQ(panel().rcmsg, "Nabídka nebyla nalezena");
}

TEST_F(FleetOffersTest, WhatTheTransportDoesNotSendIsNoSuccess)
{
    // A sending block is in force from yesterday until tomorrow.
    write_text_file(system_file("Service\\CDBLOCK_OD.TXT"), "20240701000000");
    // The times are written as year, month, day, hour, minute and second. The fixture's clock
    // stands at 2 July 2024, 08:30:15, inside the block from 1 to 3 July.
    write_text_file(system_file("Service\\CDBLOCK_DO.TXT"), "20240703000000");
    const auto refused = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(panel().rcval, "-1");
        EXPECT_EQ(panel().rcmsg, "Požadavek nebyl odeslán");
        EXPECT_EQ(panel().ErrorCode, -1);
        EXPECT_EQ(panel().ErrorMessage, "Požadavek nebyl odeslán");
    };
    panel().insert_update_offer(offer());
    refused("offer");
    panel().insertcommission(offer());
    refused("commission");
    // The refused commission left "-1" here. Clearing it makes sure that the offer state call sets
    // the value itself.
    panel().rcval.clear();
    panel().get_offer_state(samples::offer_number);
    refused("offer state");
    EXPECT_TRUE(service.received().empty());
}

TEST_F(FleetOffersTest, TestModeRefusesOffersAndAsksProductionForTheCarsOnRoad)
{
    settings_table().update(1, {{"p_flags", 2}});
    // The changed setting takes effect on a newly mounted panel. mount() overwrites panel_, so the
    // old panel has to be deleted first.
    delete panel_;
    mount();
    panel().insert_update_offer(offer());
    EXPECT_EQ(panel().rcval, "-999");
    EXPECT_EQ(panel().ErrorCode, -999);
    EXPECT_EQ(panel().ErrorMessage, "Služba nemá testovací server");

    panel().get_cars_on_road2();
    standin::Received request = sent("GetCarsOnRoad2");
    EXPECT_EQ(request.port, standin::Port::production);
    // The action is named without the 2 of the operation, as is the reply table x_GetCarsOnRoad.
    EXPECT_EQ(request.header("SOAPAction"), "urn:zur:portal/ZURCarService/GetCarsOnRoad");
    EXPECT_EQ(request.header("Host"), "zur.example:443");
    // The request goes to production but names the test organisation from the settings, not the
    // dealer's own 20417.
    EXPECT_EQ(request.text("DealerId"), "99001");
    // Asking production for this one service must leave the host in test mode.
    EXPECT_TRUE(host.system.ZUR_TEST);
    EXPECT_EQ(panel().rcmsg, "OK");
    EXPECT_TRUE(workstation.workspace().is_open("x_GetCarsOnRoad"));

    // The panel is not mounted again, so the file is noticed at the next call, which then goes to
    // the test port.
    write_text_file(join_path(host.folder, "testserver.inf"), "");
    panel().get_cars_on_road2();
    EXPECT_EQ(sent("GetCarsOnRoad2").port, standin::Port::test);
}

} // namespace
} // namespace zur
