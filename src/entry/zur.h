#pragma once

// What a host needs of the component, in one header, and the only one a host includes. It starts the component once
// its own framework stands, and then calls the component's hooks, the panel's periodic `_refresh` and the entry
// procedures, either on the objects themselves or by name:
//
//     zur::start(workstation);
//     ...
//     if (zur_info* panel = zur::host_panel(workstation))
//         panel->_after_edit_car(v_id);
//     if (cdbfleet_info* fleet = zur::fleet_panel(workstation))
//         fleet->insert_update_offer(offer);
//     zur::call_by_name(workstation, "_after_change_location", {"12", "TFKZZZ6PZ4A015331", "7001", ...});
//     const Value configuration = zur::call_by_name(workstation, "vytvor_frm_cdbgetconfig", {});
//
// Everything runs on the host's user-interface thread. No call raises into the host, except a call by name whose name
// or arguments mean nothing.

#include "car/location_windows.h"
#include "entry/entry_procedures.h"
#include "fleet/fleet_panel.h"
#include "panel/customer_card_hook.h"
#include "panel/host_panel.h"
#include "panel/startup.h"

namespace zur {

/// Starts the component as the host does at its own start: makes the start-up object `addcdb` and calls its `DO`,
/// which mounts the host panel `goZUR` on the main screen. False when the establishment does not carry the brand, or
/// the panel could not be mounted; the user has been told why. The panel's picture, and the start-up's reminder of
/// stale reference data, open the administration console.
bool start(Workstation& workstation);

/// Starts the fleet panel as the host does for an establishment of the fleet programme: makes `addcdbfleet` and calls
/// its `DO`, which mounts `goZURFleet`. False when the establishment does not take part, or the panel could not be
/// mounted.
bool start_fleet(Workstation& workstation);

/// The mounted host panel, whose hooks, `_refresh` and queries (`get_car_det` and the others) the host calls on it;
/// null when there is none.
zur_info* host_panel(const Workstation& workstation);

/// The mounted fleet panel, whose offers, commissions, queries, hooks, `_refresh` and contract choice the host calls
/// on it; null when there is none.
cdbfleet_info* fleet_panel(const Workstation& workstation);

/// A call that the host makes by name, with its arguments as texts.
struct HostCall {
    QString name;
    /// How the arguments are written, for a host's help text.
    QString arguments;
    /// Gives what the host reads after the call: nothing after a hook.
    std::function<Value(Workstation&, const QStringList& arguments)> run;
};

/// Every call by name:
///
/// - `_after_edit_custcards` (host customer id), `_after_edit_car` and `_assigncartocustomer` (host vehicle id),
/// - `_after_change_location` and `_after_cancel_change_location`, whose arguments are the location object's
///   properties in this order: `v_id`, `VIN`, `carid`, `bidnew`, `countrynew`, `OrgIdNew`, `actionid` (those at the
///   end may be left out, and are then empty),
/// - `_after_close_order`, `_after_delete_order`, `_after_close_sell_parts`, `_after_delete_sell_parts` (the order or
///   receipt number), `_after_close_newcar`, `_after_delete_newcar` (the invoice or credit-note id),
///   `_after_close_used_car`, `_after_delete_used_car`, `_after_close_rent_car`, `_after_delete_rent_car` (the
///   module's number and, optionally, its data folder),
/// - `zur._after_edit_custcard`, the customer card's hook object, without arguments,
/// - the entry procedures (entry/entry_procedures.h), whose arguments are written as `host_value` reads them, and which
///   give their answer: `vytvor_frm_cdbcar` (VIN, host vehicle id), `vytvor_frm_zur` (VIN, host customer id),
///   `vytvor_frm_cdbcust` (ZUR customer id, host customer id), `_get_fleet_smlouva` (contract id, or 0 or .F. for the
///   list); `vytvor_frm_cdbgetconfig` and `vytvor_frm_zur_get_z_id` take the value of the host's variable, and give
///   what the host reads from the window left there, `IDConfiguration` resp. `Z_ID`, and their answer when none was,
/// - `_refresh`, without arguments.
///
/// A hook or `_refresh` does nothing while the host panel is not mounted.
std::vector<HostCall> host_calls();

/// A value of the host as it is written in a call by name: nothing when empty, .T. and .F. logical, a whole number a
/// number, and anything else, or anything in double quotes, a text.
Value host_value(const QString& written);

/// Performs the call of that name, whatever its letter case, and gives what the host reads after it. Raises an `Error`
/// for an unknown name, for too many arguments, or for a hook's id that is not a whole number.
Value call_by_name(Workstation& workstation, const QString& name, const QStringList& arguments);

} // namespace zur
