#pragma once

#include "platform/ui/window.h"
#include "queries/viewers/building_blocks.h"

namespace zur {

/// "GetCarDetail": the ZUR master data of one car, the current row of `x_GetCarDetail` in the opener's tables. It
/// sends nothing and closes no table; "Konec" hides it and the opener lets it go.
class frm_getcardetail final : public Window {
public:
    frm_getcardetail(Workstation& workstation, const Workspace& tables);
};

} // namespace zur
