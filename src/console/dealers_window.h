#pragma once

// The download of the maker's dealer directory into the host's dealer tables 016\Free\Dealer_S.dbf (the
// organisations) and Dealer_A.dbf (their addresses), which the host reads.

#include "console/reference_window.h"
#include "platform/ui/grid.h"

namespace zur {

/// "GetDealers": downloads the directory by itself a second after it has appeared, and again at "Odeslat dotaz", and
/// shows the dealers with the addresses of the current one.
class frm_free_dealers final : public ReferenceWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_free_dealers> create(Workstation& workstation);

    /// Asks ZUR, and replaces both tables from the reply when it holds organisations and no error. Both are opened
    /// exclusively first: when one that exists will not open, neither is replaced, since the addresses refer to the
    /// dealers by their position.
    void download();

private:
    explicit frm_free_dealers(Workstation& workstation);

    Grid dealers_;
    Grid addresses_;
};

/// What the console's button "Seznam dealerů" runs: the window, modally, and then today's date in the update record,
/// also when the window would not open.
void download_dealers(Workstation& workstation);

} // namespace zur
