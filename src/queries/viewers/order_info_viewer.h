#pragma once

#include "platform/ui/window.h"
#include "queries/viewers/building_blocks.h"

namespace zur {

/// Whether a service contract is still in force after `today`, and so is marked.
bool contract_runs_on(Date DateTo, Date today);

/// "GetCarOrderInfoSet": one service contract of a car, the current row of `x_GetCarOrdInfSet` in the opener's
/// tables. A contract that runs beyond today shows its end white on red.
class frm_getcarorderinfoset final : public Window {
public:
    frm_getcarorderinfoset(Workstation& workstation, const Workspace& tables);

    /// Decided once, when the window is made.
    bool marked() const { return marked_; }

private:
    bool marked_ = false;
};

} // namespace zur
