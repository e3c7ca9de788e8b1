#pragma once

// The six procedures that the host calls by name, each of which opens one window with the host's arguments. Each also
// answers the host's probe whether the component is there: a first argument that is a text beginning with "TEST" opens
// nothing, and gets its fixed answer at once. Apart from the probe, every procedure answers true, and the host does
// not look at it. None raises into the host, and none keeps state.

#include "platform/tables/value.h"
#include "workstation/workstation.h"

#include <memory>

namespace zur {

class frm_getconfigorcommissionset;
class _insert_customer_from_zur;

/// A variable of the host, handed to a procedure by reference: it holds a value until the procedure leaves a window
/// in it, which the host reads and then releases.
template <typename Window>
struct HostVariable {
    Value value;
    std::unique_ptr<Window> window;
};

/// The car window `_insertupdatecar` on the VIN and the host's vehicle id, modally. A VIN that is no text opens
/// nothing; an id that is no number counts as 0. Probe: true.
bool vytvor_frm_cdbcar(Workstation& workstation, const Value& VIN, const Value& V_ID = {});

/// The administration console on the VIN and the host's customer id, modally. An id that is no number counts as 0.
/// Probe: true.
bool vytvor_frm_zur(Workstation& workstation, const Value& VIN, const Value& Z_ID = {});

/// The ZUR customer window `frm_zur_cust` on the ZUR and the host customer ids, modally. A ZUR id that is no number
/// opens nothing. Probe: true.
bool vytvor_frm_cdbcust(Workstation& workstation, const Value& CustId, const Value& Z_ID = {});

/// The configuration search, modally, left in `variable` once it has hidden itself; the host reads its
/// `IDConfiguration`, empty when the user left with "Konec". A search that will not open leaves no window and no value
/// there; one whose making fails leaves the variable as it was. Probe, in any letter case: false.
bool vytvor_frm_cdbgetconfig(Workstation& workstation, HostVariable<frm_getconfigorcommissionset>& variable);

/// The customer import, left in `variable` once it has hidden itself; the host reads its `Z_ID`. A text in the
/// variable is the ZUR customer id, which the window shows without a search and in view-only mode; anything else lets
/// the user search. Probe, in any letter case: false.
bool vytvor_frm_zur_get_z_id(Workstation& workstation, HostVariable<_insert_customer_from_zur>& variable);

/// Lets the user choose a fleet contract: in its detail window for a contract id, in the list for 0 or false. The
/// chosen contract becomes `oZUR_FLEET_Smlouva` of the host's system object; without a choice that keeps what it held.
/// Any other argument opens nothing. A failure of the list is told in a message box. Probe: true.
bool _get_fleet_smlouva(Workstation& workstation, const Value& contract);

} // namespace zur
