/*
 * Checks the openers that give the program its own opening of a host table, under an alias of its
 * own, and UsedCursor, which closes the tables listed in it. An opener finds the file below
 * cfn_dataroot and returns a handle, and the opening ends with that handle. It reports a failure
 * only by an empty result, with the selected area and the other openings left as they were.
 */
#include "helpers/table_openers.h"
#include "helpers/used_cursor.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "tests/helpers/test_host.h"

namespace zur {
namespace {

using namespace fields;
using testing::ElementsAre;
using testing::IsEmpty;

/// The host's vehicle register on disk, spelt in another case than the host writes it, with three cars.
struct HostTables : WithHost {
    HostTables()
    {
        const Table cars =
            create_table_file(file("VOZIDLA/vozid_ev.DBF"), {integer("V_ID"), text("V_VIN", 17), text("V_KEY", 20)});
        // Fifteen characters and the two digits of the id fill the 17 of V_VIN; id 13 is row 3.
        for (const int id : {11, 12, 13})
            cars.append({{"V_ID", id}, {"V_VIN", "TMBJB46Y0A12345" + QString::number(id)}});
        create_table_file(file("Zakaznik/zakaz_ts.dbf"), {integer("zs_id"), text("zs_spoj", 40)});
    }
};

TEST_F(HostTables, AnOpenerOpensASecondTimeAndDisturbsNoOtherOpening)
{
    const OpenTable own = workspace.open(host.system.cfn_dataroot + "\\Vozidla\\Vozid_EV.dbf", "Vozid_EV");
    own.go(2);
    const Table results = workspace.create("x_GetCarSet", {text("VIN", 17)});
    workspace.select("x_GetCarSet");

    // The root is tried with and without its closing backslash. The handle of the first turn is
    // gone by the second, so VozidXX can be opened again in area 3.
    for (const QString& root : {host.system.cfn_dataroot, host.system.cfn_dataroot + '\\'}) {
        host.system.cfn_dataroot = root;
        const std::optional<OpenTable> cars = usevozidla(workspace, host.system);
        ASSERT_TRUE(cars);
        EXPECT_EQ(cars->path(), own.path());
        EXPECT_EQ(workspace.area_of("VozidXX"), 3);
        EXPECT_EQ(cars->recno(), 1);
        ASSERT_TRUE(cars->seek("V_VIN", "TMBJB46Y0A1234513"));
        cars->update({{"V_KEY", "ZUR-13"}});
    }
    EXPECT_FALSE(workspace.is_open("VozidXX"));
    EXPECT_EQ(own.recno(), 2);
    // The update goes to the file both openings share, so own sees it in row 3 without leaving row
    // 2.
    EXPECT_EQ(own.row(3)["V_KEY"], "ZUR-13");
    EXPECT_EQ(workspace.selected_alias(), "x_GetCarSet");
    EXPECT_THAT(user.boxes(), IsEmpty());
}

TEST_F(HostTables, AnOpenerThatCannotOpenSaysNothingAndLeavesNothing)
{
    workspace.create("x_InsUpdCus", {integer("CustId")});
    const auto fails_quietly = [&](const char* why, const std::optional<OpenTable>& opened, const QString& alias) {
        SCOPED_TRACE(why);
        EXPECT_FALSE(opened);
        EXPECT_THAT(workspace.aliases(), ElementsAre("x_InsUpdCus"));
        EXPECT_EQ(workspace.selected_alias(), "x_InsUpdCus");
        EXPECT_FALSE(workspace.is_open(alias));
    };

    // Comes before the damaged file is written below, since useadresa opens the same file in both
    // cases.
    fails_quietly("missing", useadresa(workspace, host.system), "AdresaXX");
    {
        const Table held = open_table(file("Zakaznik/zakaz_ts.dbf"), {.sharing = Sharing::exclusive});
        fails_quietly("held exclusively", usezakazts(workspace, host.system), "ZAKTS_XX");
    }
    write_file(file("Zakaznik/zakadr_d.dbf"), "not a table");
    fails_quietly("damaged", useadresa(workspace, host.system), "AdresaXX");

    EXPECT_THAT(user.boxes(), IsEmpty());
    EXPECT_THAT(host.errors.handled, IsEmpty());
}

TEST_F(HostTables, OnlyTheAssignWindowTakesAnOpeningUnderTheAlias)
{
    const std::optional<OpenTable> first = usevozidla(workspace, host.system);
    ASSERT_TRUE(first);
    first->go(3);
    workspace.create("x_AssignCar", {integer("CarId")});
    workspace.select("x_AssignCar");

    EXPECT_FALSE(usevozidla(workspace, host.system));
    EXPECT_TRUE(workspace.is_open("VozidXX"));
    EXPECT_EQ(workspace.selected_alias(), "x_AssignCar");

    // Taking gives the opening that is already there: still on row 3 and with no second alias, but
    // VozidXX becomes the selected one. Without it the open is refused.
    const std::optional<OpenTable> taken = usevozidla(workspace, host.system, AliasInUse::taken);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, *first);
    EXPECT_EQ(taken->recno(), 3);
    EXPECT_EQ(workspace.selected_alias(), "VozidXX");
    EXPECT_THAT(workspace.aliases(), ElementsAre("VozidXX", "x_AssignCar"));
}

TEST_F(HostTables, ClosdataallClosesOnlyWhatIsListed)
{
    const OpenTable own = workspace.open(file("Vozidla/Vozid_EV.dbf"), "Vozid_EV");
    workspace.create("x_GetCarSet", {text("VIN", 17)});
    {
        UsedCursor nothing_listed{workspace};
        nothing_listed.closdataall();
    }
    UsedCursor used{workspace};
    // Names are compared without case, so the last one is a duplicate. x_WarningSet is not open,
    // and closing passes over it.
    used.add(QStringList{"x_GetCarSet", "x_WarningSet", "X_GETCARSET"});
    workspace.create("x_CarWarningSet", {integer("Number")});

    used.closdataall();
    EXPECT_THAT(workspace.aliases(), ElementsAre("Vozid_EV", "x_CarWarningSet"));
    // The list outlives the closing, so a second call finds the same names and nothing to close.
    used.closdataall();
    EXPECT_THAT(workspace.aliases(), ElementsAre("Vozid_EV", "x_CarWarningSet"));
    EXPECT_THAT(used.names(), ElementsAre("x_GetCarSet", "x_WarningSet"));
}

} // namespace
} // namespace zur
