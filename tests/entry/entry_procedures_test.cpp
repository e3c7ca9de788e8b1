/*
 * Drives the entry procedures in two ways: through `call_by_name`, where the host's written
 * arguments become typed values first, and directly with a `HostVariable`, where the window stays
 * with the caller. The tests script the user's answer to a window before the call that opens it,
 * then compare what the windows received and what was returned. The table at the end fixes how
 * written arguments are read, and that reading decides whether a procedure sees a number, a text
 * or a logical value.
 */
#include "console/console_window.h"
#include "customer/import_window.h"
#include "customer/popup_window.h"
#include "entry/zur.h"
#include "queries/viewers/configuration_search.h"
#include "standin/service/samples.h"
#include "tests/panel/panel_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

namespace samples = standin::samples;

class EntryProcedures : public PanelTest {
protected:
    /// Mounts the host panel, so that every window could open.
    void mount()
    {
        // `ASSERT_TRUE` returns from the function it stands in, so a failed start leaves before
        // `panel_` is assigned.
        ASSERT_TRUE(start(workstation));
        panel_ = host_panel(workstation);
    }
};

TEST_F(EntryProcedures, AnswerTheProbeAndOpenNothingForArgumentsOfTheWrongKind)
{
    mount();
    // Taken after mounting, so that a window opened by the start itself does not count below.
    const QStringList before = user.windows();
    // The visible windows answer the probe with true, the two procedures that fill a variable with
    // false. For these two the text need only begin with "test" in some letter case, as "Testovat"
    // shows.
    const std::tuple<const char*, QStringList, Value> calls[] = {
        {"vytvor_frm_cdbcar", {"TEST"}, true},
        {"vytvor_frm_cdbcar", {"TESTTMBJJ7NE8L012", "5"}, true}, // a VIN that begins so is the probe
        {"vytvor_frm_cdbcar", {"7", "5"}, true},                 // a VIN that is no text
        {"vytvor_frm_zur", {"TEST"}, true},
        {"vytvor_frm_cdbcust", {"TEST"}, true},
        {"vytvor_frm_cdbcust", {"\"700101\"", "3"}, true}, // a ZUR id that is no number
        {"_get_fleet_smlouva", {"TEST"}, true},
        {"_get_fleet_smlouva", {"smlouva"}, true}, // neither a number nor false
        {"vytvor_frm_cdbgetconfig", {"TEST"}, false},
        {"vytvor_frm_cdbgetconfig", {"test"}, false},
        {"vytvor_frm_cdbgetconfig", {"Testovat"}, false},
        {"vytvor_frm_zur_get_z_id", {"TEST"}, false},
        {"vytvor_frm_zur_get_z_id", {"tEST"}, false},
    };
    for (const auto& [name, arguments, answer] : calls)
        EXPECT_EQ(call_by_name(workstation, name, arguments), answer)
            << name << " " << arguments.join(',').toStdString();
    EXPECT_EQ(user.windows(), before);
}

TEST_F(EntryProcedures, OpenTheirWindowsOnTheHostsArguments)
{
    mount();
    QStringList seen;
    // The casts are to references: a window of another class under this name would throw instead
    // of giving wrong values.
    user.on("_insertupdatecar", [&](Window& window) {
        seen << QString{"car %1 %2"}
                    .arg(dynamic_cast<_insertupdatecar&>(window).VIN)
                    .arg(dynamic_cast<_insertupdatecar&>(window).V_ID);
        window.way_out()->click();
    });
    user.on("frm_zur_cust", [&](Window& window) {
        const auto& shown = dynamic_cast<frm_zur_cust&>(window);
        seen << QString{"customer %1 %2"}.arg(shown.CustId).arg(shown.Z_ID);
        window.way_out()->click();
    });
    const auto console = [&](Window& window) {
        const auto& shown = dynamic_cast<frm_all_zur&>(window);
        seen << QString{"console '%1' %2"}.arg(shown.VIN).arg(shown.Z_ID);
        window.way_out()->click();
    };
    // One registration answers one opening. Two calls below open the console, so there are two;
    // one left over would show up in `unmet()`.
    user.on("frm_all_zur", console);
    user.on("frm_all_zur", console);

    const QString vin = samples::persons_car.vin;
    // A second argument that is no number does not stop the car window: "x" arrives as `V_ID` 0.
    EXPECT_EQ(call_by_name(workstation, "vytvor_frm_cdbcar", {vin, "x"}), Value{true});
    EXPECT_EQ(call_by_name(workstation, "vytvor_frm_cdbcust", {"700101", "3"}), Value{true});
    // Only the probes of the variable procedures ignore letter case.
    EXPECT_EQ(call_by_name(workstation, "vytvor_frm_zur", {"test", "4711"}), Value{true});
    // Without arguments the console still opens, with an empty VIN and `Z_ID` 0.
    EXPECT_EQ(call_by_name(workstation, "vytvor_frm_zur", {}), Value{true});

    EXPECT_THAT(seen, ElementsAre("car " + vin + " 0", "customer 700101 3", "console 'test' 4711", "console '' 0"));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(EntryProcedures, LeaveTheHiddenWindowInTheHostsVariable)
{
    // Without a panel the configuration search refuses, and the variable holds nothing afterwards.
    HostVariable<frm_getconfigorcommissionset> configuration{"před", nullptr};
    // The return value is true even for a refusal, so it tells the host nothing about the window.
    // The variable does: its old text "před" has to be gone.
    EXPECT_TRUE(vytvor_frm_cdbgetconfig(workstation, configuration));
    EXPECT_TRUE(configuration.value.is_nothing());
    EXPECT_FALSE(configuration.window);

    mount();
    // "Konec" hides the search; the host reads an empty id.
    EXPECT_TRUE(vytvor_frm_cdbgetconfig(workstation, configuration));
    ASSERT_TRUE(configuration.window);
    EXPECT_TRUE(configuration.window->isHidden());
    EXPECT_EQ(configuration.window->IDConfiguration, "");
    // By name there is no variable to hand over, so the call returns the id itself, here the empty
    // text and not true.
    EXPECT_EQ(call_by_name(workstation, "vytvor_frm_cdbgetconfig", {}), Value{""});

    // A text is the ZUR customer, shown without a search and only to be looked at.
    HostVariable<_insert_customer_from_zur> customer{" 700101", nullptr};
    // It is the kind of the value that counts, and its leading space does no harm: " 700101"
    // becomes customer 700101.
    EXPECT_TRUE(vytvor_frm_zur_get_z_id(workstation, customer));
    ASSERT_TRUE(customer.window);
    EXPECT_TRUE(customer.window->isHidden());
    EXPECT_EQ(customer.window->ZUR_CustID, 700101);
    EXPECT_TRUE(customer.window->View_Only);
    // Anything else lets the user search.
    HostVariable<_insert_customer_from_zur> search{700101, nullptr};
    // The same digits as a number are no customer: the window starts with id 0 and can be edited.
    EXPECT_TRUE(vytvor_frm_zur_get_z_id(workstation, search));
    ASSERT_TRUE(search.window);
    EXPECT_EQ(search.window->ZUR_CustID, 0);
    EXPECT_FALSE(search.window->View_Only);
    // The inner quotes keep the argument a text. Bare digits would be read as a number and would
    // start the search instead.
    EXPECT_TRUE(call_by_name(workstation, "vytvor_frm_zur_get_z_id", {"\"700101\""}).is_number());
}

// Blank text is no value, whole numbers may carry a minus, and `.F.` and `.t.` are logical in
// either letter case. Everything else in the table stays a text: quotes are taken off, "4.5" is
// not turned into a number, and the spaces of " TEST " are kept.
TEST(HostValues, ReadAsTheHostWritesThem)
{
    const std::pair<const char*, Value> values[] = {
        {"", Value{}},  {" ", Value{}},       {"42", 42},         {"-7", -7},
        {".F.", false}, {".t.", true},        {"TMB12", "TMB12"}, {"\"700101\"", "700101"},
        {"4.5", "4.5"}, {" TEST ", " TEST "},
    };
    for (const auto& [written, value] : values)
        EXPECT_EQ(host_value(written), value) << written;
}

} // namespace
} // namespace zur
