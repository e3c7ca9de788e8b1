#pragma once

#include "platform/ui/window.h"
#include "queries/viewers/building_blocks.h"

namespace zur {

/// "GetPacketCatalogItem": the groups of a service-packet catalogue reply, and the items of the group chosen among
/// them, from `x_PacketCatalogSet` and `x_PacketCatalogItem` in the opener's tables.
class frm_free_getcarservicepacketcatalogset final : public Window {
public:
    /// Null unless `x_PacketCatalogSet` is open.
    static std::unique_ptr<frm_free_getcarservicepacketcatalogset> create(Workstation& workstation,
                                                                          const Workspace& tables);

    Grid grdPakets;
    Grid grdItems;

private:
    frm_free_getcarservicepacketcatalogset(Workstation& workstation, const Workspace& tables);
};

} // namespace zur
