#include "platform/core/files.h"
#include "queries/call_ws.h"
#include "queries/panel_queries.h"
#include "tests/queries/query_fixture.h"

#include <QFileInfo>

namespace zur {
namespace {

using namespace fields;
using standin::Port;
using standin::Response;

class QueryObject : public QueryTest {
protected:
    QueryObject()
    {
        host.system.f_id = 3;
        settings_row({.f_id = 3, .OrgId = "20417", .ClientId = "A1", .Certificat = certificate_name});
    }

    /// The settings table of the host, without rows.
    Table settings_table() const
    {
        const QString path = file(join_path(host.system.cfn_dataroot, "016\\free\\NastLirn.dbf"));
        make_folder(QFileInfo{path}.absolutePath());
        remove_file(path);
        return create_table_file(path, Layout{integer("f_id"), text("OrgId", 5), text("ClientId", 10),
                                              text("Certificat", 60), text("p_korvel", 5), integer("p_flags")});
    }

    /// The settings table of the host, with the one row given.
    void settings_row(const SettingsRecord& row) const
    {
        const Table table = settings_table();
        table.append({{"f_id", row.f_id},
                      {"OrgId", row.OrgId},
                      {"ClientId", row.ClientId},
                      {"Certificat", row.Certificat},
                      {"p_korvel", row.p_korvel},
                      {"p_flags", row.p_flags}});
    }

    std::unique_ptr<call_ws> made()
    {
        auto query = call_ws::create(workstation);
        if (!query)
            ADD_FAILURE() << "no query object";
        return query;
    }
};

TEST_F(QueryObject, IsRefusedWithoutSettingsForTheEstablishmentOrWithoutACertificate)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QStringList messages;
    };
    const std::vector<Case> cases{
        {"another establishment's row",
         [&] { settings_row({.f_id = 4, .OrgId = "1", .ClientId = "A"}); },
         {"Provozovna není Ferok"}},
        {"no settings table",
         [&] { remove_file(file(join_path(host.system.cfn_dataroot, "016\\free\\NastLirn.dbf"))); },
         {"Nebyl nalezen soubor parametrů spojení"}},
        {"brand settings without the establishment",
         [&] { host.system.oBrandSettings.emplace(); },
         {"Provozovna není Ferok"}},
        {"no client id outside test mode",
         [&] { settings_row({.f_id = 3, .OrgId = "20417"}); },
         {"Nebyl nalezen soubor parametrů spojení"}},
        {"no establishment and a settings table without rows",
         [&] {
             host.system.f_id = 0;
             settings_table();
         },
         {"Nebyl nalezen soubor parametrů spojení"}},
        {"a panel without a certificate name", [&] { panel.Parametry->Certificat = ""; }, {}},
    };
    for (const Case& refusal : cases) {
        refusal.arrange();
        const auto before = user.boxes().size();

        EXPECT_FALSE(call_ws::create(workstation)) << refusal.what;

        QStringList shown;
        for (auto box = user.boxes().begin() + static_cast<std::ptrdiff_t>(before); box != user.boxes().end(); ++box) {
            shown << box->text;
            EXPECT_EQ(box->icon, Icon::stop);
            EXPECT_EQ(box->timeout, std::chrono::seconds{3});
        }
        EXPECT_EQ(shown, refusal.messages) << refusal.what;
        host.system.oBrandSettings.reset();
        host.system.f_id = 3;
        panel.Parametry->Certificat = certificate_name;
        settings_row({.f_id = 3, .OrgId = "20417", .ClientId = "A1", .Certificat = certificate_name});
    }
}

TEST_F(QueryObject, TakesTheIdentityOfTheHostPanelAndTheMakersTestIdentityForMissingSettings)
{
    Connection fleet{host.system};
    fleet.Parametry->Certificat = certificate_name;
    fleet.Parametry->OrgId = "99999";
    workstation.goZURFleet = &fleet;
    panel.BID = "401";
    panel.Parametry->p_korvel = "K17";

    const auto query = made();
    ASSERT_TRUE(query);
    EXPECT_EQ(query->BID, "401");
    EXPECT_EQ(query->Parametry->p_korvel, "K17");
    query->get_cars_on_road("ignored");

    EXPECT_EQ(sent("GetCarsOnRoad", "Zur:BID", "Val"), "401");
    EXPECT_EQ(sent("GetCarsOnRoad", "Zur:OrgId", "Val"), "20417");
    EXPECT_EQ(sent("GetCarsOnRoad", "Zur:GetCarsOnRoadSet", "BID"), "260");
    EXPECT_EQ(sent("GetCarsOnRoad", "Zur:GetCarsOnRoadSet", "Country"), "CZE");

    // Missing settings of the maker's own company: the test identity, and test mode from now on.
    settings_row({.f_id = 3});
    host.system.ckodfirmy = "FER-02";
    const auto for_the_maker = made();
    ASSERT_TRUE(for_the_maker);
    EXPECT_TRUE(host.system.ZUR_TEST);
}

TEST_F(QueryObject, AsksForACarByItsCommissionWhenGivenSixCharacters)
{
    const auto query = made();
    ASSERT_TRUE(query);

    query->get_car_det("31045 ");
    EXPECT_EQ(sent("GetCarDetail", "Zur:CarSet", "CommissionId"), "31045");
    EXPECT_FALSE(carries("GetCarDetail", "Zur:CarSet", "VIN"));

    query->get_car_det(samples::persons_car.vin);
    EXPECT_EQ(sent("GetCarDetail", "Zur:CarSet", "VIN"), samples::persons_car.vin);
    EXPECT_EQ(query->rcval, "0");
    ASSERT_TRUE(host.tables.is_open("x_GetCarDetail"));
    EXPECT_EQ(host.tables.table("x_GetCarDetail").recno(), 1);
}

TEST_F(QueryObject, InTestModeSomeQueriesGoToProductionAndTheHostIsInTestModeAfterEach)
{
    host.system.ZUR_TEST = true;
    panel.endpoints = Endpoints::test(workstation.settings);
    const auto query = made();
    ASSERT_TRUE(query);

    query->get_car_set(samples::persons_car.vin);
    EXPECT_EQ(service.last("GetCarSet").port, Port::test);
    EXPECT_TRUE(host.system.ZUR_TEST);

    query->get_car_price_detail(samples::persons_car.vin);
    EXPECT_EQ(service.last("GetCarPriceDetail").port, Port::production);
    EXPECT_TRUE(host.system.ZUR_TEST);

    // The marker keeps the rule's queries on the test server, but the cars on the road always come from production.
    write_text_file(file(join_path(host.folder, "testserver.inf")), "");
    query->get_config_or_commission_detail(samples::configuration_id);
    EXPECT_EQ(service.last("GetConfigOrCommissionDetail").port, Port::test);
    query->get_cars_on_road2();
    EXPECT_TRUE(host.tables.is_open("x_GetCarsOnRoad"));
    EXPECT_EQ(service.last("GetCarsOnRoad2").port, Port::production);
    EXPECT_EQ(service.last("GetCarsOnRoad2").header("Host"), "zur.example:443");
    EXPECT_EQ(service.last("GetCarsOnRoad2").header("SOAPAction"),
              workstation.settings.portal_uri + "/ZURCarService/GetCarsOnRoad");
    EXPECT_TRUE(host.system.ZUR_TEST);
}

TEST_F(QueryObject, KeepsTheTablesOfItsQueriesUntilItGoesUnlessTheCallerTakesThem)
{
    auto query = made();
    ASSERT_TRUE(query);
    query->get_car_det(samples::persons_car.vin);
    query.reset();
    EXPECT_FALSE(host.tables.is_open("x_GetCarDetail"));

    query = made();
    query->Close_Cursor = false;
    query->get_car_det(samples::persons_car.vin);
    query->get_car_order_info_set(samples::persons_car.vin);
    query.reset();
    EXPECT_TRUE(host.tables.is_open("x_GetCarDetail"));
    // The contracts' table is the object's whatever the switch says.
    EXPECT_FALSE(host.tables.is_open("x_GetCarOrdInfSet"));
}

TEST_F(QueryObject, ShowsOnlyTheContractsThatThisCallFound)
{
    const auto query = made();
    ASSERT_TRUE(query);
    query->get_car_order_info_set(samples::persons_car.vin);
    EXPECT_EQ(user.windows().count("frm_getcarorderinfoset"), 1);

    // ZUR knows no contract of another car: the first car's contracts, still open, are not shown for it.
    query->get_car_order_info_set(samples::unknown_vin);
    const QString not_found = query->rcval;
    EXPECT_NE(not_found, "0");
    EXPECT_EQ(user.windows().count("frm_getcarorderinfoset"), 1);

    // A VIN short of 17 characters without its hyphens sends nothing and leaves the result pair.
    service.clear_received();
    query->get_car_order_info_set("TFK-AB21L-5P004120");
    EXPECT_THAT(service.received(), testing::IsEmpty());
    EXPECT_EQ(query->rcval, not_found);
    // One with inner hyphens is sent as it was given.
    query->get_car_order_info_set(" TFK-AB21L-5P0041207 ");
    EXPECT_EQ(sent("GetCarOrderInfoSet", "Zur:CarOrderInfo", "VIN"), "TFK-AB21L-5P0041207");
    EXPECT_EQ(sent("GetCarOrderInfoSet", "Zur:CarOrderInfo", "Language"), "CZ");
}

TEST_F(QueryObject, SearchesConfigurationsByNameWithinThisYearByDefault)
{
    panel.BID = "401";
    const auto query = made();
    ASSERT_TRUE(query);

    query->get_config_or_commission_set("", "Řezníčková", Value{"not a date"}, Value{});

    const auto value = [&](const char* attribute) {
        return sent("GetConfigOrCommissionSet", "Zur:ConfigOrCommissionSet", attribute);
    };
    EXPECT_EQ(value("IDConfiguration"), "");
    EXPECT_EQ(value("CustName"), "Řezníčková");
    EXPECT_EQ(value("DateConfigFrom"), "2024-01-01");
    EXPECT_EQ(value("DateConfigTo"), "2024-07-02");
    EXPECT_EQ(value("CommissionBID"), "401");
    EXPECT_TRUE(service.last("GetConfigOrCommissionSet").inner.contains(R"(encoding="Windows-1250")"));
    EXPECT_TRUE(host.tables.is_open("x_GetConfigCommissSet"));

    query->get_config_or_commission_set(samples::configuration_id, "", Value{Date{2023, 5, 1}}, Value{});
    EXPECT_EQ(value("IDConfiguration"), samples::configuration_id);
    EXPECT_EQ(value("DateConfigFrom"), "");
}

TEST_F(QueryObject, RefusesPacketQueriesWithoutCriteria)
{
    const auto query = made();
    ASSERT_TRUE(query);
    EXPECT_FALSE(query->get_car_service_packet_set(std::nullopt));
    EXPECT_EQ(query->ErrorCode, -99);
    EXPECT_EQ(query->ErrorMessage, "Nepředán parametr vozidla");
    EXPECT_THAT(service.received(), testing::IsEmpty());

    EXPECT_FALSE(query->get_pre_ser_bus_case(Value{42}));
    EXPECT_FALSE(query->get_pre_ser_bus_case(Value{"  "}));
    EXPECT_TRUE(user.windows().isEmpty());
}

using PanelQueryTest = QueryTest;

TEST_F(PanelQueryTest, SendsEveryCriterionOrOnlyTheVin)
{
    PanelQueries state{host.tables};
    PacketCriteria criteria{.ModelKey = " LP21K4 ", .Fuel = "B", .Category = "Servis"};

    EXPECT_TRUE(panel_queries::get_car_service_packet_set(workstation, panel, state, criteria));
    const auto value = [&](const char* attribute) {
        return sent("GetCarServicePacketSet", "Zur:CarServicePacketSet", attribute);
    };
    EXPECT_EQ(value("Brand"), "C");
    EXPECT_EQ(value("VIN"), "");
    EXPECT_EQ(value("ModelKey"), "LP21K4");
    EXPECT_EQ(value("Category"), "Servis");
    EXPECT_TRUE(carries("GetCarServicePacketSet", "Zur:CarServicePacketSet", "KDNR"));

    criteria.VIN = samples::persons_car.vin;
    panel_queries::get_car_service_packet_set(workstation, panel, state, criteria);
    EXPECT_EQ(value("VIN"), samples::persons_car.vin);
    EXPECT_EQ(value("ModelKey"), "");

    EXPECT_FALSE(panel_queries::get_car_service_packet_set(workstation, panel, state, std::nullopt));
    EXPECT_EQ(state.ErrorCode, -99);
}

TEST_F(PanelQueryTest, EscapesTheVinAndKeepsTheTablesOfBothQueriesOnce)
{
    PanelQueries state{host.tables};
    panel_queries::get_car_det(workstation, panel, state, "TFK&<\"");
    EXPECT_TRUE(service.last("GetCarDetail").inner.contains("TFK&#38;&#60;&#34;"));
    EXPECT_EQ(sent("GetCarDetail", "Zur:CarSet", "VIN"), "TFK&<\"");

    panel_queries::get_car_price_detail(workstation, panel, state, samples::persons_car.vin);
    panel_queries::get_car_price_detail(workstation, panel, state, samples::persons_car.vin);
    EXPECT_EQ(state.used_tables.names().count("x_GetCarPriceDetail"), 1);
    EXPECT_TRUE(state.used_tables.names().contains("x_GetCarPackets"));

    service.clear_received();
    state.rcval = "kept";
    panel_queries::get_car_price_detail(workstation, panel, state, "");
    EXPECT_EQ(state.rcval, "kept");
    EXPECT_THAT(service.received(), testing::IsEmpty());

    panel_queries::close_usedcursor(state);
    EXPECT_FALSE(host.tables.is_open("x_GetCarPriceDetail"));
    EXPECT_TRUE(state.used_tables.names().contains("x_GetCarPriceDetail"));
}

TEST_F(PanelQueryTest, ShowsContractsOnlyFromItsOwnReply)
{
    PanelQueries state{host.tables};
    state.Close_Cursor = false;
    panel_queries::get_car_orde_info_set(workstation, panel, state, samples::persons_car.vin);
    panel_queries::get_car_orde_info_set(workstation, panel, state, samples::unknown_vin);

    EXPECT_EQ(user.windows().count("frm_getcarorderinfoset"), 1);
    panel_queries::close_usedcursor(state);
    EXPECT_TRUE(host.tables.is_open("x_GetCarOrdInfSet"));
}

} // namespace
} // namespace zur
