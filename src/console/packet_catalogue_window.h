#pragma once

// The local copy of ZUR's service-packet catalogue: the groups in 016\Free\ZUR_PCV.dbf, with the brand, code, time
// stamp and version of each, and their items in ZUR_PCI.dbf. The update asks ZUR for the versions of all groups and
// downloads only those that are new or changed.

#include "console/reference_window.h"
#include "platform/ui/grid.h"

namespace zur {

/// "GetCarServicePacketCatalogVersionsSet": shows the local groups beside ZUR's versions, runs the update by itself a
/// second after it has appeared and again at "Odeslat", and shows one group as ZUR holds it at "Info".
class frm_free_getcarservicepacketcatalogversionsset final : public ReferenceWindow {
public:
    /// Null without the host panel, or when either local table will not open.
    static std::unique_ptr<frm_free_getcarservicepacketcatalogversionsset> create(Workstation& workstation);

    /// Compares the versions and downloads every group flagged in the work table. A group stays flagged when its
    /// download failed, or when neither its time stamp nor its version has come into step.
    void update();
    /// How a group's download ended: `stop` when a merged group had no row in the work table, after which the update
    /// downloads no further group.
    enum class Merge { merged, not_merged, stop };
    /// Downloads the group and merges it into both local tables and the work table; nothing for a blank code. Only a
    /// reply of this call without an error is merged.
    Merge paketsetcode(const QString& code);
    /// Shows the group of the grid's current row, as ZUR holds it.
    void info();

    /// The work table `c_ZUR_PCV`: the local groups with ZUR's time stamp `ZUR_TimSta` and version `ZUR_Ver`, and
    /// `Upg` "U" for a changed group and "N" for a new one.
    Table work() const { return work_; }

private:
    frm_free_getcarservicepacketcatalogversionsset(Workstation& workstation, Table groups, Table items);

    /// Merges a group of this call's reply into the local tables and the work table. False when the work table has no
    /// row of it.
    bool merge(const TableRow& group, const QString& code);

    Table groups_;
    Table items_;
    Table work_;
    bool info_enabled_ = false;
    Grid grid_;
};

/// What the console's button "Skupiny paketů" runs: the window, modally, and then today's date in the update record,
/// also when the window would not open.
void update_packet_catalogue(Workstation& workstation);

} // namespace zur
