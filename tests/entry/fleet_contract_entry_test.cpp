/*
 * Checks how a fleet contract chosen in the windows reaches the host. Asking the fleet panel
 * directly fills the panel's own `oZUR_FLEET_Smlouva`, while the entry procedure
 * `_get_fleet_smlouva` also hands the contract to the host's system object. A call that ends
 * without a choice leaves the host's earlier contract in place.
 */
#include "entry/zur.h"
#include "tests/fleet/fleet_fixture.h"
#include "tests/support/widgets.h"

namespace zur {
namespace {

/// A mirror of one contract with one model.
class FleetContractEntry : public FleetTest {
protected:
    // The panel is mounted before the mirror is filled. The list and the detail get the same head,
    // and the model is tied to it by `ContractId` 4101.
    FleetContractEntry()
    {
        mount();
        const Mirror tables = mirror();
        const Record head{{"ContractId", 4101}, {"Nr", "RS-2024-4101"}, {"State", "Platná"},
                          {"VersionId", 41010}, {"ConIC", "45274649"},  {"ConName", "Stavby Kolín a.s."}};
        tables.GFCDS.append(head);
        tables.GFCDD.append(head);
        tables.GFCDM.append({{"ContractId", 4101}, {"M_ID", 1}, {"M_ModelKey", "SM34D6"}, {"M_DR", 14500}});
    }

    // Looks at the host's copy, not the panel's; `nullopt` means that the host has been given no
    // contract.
    std::optional<qint64> chosen() const
    {
        const auto& contract = host.system.oZUR_FLEET_Smlouva;
        return contract ? std::optional{contract->gfcdd["ContractId"].integer()} : std::nullopt;
    }
};

TEST_F(FleetContractEntry, TheHostReachesTheFleetPanelThroughTheEntryHeader)
{
    ASSERT_EQ(fleet_panel(workstation), panel_);
    user.on("frm_test_getfleetdetail", [&](Window& window) { click(window, "cmdVybrat"); });
    fleet_panel(workstation)->get_fleet_smlouva(4101);
    ASSERT_TRUE(panel_->oZUR_FLEET_Smlouva);
    EXPECT_EQ(panel_->oZUR_FLEET_Smlouva->gfcdd["Nr"].trimmed(), "RS-2024-4101");
    // The host's own copy is the entry procedure's.
    EXPECT_FALSE(chosen());

    // The workstation has to notice that its panel is gone. `panel_` is cleared as well, so that
    // the fixture keeps no dangling pointer.
    delete panel_;
    panel_ = nullptr;
    EXPECT_EQ(fleet_panel(workstation), nullptr);
}

TEST_F(FleetContractEntry, HandsTheChosenContractToTheHostAndKeepsItWithoutAChoice)
{
    EXPECT_FALSE(chosen());
    user.on("frm_test_getfleetdetail", [&](Window& window) { click(window, "cmdVybrat"); });
    EXPECT_EQ(call_by_name(workstation, "_get_fleet_smlouva", {"4101"}), Value{true});
    EXPECT_EQ(chosen(), 4101);

    // A contract that the mirror lacks shows an empty detail; the list left with "Konec" chooses nothing either.
    EXPECT_EQ(call_by_name(workstation, "_get_fleet_smlouva", {"4999"}), Value{true});
    EXPECT_EQ(call_by_name(workstation, "_get_fleet_smlouva", {".F."}), Value{true});
    EXPECT_EQ(call_by_name(workstation, "_get_fleet_smlouva", {}), Value{true});
    // True was returned three times without a choice, and 4101 is still there.
    EXPECT_EQ(chosen(), 4101);
    // A number opens the detail, even the unknown 4999; `.F.` and a missing argument open the
    // list.
    EXPECT_EQ(user.windows(), (QStringList{"frm_test_getfleetdetail", "frm_test_getfleetdetail",
                                           "frm_test_getfleetseznam", "frm_test_getfleetseznam"}));

    // Chosen in the list's detail, it replaces the one before.
    host.system.oZUR_FLEET_Smlouva.reset();
    user.on("frm_test_getfleetseznam", [&](Window& window) { click(window, "cmdDetail"); });
    user.on("frm_test_getfleetdetail", [&](Window& window) { click(window, "cmdVybrat"); });
    // Id 0 asks for the list, just as `.F.` does.
    EXPECT_TRUE(_get_fleet_smlouva(workstation, 0));
    EXPECT_EQ(chosen(), 4101);
    EXPECT_TRUE(user.unmet().empty()) << user.unmet().join(", ").toStdString();
}

} // namespace
} // namespace zur
