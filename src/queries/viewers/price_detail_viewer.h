#pragma once

#include "platform/ui/window.h"
#include "queries/viewers/building_blocks.h"

namespace zur {

/// "GetCarPriceDetail": the prices of one car with their totals, its packets, and the customers, warnings and errors
/// that came with them, from the five tables of a price-detail reply in the opener's tables. It sends nothing and
/// closes no table; "Konec" is the only way out.
class frm_getcarpricedetail final : public Window {
public:
    frm_getcarpricedetail(Workstation& workstation, const Workspace& tables);

    const PricePages& price() const { return pages_; }

private:
    PricePages pages_;
};

} // namespace zur
