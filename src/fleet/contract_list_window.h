#pragma once

// The list of the fleet contracts in the local mirror: the user finds one by its number, refreshes the mirror from
// ZUR, and chooses a contract in its detail window.

#include "fleet/contract_detail_window.h"
#include "fleet/contract_mirror.h"

class QLineEdit;

namespace zur {

/// Whether the contract number `Nr` holds what the user typed, blanks around it aside and letter case ignored. An
/// empty search holds nothing.
bool number_matches(const QString& Nr, const QString& typed);

/// `frm_test_getfleetseznam`: the contract list over `GFCDS`, which it opens in the caller's workspace for as long as
/// it lives. Shown modally, it returns when "Konec" hides it or when a contract has been chosen in the detail window;
/// the caller then reads `oSmlouva`.
class frm_test_getfleetseznam final : public Window {
public:
    /// Null without the fleet panel (the host panel does not stand in for it), or when a mirror table cannot be opened
    /// in the host's workspace, also when its name is taken there.
    static std::unique_ptr<frm_test_getfleetseznam> create(Workstation& workstation);
    ~frm_test_getfleetseznam() override;

    /// The contract chosen in the detail window; nothing otherwise.
    std::optional<FleetContract> oSmlouva;

    /// "Aktualizace": refreshes the mirror from ZUR.
    void refresh_mirror();
    /// "Detail": the current contract in the detail window, where it can be chosen.
    void detail();
    /// What the user typed into the search box.
    void search(const QString& typed);
    /// The erase button: empties the search text and no more.
    void erase();

    /// Who the refresh asks as, copied from the fleet panel.
    const MirrorAsking& asking() const { return asking_; }

private:
    frm_test_getfleetseznam(Workstation& workstation, MirrorAsking asking);

    bool open_tables();
    Table contracts() const { return mirror_->GFCDS; }
    /// Moves the list to a row and gives it the focus.
    void to_list(const std::function<void(const Table&)>& move);

    Workstation& workstation_;
    MirrorAsking asking_;
    zur::UsedCursor UsedCursor;
    std::vector<OpenTable> open_;
    std::optional<Mirror> mirror_;
    Grid grdContracts_;
    QLineEdit* txtSearch_ = nullptr;
    QColor search_colour_;
    bool erasable_ = false;
    bool list_shown_ = true;
};

/// The contract choice of the fleet panel and of the host's entry procedure: the detail window for a contract id, the
/// list window for none (0). Nothing when the window cannot be made, or when the user chose nothing.
std::optional<FleetContract> choose_fleet_contract(Workstation& workstation, qint64 contract);

} // namespace zur
