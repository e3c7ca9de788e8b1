/*
 * Follows calls by name from the host to their effects: rows in the queue, pages of the console,
 * or an error. A panel has to be mounted with `start` first; before that a hook is accepted and
 * does nothing. The wrong name, kind or number of arguments throws and leaves the queue as it was.
 */
#include "console/console_window.h"
#include "entry/zur.h"
#include "platform/tables/row_document.h"
#include "tests/panel/panel_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Entry : public PanelTest {};

TEST_F(Entry, StartsTheComponentAndPassesTheHostsArgumentsOn)
{
    EXPECT_FALSE(host_panel(workstation));
    // Returns without an error although nothing is mounted, so the host need not know whether the
    // component runs.
    call_by_name(workstation, "_after_edit_car", {"11"});
    EXPECT_TRUE(queue().empty()) << "no panel, nothing queued";

    ASSERT_TRUE(start(workstation));
    panel_ = host_panel(workstation);
    ASSERT_TRUE(panel_);

    // Names are found in any letter case. The car's id goes into the row's own `V_ID`, the other
    // arguments into the document in `AddParam`; the seventh one is not given and reads as empty
    // text.
    call_by_name(workstation, "_AFTER_CHANGE_LOCATION", {"12", "TMBJJ7NE8L0123456", "7001", "260", "SVK", "30550"});
    const std::optional<Record> payload = read_row_document(queue().row(1)["AddParam"].text());
    ASSERT_TRUE(payload);
    EXPECT_EQ(queue().row(1)["V_ID"].integer(), 12);
    EXPECT_EQ((*payload)["vin"].text(), "TMBJJ7NE8L0123456");
    EXPECT_EQ((*payload)["carid"].text(), "7001");
    EXPECT_EQ((*payload)["bidnew"].text(), "260");
    EXPECT_EQ((*payload)["countrynew"].text(), "SVK");
    EXPECT_EQ((*payload)["OrgIdNew"].text(), "30550");
    EXPECT_EQ((*payload)["actionid"].text(), "") << "left out";

    // Id 0 queues nothing, so the count stays at the one row from above.
    call_by_name(workstation, "_after_edit_car", {""});
    EXPECT_EQ(queue().count(), 1) << "an empty id is 0";

    // Pairs a call with a part of its error message. "12a" shows that leading digits do not make a
    // number.
    const std::pair<std::pair<QString, QStringList>, const char*> misuses[] = {
        {{"_after_wash_car", {}}, "No such call"},
        {{"_after_edit_car", {"12a"}}, "wants a whole number"},
        {{"_after_edit_car", {"1", "2"}}, "at most 1"},
        {{"_after_change_location", {"1", "2", "3", "4", "5", "6", "7", "8"}}, "at most 7"},
        {{"_refresh", {"1"}}, "at most 0"},
    };
    for (const auto& [call, complaint] : misuses) {
        // Captured by name, as clang before 16 cannot capture a structured binding.
        const auto error = guarded([&, &call = call] { call_by_name(workstation, call.first, call.second); });
        ASSERT_TRUE(error) << call.first.toStdString();
        EXPECT_THAT(error->what(), HasSubstr(complaint));
    }
    // The refused calls added no row.
    EXPECT_EQ(queue().count(), 1);
}

TEST_F(Entry, TheReminderThePanelsPictureAndTheHostOpenTheConsole)
{
    // A record without digits counts as 0, and is stale.
    make_folder(system_file("106\\ZUR"));
    // Has to exist before `start`, because the reminder opens the first console while the panel is
    // being mounted.
    write_file(system_file("106\\ZUR\\ZUR_UPG.LOG"), "nikdy");
    QStringList opened;
    const auto note = [&](Window& shown) {
        // Leaves the window even when the cast below throws, so the console is not left open.
        const auto leave = qScopeGuard([&] { shown.way_out()->click(); });
        const auto& console = dynamic_cast<const frm_all_zur&>(shown);
        // `currentIndex` counts from 0, so index 1 is noted as "page 2".
        opened << QString{"page %1 '%2' %3"}
                      .arg(console.findChild<QTabWidget*>("Pageframe1")->currentIndex() + 1)
                      .arg(console.VIN)
                      .arg(console.Z_ID);
    };
    // Three openings are expected: the reminder, the picture and the last call. The probe "TEST"
    // opens none.
    for (int times = 0; times < 3; ++times)
        user.on("frm_all_zur", note);

    ASSERT_TRUE(start(workstation));
    host_panel(workstation)->Image1_Click();
    call_by_name(workstation, "vytvor_frm_zur", {"TEST"});
    call_by_name(workstation, "vytvor_frm_zur", {" TMBJJ7NE8L0123456 ", "4711"});

    // The reminder leads to page 2, the others to page 1. The VIN keeps the spaces around it.
    EXPECT_THAT(opened, ElementsAre("page 2 '' 0", "page 1 '' 0", "page 1 ' TMBJJ7NE8L0123456 ' 4711"));
    EXPECT_THAT(user.box_texts(), testing::Contains("Je třeba provést aktualizaci číselníků vozidel a dealerů\nBudete "
                                                    "nastaveni na formulář a postupně klikněte na všechna tlačítka"));
    EXPECT_THAT(user.unmet(), testing::IsEmpty());
}

TEST_F(Entry, PassesABusinessCasesNumberAndTheModulesFolderOn)
{
    ASSERT_TRUE(start(workstation));
    panel_ = host_panel(workstation);
    ASSERT_TRUE(panel_);
    // Selects interface version 2. With 0 the first two rows would carry IB3 and DB0 instead of
    // I23 and D20.
    panel_->Parametry->p_flags = 1;

    call_by_name(workstation, "_after_close_order", {" Z7 "});
    call_by_name(workstation, "_after_delete_newcar", {"2301"});
    // The second argument is the module's folder; the row gets it with a closing backslash.
    call_by_name(workstation, "_after_close_rent_car", {"F_315", "C:\\Remintar\\data"});
    ASSERT_EQ(queue().count(), 3);
    EXPECT_EQ(queue().row(1)["Sluzba"].text(), "I23");
    EXPECT_EQ(queue().row(1)["CZAK"].text(), "Z7");
    EXPECT_EQ(queue().row(2)["Sluzba"].text(), "D20");
    // A new car's number gets the prefix "I_", so 2301 becomes "I_2301", while an order's number
    // goes in without one.
    EXPECT_EQ(queue().row(2)["CZAK"].text(), "I_2301");
    EXPECT_EQ(queue().row(3)["Sluzba"].text(), "I13");
    EXPECT_EQ(queue().row(3)["cesta_dat"].text(), "C:\\Remintar\\data\\");

    const auto error = guarded([&] { call_by_name(workstation, "_after_close_used_car", {"1", "2", "3"}); });
    ASSERT_TRUE(error);
    EXPECT_THAT(error->what(), HasSubstr("at most 2"));
}

} // namespace
} // namespace zur
