/*
 * Checks what mounting the host panel makes of the settings table, the host's system values and
 * the workstation's settings: the panel's identity, endpoints and colour, or no panel at all. The
 * fixture has already written row 1 for establishment 3, so a test first edits that row or the
 * host's values and then mounts, which reads them. The record found is trimmed and, in test mode,
 * gets the test identity instead. Expected refusals call zur_info::create directly, because
 * mount() throws when it gets no panel.
 */
#include "tests/panel/panel_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PanelSettings = PanelTest;

TEST_F(PanelSettings, TakesTheEstablishmentsRowTrimmedAndMountsItself)
{
    // The lookup goes by f_id: the host is establishment 3, so none of this row's values may turn
    // up in the panel.
    settings_table().append({{"f_id", 4}, {"OrgId", "11111"}, {"ClientId", "C4"}, {"Certificat", "Jiný"}});
    settings_table().update(1, {{"OrgId", " 20417"}, {"p_korvel", " K7 "}, {"npc", 12}});

    const zur_info& panel = mount();

    EXPECT_EQ(workstation.goZUR, &panel);
    EXPECT_EQ(panel.Parametry->f_id, 3);
    EXPECT_EQ(panel.Parametry->OrgId, "20417");
    EXPECT_EQ(panel.Parametry->ClientId, "0A1B2C3D4E5F60718293A4B5C6D7E8F9");
    EXPECT_EQ(panel.Parametry->Certificat, certificate_name);
    EXPECT_EQ(panel.Parametry->p_korvel, "K7");
    EXPECT_EQ(panel.Parametry->npc, 12);
    EXPECT_EQ(panel.BID, "401") << "20417 is on the list, whatever its blanks";
    EXPECT_EQ(panel.Country, "CZE");
    EXPECT_EQ(panel.endpoints.HTTPServer, workstation.settings.prod_origin + "/zur/cdbservice");
    EXPECT_EQ(panel.endpoints.HTTPServerSOAP, workstation.settings.prod_origin + "/zur/");
    EXPECT_EQ(panel.endpoints.HTTPHostSOAP, "zur.example");
    EXPECT_TRUE(host.system.x016_zur_enabled);
    EXPECT_FALSE(host.system.ZUR_TEST);
    EXPECT_EQ(panel.state_colour(), panel_colours::normal);
    EXPECT_EQ(panel.parentWidget(), &host.screen);
    // QRect counts its last pixel as inside: on the 1366 by 768 screen bottom is 757 and right is
    // 1361, which leaves 10 free rows below the panel and 4 free columns beside it.
    EXPECT_EQ(panel.geometry().bottom(), host.screen.height() - 11);
    EXPECT_EQ(panel.geometry().right(), host.screen.width() - 5);
    EXPECT_THAT(host.tables.aliases(), IsEmpty());
    EXPECT_THAT(user.boxes(), IsEmpty());

    // Deleting the panel must also withdraw it from the workstation and the host. The pointer is
    // nulled because the fixture's destructor deletes panel_ again; the reference panel dangles
    // from here on.
    delete panel_;
    panel_ = nullptr;
    EXPECT_EQ(workstation.goZUR, nullptr);
    EXPECT_FALSE(host.system.x016_zur_enabled);
}

TEST_F(PanelSettings, RefusesWithoutAUsableRow)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool development_mode;
        QStringList told;
    };
    const auto settings_path = data_file("016\\free\\NastLirn.dbf");
    // The cases share one table and run in this order, each on top of what the one before left.
    // The fourth therefore restores f_id and ClientId, and the missing file comes last because
    // settings_table() would create an empty table in its place.
    const Case cases[] = {
        {"no client id",
         [&] {
             settings_table().update(1, {{"ClientId", ""}});
         },
         false,
         {"Nebyl nalezen soubor parametrů spojení"}},
        {"no row of the establishment, told to developers",
         [&] {
             settings_table().update(1, {{"f_id", 9}});
         },
         true,
         {"Provozovna není Ferok - NastLirn, 3"}},
        {"no row of the establishment",
         [&] {
             settings_table().update(1, {{"f_id", 9}});
         },
         false,
         {}},
        {"no certificate chosen",
         [&] {
             settings_table().update(1, {{"f_id", 3}, {"ClientId", "C1"}, {"Certificat", ""}});
         },
         true,
         {"Není vybrán certifikát"}},
        {"no settings table", [&] { remove_file(settings_path); }, false, {"Nebyl nalezen soubor parametrů spojení"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestUser here;
        Settings changed = workstation.settings;
        changed.development_mode = each.development_mode;
        // development_mode is part of the settings, so each case gets its own workstation over the
        // same host.
        Workstation other{host, changed, clock, desktop};
        each.arrange();

        EXPECT_EQ(zur_info::create(other), nullptr);
        EXPECT_EQ(other.goZUR, nullptr);
        EXPECT_EQ(here.box_texts(), each.told);
        EXPECT_THAT(host.screen.findChildren<zur_info*>(), IsEmpty());
    }
    // Of the five cases, only the one that finds its row but no certificate in it opens the
    // chooser.
    EXPECT_THAT(user.windows(), ElementsAre("frm_set_certifikat"));
}

TEST_F(PanelSettings, TestModeReplacesTheIdentityAndTakesTheTestService)
{
    // Flag value 2 turns test mode on. The blank ClientId and Certificat would stop a normal
    // mount; here the test values of settings() stand in for them.
    settings_table().update(1, {{"p_flags", 2}, {"Certificat", ""}, {"ClientId", ""}});

    const zur_info& panel = mount();

    EXPECT_TRUE(host.system.ZUR_TEST);
    EXPECT_EQ(panel.Parametry->OrgId, "99001");
    EXPECT_EQ(panel.Parametry->ClientId, "FFFF0000FFFF0000FFFF0000FFFF0000");
    EXPECT_EQ(panel.Parametry->p_korvel, "99001");
    EXPECT_EQ(panel.Parametry->Certificat, certificate_name) << "the chooser is not needed";
    EXPECT_EQ(panel.BID, "260");
    EXPECT_EQ(panel.endpoints.HTTPServer, workstation.settings.test_origin + "/zur/cdbservlet");
    EXPECT_EQ(panel.state_colour(), panel_colours::test_mode);
    EXPECT_THAT(user.windows(), IsEmpty());
}

TEST_F(PanelSettings, TakesTheHostsOwnBrandRecordAndAsksForItOnce)
{
    // The brand table exists but is empty, so the panel asks the host to load the record. Both
    // attempts fail, yet loads holds a single entry.
    host.system.oBrandSettings.emplace();
    EXPECT_EQ(zur_info::create(workstation), nullptr);
    EXPECT_EQ(zur_info::create(workstation), nullptr);
    EXPECT_THAT(host.system.loads, ElementsAre(std::pair<qint64, int>{3, brands::ferok}));
    EXPECT_TRUE(host.system.x016_nacteny_provozovny);

    // The panel keeps this very pointer and trims the fields in place. The inner SettingsRecord is
    // spelled out because make_shared cannot forward designated initialisers.
    const auto record = std::make_shared<SettingsRecord>(
        SettingsRecord{.f_id = 3, .OrgId = "30550 ", .ClientId = "C1", .Certificat = "Autocentrum "});
    (*host.system.oBrandSettings)[{3, brands::ferok}] = record;
    const zur_info& panel = mount();

    EXPECT_EQ(panel.Parametry, record);
    EXPECT_EQ(record->OrgId, "30550") << "the host sees the trimming";
    EXPECT_EQ(record->Certificat, "Autocentrum");
    EXPECT_EQ(panel.BID, "401");
}

TEST_F(PanelSettings, AnEstablishmentWithoutAnIdTakesTheFirstRow)
{
    host.system.f_id = 0;
    settings_table().update(1, {{"f_id", 8}});

    EXPECT_EQ(mount().Parametry->f_id, 8);
}

TEST_F(PanelSettings, InterfaceVersionTwoComesFromTheCompanyOrTheFlags)
{
    // The bit of value 1 decides: 1 and 3 contain it, 2 does not. FER01 needs no flag, while XFER
    // shows that the letters must not merely occur somewhere in the company code.
    const std::tuple<const char*, Value, bool> cases[] = {
        {"AC0815", 0, false}, {"AC0815", 1, true}, {"AC0815", 3, true},
        {"AC0815", 2, false}, {"FER01", 0, true},  {"XFER", 0, false},
    };
    zur_info& panel = mount();
    for (const auto& [company, flags, version2] : cases) {
        host.system.ckodfirmy = company;
        panel.Parametry->p_flags = flags.integer();
        EXPECT_EQ(panel._is_ibc2(), version2) << company << ' ' << flags.integer();
    }
}

TEST_F(PanelSettings, ATableWithoutFlagsSetsNoBit)
{
    // settings_table() would reopen the existing file with all its columns, so the file is made
    // anew without p_korvel, p_flags and npc. Mounting must still succeed, with the absent columns
    // read as empty or zero.
    remove_file(data_file("016\\free\\NastLirn.dbf"));
    const Table table =
        create_table_file(data_file("016\\free\\NastLirn.dbf"),
                          Layout{numeric("f_id", 5), text("OrgId", 10), text("ClientId", 32), text("Certificat", 60)});
    table.append({{"f_id", 3}, {"OrgId", "11111"}, {"ClientId", "C1"}, {"Certificat", certificate_name}});

    const zur_info& panel = mount();

    EXPECT_FALSE(host.system.ZUR_TEST);
    EXPECT_FALSE(panel._is_ibc2());
    EXPECT_EQ(panel.Parametry->p_korvel, "");
}

} // namespace
} // namespace zur
