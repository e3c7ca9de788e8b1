/*
 * Drives the fleet panel through its creation, its start, its picture and its ticks, and compares
 * what the host, the user and the service then hold. Creation reads the host's system values and
 * the settings table, so a test changes these first and makes the panel afterwards. A panel that
 * does not come from mount() is put into the fixture's panel_ by the test itself. Two checks at
 * compile time keep the fleet panel's reporting methods apart from the host panel's.
 */
#include "console/console_window.h"
#include "fleet/startup.h"
#include "panel/host_panel.h"
#include "tests/fleet/fleet_fixture.h"

#include <QTabWidget>
#include <QTest>

namespace zur {
namespace {

using testing::ElementsAre;

class FleetPanelTest : public FleetTest {};

TEST_F(FleetPanelTest, TakesTheEstablishmentsRowOfTheSettingsTableAndKeepsBrand260)
{
    // The host keeps brand settings of its own, which only the host panel reads.
    auto record = std::make_shared<SettingsRecord>(SettingsRecord{.OrgId = "55555", .ClientId = "C5"});
    host.system.oBrandSettings = BrandSettings{{{3, brands::ferok}, record}};
    // Neither of these OrgIds may reach the panel: 55555 belongs to the host's brand settings and
    // 30550 to the row with f_id 4. The 20417 expected below therefore shows that the right row
    // was read.
    settings_table().append({{"f_id", 4}, {"OrgId", "30550"}, {"ClientId", "C4"}, {"Certificat", "Jiný"}});

    const cdbfleet_info& panel = mount();

    EXPECT_EQ(workstation.goZURFleet, &panel);
    EXPECT_EQ(workstation.goZUR, nullptr);
    EXPECT_EQ(panel.Parametry->OrgId, "20417");
    EXPECT_EQ(panel.Parametry->p_korvel, "K2041");
    // 20417 is on the 401 list, which the fleet panel does not serve.
    EXPECT_EQ(panel.BID, "260");
    EXPECT_EQ(panel.Country, "CZE");
    EXPECT_EQ(panel.endpoints.HTTPServerSOAP, Endpoints::production(workstation.settings).HTTPServerSOAP);
    EXPECT_EQ(panel.lblZUR->text(), "ZUR FLEET");
    EXPECT_TRUE(host.system.x016_zur_enabled);
    EXPECT_TRUE(host.system.loads.empty());
}

TEST_F(FleetPanelTest, DecidesTestModeAndRefusesIncompleteSettings)
{
    struct Case {
        const char* what;
        QString company;
        qint64 flags;
        QString client;
        bool made;
        bool test_mode;
    };
    const Case cases[]{
        {"a plain dealer", "AC0815", 0, "C1", true, false},
        {"the maker's company, whose code begins with the maker's", "FER-PRAHA", 0, "C1", true, true},
        {"the test server asked for by the flags", "AC0815", 2, "C1", true, true},
        {"no client id outside test mode", "AC0815", 0, "", false, false},
        {"no client id in test mode", "AC0815", 2, "", true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        host.system.ckodfirmy = each.company;
        // create() decides ZUR_TEST, so it is set back first; a true left by the case before could
        // otherwise pass for the result of this one.
        host.system.ZUR_TEST = false;
        settings_table().update(1, {{"p_flags", each.flags}, {"ClientId", each.client}});
        delete panel_;
        panel_ = cdbfleet_info::create(workstation);
        ASSERT_EQ(panel_ != nullptr, each.made);
        if (!panel_)
            continue;
        EXPECT_EQ(host.system.ZUR_TEST, each.test_mode);
        // Test mode replaces both identities: with flags 2, OrgId 20417 and p_korvel K2041 each
        // become 99001. An empty ClientId is then accepted too, while with flags 0 and company
        // AC0815 it makes create() return null.
        EXPECT_EQ(panel_->Parametry->OrgId, each.test_mode ? "99001" : "20417");
        EXPECT_EQ(panel_->Parametry->p_korvel, each.test_mode ? "99001" : "K2041");
        EXPECT_EQ(panel_->state_colour(), each.test_mode ? panel_colours::test_mode : panel_colours::normal);
    }
}

TEST_F(FleetPanelTest, AnEmptyEstablishmentTakesTheFirstRowAndAnUnknownOneIsRefused)
{
    settings_table().append({{"f_id", 9}, {"OrgId", "30550"}, {"ClientId", "C9"}, {"Certificat", certificate_name}});
    host.system.f_id = 0;
    EXPECT_EQ(mount().Parametry->OrgId, "20417");
    delete panel_;
    panel_ = nullptr;
    // Zero stands for no establishment and falls back on the first row; 5 names one that has no
    // row, and create() returns null instead of falling back.
    host.system.f_id = 5;
    EXPECT_EQ(cdbfleet_info::create(workstation), nullptr);
}

TEST_F(FleetPanelTest, StartsOnlyForTheFleetProgrammeAndAFailedCertificateOnlyColoursThePanel)
{
    host.system.brands = {brands::ferok};
    EXPECT_EQ(addcdbfleet::create(workstation), nullptr);

    host.system.brands = {brands::ferok_fleet};
    settings_table().update(1, {{"Certificat", "Neznámý"}});
    const std::unique_ptr<addcdbfleet> start = addcdbfleet::create(workstation);
    ASSERT_TRUE(start);
    start->DO();

    auto* panel = dynamic_cast<cdbfleet_info*>(workstation.goZURFleet);
    ASSERT_TRUE(panel);
    panel_ = panel;
    EXPECT_EQ(panel->state_colour(), panel_colours::failed);
    // A certificate that is not found does not stop the panel: it is shown in the colour for a
    // failure, NEFUNGUJE stays false, the user gets one box and cErrorMessage stays empty.
    EXPECT_FALSE(panel->NEFUNGUJE);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_THAT(user.box_texts(), ElementsAre("Certifikát nebyl nalezen"));
    EXPECT_TRUE(folder_exists(system_file("106\\ZURFleet")));
    EXPECT_TRUE(start->cErrorMessage.isEmpty());
}

TEST_F(FleetPanelTest, AnUnforeseenErrorOfTheStartGoesToTheHostsHandlerAndThePanelStays)
{
    // A file in the way of the fleet panel's folder.
    write_text_file(system_file("106"), "");
    const std::unique_ptr<addcdbfleet> start = addcdbfleet::create(workstation);
    ASSERT_TRUE(start);
    start->DO();
    panel_ = dynamic_cast<cdbfleet_info*>(workstation.goZURFleet);

    ASSERT_TRUE(panel_);
    EXPECT_FALSE(panel_->isHidden());
    // Unlike a missing certificate, this error is passed to the host's handler with without_dialog
    // set, and its text stays in cErrorMessage for the caller.
    ASSERT_EQ(host.errors.handled.size(), 1U);
    EXPECT_TRUE(host.errors.handled[0].without_dialog);
    EXPECT_THAT(start->cErrorMessage.toStdString(),
                testing::StartsWith("Chyba při tvorbě objektu addcdbfleet\r\n\r\nKonflikt:\r\nP: "));
}

TEST_F(FleetPanelTest, ThePictureOpensTheConsoleOnItsFirstPageAndTheHostMayAskForTheSecond)
{
    QStringList pages;
    const auto note = [&](Window& shown) {
        pages << QString::number(shown.findChild<QTabWidget*>("Pageframe1")->currentIndex() + 1);
        shown.way_out()->click();
    };
    // One answer is queued for each window expected; unmet() at the end names an answer that no
    // window used.
    user.on("frm_all_zur", note);
    user.on("frm_all_zur", note);

    cdbfleet_info& panel = mount();
    QTest::mouseClick(&*panel.Image1, Qt::LeftButton);
    panel.Image1_Click(2);

    EXPECT_THAT(pages, ElementsAre("1", "2"));
    EXPECT_TRUE(user.unmet().empty()) << user.unmet().join(", ").toStdString();
}

// The host panel alone reports business cases and a car's moves.
template <typename Panel>
concept reports_cases_and_moves = requires(Panel& panel, const CarLocation& car)
{
    panel._after_close_order(QString{});
    panel._after_close_newcar(1);
    panel._after_delete_rent_car(QString{});
    panel._after_change_location(car);
};
template <typename Panel>
concept reports_cars = requires(Panel& panel)
{
    panel._after_edit_car(1);
};
// Settled at compile time, without a panel being made: moving one of these methods from one panel
// to the other can stop the build here.
static_assert(reports_cases_and_moves<zur_info> && !reports_cases_and_moves<cdbfleet_info>);
static_assert(reports_cars<cdbfleet_info>);

TEST_F(FleetPanelTest, TicksWithoutSending)
{
    cdbfleet_info& panel = mount();
    // The waiting row gives the ticks something to send. After 31 of them the label reads 31, yet
    // _pocet is 0, the service has received nothing and the row's isOK is still false.
    queue().append({{"Sluzba", "IUC"}, {"Z_ID", 12}});
    for (int tick = 1; tick <= 31; ++tick)
        panel._refresh();
    EXPECT_EQ(panel._pocet, 0);
    EXPECT_EQ(panel.lblPocet->text(), "31");
    EXPECT_TRUE(service.received().empty());
    EXPECT_FALSE(queue().row(1)["isOK"].logical());
}

} // namespace
} // namespace zur
