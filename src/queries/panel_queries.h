#pragma once

// The eight read-only queries that each panel offers the host. Both panels forward to these functions with their
// own connection and their own query state; nothing inside the component calls them.
//
//     panel_queries::get_car_det(workstation, panel, state, vin);

#include "helpers/used_cursor.h"
#include "queries/requests.h"
#include "transport/ask.h"

namespace zur {

/// Which result tables a query puts on their first rows.
enum class Positioning {
    /// Those listed with the operation, but only while its main result table is open.
    with_main_table,
    /// Each listed table that is open.
    each_open,
};

/// What a panel keeps of its queries.
struct PanelQueries {
    explicit PanelQueries(Workspace& workspace) : used_tables{workspace} {}

    /// The result pair of the last query.
    QString rcval;
    QString rcmsg;
    /// The refusals of `get_car_service_packet_set`, which later queries do not clear.
    int ErrorCode = 0;
    QString ErrorMessage;
    /// `UsedCursor`: the result tables the panel closes with `close_usedcursor` and when it goes.
    UsedCursor used_tables;
    /// When false, the tables of a query stay the caller's.
    bool Close_Cursor = true;
    /// The host panel's queries wait for the main table; the fleet panel's put each open one on its first row.
    Positioning positioning = Positioning::with_main_table;
};

/// Each sends its query with the panel's identity to the endpoints the transport takes from the panels, and puts the
/// result tables of its operation on their first rows as the state's `positioning` says. The table there may be one
/// that an earlier call left when this reply made none.
namespace panel_queries {

bool get_car_det(Workstation& workstation, const Connection& panel, PanelQueries& state, const QString& vin);
bool get_car_set(Workstation& workstation, const Connection& panel, PanelQueries& state, const QString& vin);
/// For the panel's own brand id and country.
bool get_cars_on_road(Workstation& workstation, const Connection& panel, PanelQueries& state);
/// An empty VIN sends nothing and leaves the result pair as it was.
bool get_car_price_detail(Workstation& workstation, const Connection& panel, PanelQueries& state, const QString& vin);
/// Without criteria: `ErrorCode` -99 and false, nothing sent.
bool get_car_service_packet_set(Workstation& workstation, const Connection& panel, PanelQueries& state,
                                const std::optional<PacketCriteria>& criteria);
bool get_config_or_commission_detail(Workstation& workstation, const Connection& panel, PanelQueries& state,
                                     const QString& configuration);
bool get_car_description_set(Workstation& workstation, const Connection& panel, PanelQueries& state,
                             const QString& configuration);
/// The VIN is sent whatever its length; the viewer shows the contracts only when this call found some.
bool get_car_orde_info_set(Workstation& workstation, const Connection& panel, PanelQueries& state, const QString& vin);
/// Closes the tables of `UsedCursor`, which keeps their names.
bool close_usedcursor(PanelQueries& state);

} // namespace panel_queries
} // namespace zur
