/*
 * Opens tables under aliases in the numbered work areas of a workspace and checks when an alias
 * ends. An OpenTable closes its alias when it goes out of scope, unless it is released, while a
 * table once obtained stays usable after its alias has gone. Aliases are matched in any case.
 */
#include "platform/tables/workspace.h"
#include "tests/platform/tables/fixtures.h"

namespace zur {
namespace {

class WorkspaceTest : public WithTableFile {
protected:
    WorkspaceTest()
    {
        const Table table = create_table_file(path, {integer("Id"), text("Name", 10)});
        table.append({{"Id", 1}, {"Name", "první"}});
        table.append({{"Id", 2}, {"Name", "druhý"}});
        // Deleting the first row makes row 2 the first visible one, so the pointer shows whether
        // deleted rows are hidden.
        table.remove(1);
    }

    Workspace workspace;
};

TEST_F(WorkspaceTest, AliasesLiveInNumberedWorkAreas)
{
    OpenTable cars = workspace.open(path, "Cars");
    const Table memory = workspace.create("c_ZUR", {integer("Id")});
    EXPECT_EQ(workspace.area_of("CARS"), 1);
    EXPECT_EQ(workspace.area_of("C_zur"), 2);
    EXPECT_TRUE(workspace.select("cars"));
    EXPECT_EQ(workspace.selected_alias(), "Cars");
    EXPECT_EQ(workspace.table("cArS"), cars);

    {
        // Another case and a backslash in the path still lead to the same file. Area 7 is asked
        // for, which leaves 3 as the lowest free one.
        const OpenTable again = workspace.open(folder.filePath("FREE\\cars.DBF"), "Again", {.area = 7});
        EXPECT_EQ(workspace.area_of("again"), 7);
        EXPECT_EQ(workspace.lowest_free_area(), 3);
        again.go_bottom();
        EXPECT_EQ(cars.recno(), 2) << "each opening has its own pointer";
        // Declared after "again", this guard is destroyed before it: the selection returns to Cars
        // first, and then the alias Again is closed.
        const auto selection = workspace.keep_selection();
        workspace.select("Again");
    }
    EXPECT_FALSE(workspace.is_open("Again"));
    EXPECT_EQ(workspace.selected_alias(), "Cars");

    EXPECT_EQ(error_of([&] { (void)workspace.open(path, "CARS"); }), errors::alias_in_use);
    EXPECT_EQ(error_of([&] { (void)workspace.open(folder.filePath("FREE/CARS.DBF"), "Other", {.again = false}); }),
              errors::file_in_use);
    EXPECT_EQ(error_of([&] { (void)workspace.open(folder.filePath("Free/None.dbf"), "None"); }),
              errors::file_not_found);
    EXPECT_EQ(error_of([&] { workspace.table("None"); }), errors::no_such_alias);

    // Opening into a work area closes what it holds.
    const OpenTable replacement = workspace.open(path, "Replacement", {.area = 2});
    EXPECT_FALSE(workspace.is_open("c_ZUR"));
    EXPECT_THAT(workspace.aliases(), ElementsAre("Cars", "Replacement"));
    EXPECT_EQ(memory.count(), 0) << "whoever holds a table keeps it";
}

TEST_F(WorkspaceTest, DeletedRowsAreHiddenUntilTheWorkspaceShowsThem)
{
    const OpenTable hidden = workspace.open(path, "Hidden");
    EXPECT_EQ(hidden.recno(), 2);
    EXPECT_EQ(hidden.visible_count(), 1);

    // The setting reaches tables that are already open as well as those opened later, whose
    // pointer then starts on the deleted row 1.
    workspace.show_deleted();
    EXPECT_EQ(hidden.visible_count(), 2);
    const OpenTable shown = workspace.open(path, "Shown");
    EXPECT_EQ(shown.recno(), 1);

    Workspace own; // a private workspace keeps its own settings
    EXPECT_EQ(own.open(path, "Hidden").visible_count(), 1);
}

TEST_F(WorkspaceTest, AnOpenTableClosesItsAliasUnlessReleased)
{
    {
        const OpenTable cars = workspace.open(path, "Cars");
    }
    EXPECT_FALSE(workspace.is_open("Cars"));

    // release() hands over the table and leaves the alias open, so it has to be closed by name.
    // The table can still be read afterwards.
    Table kept = workspace.open(path, "Cars").release();
    EXPECT_TRUE(workspace.is_open("Cars"));
    workspace.close("CARS");
    EXPECT_EQ(kept["Name"], "druhý");
    EXPECT_TRUE(workspace.aliases().isEmpty());
}

} // namespace
} // namespace zur
