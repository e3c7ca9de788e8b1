#pragma once

// The data-repair tool: takes the traces of ZUR out of a test installation, so that its customers and cars can be
// sent again as if for the first time.

#include "workstation/workstation.h"

namespace zur {

/// The message when the setting `test_data_root` is empty.
inline constexpr auto no_test_data_root =
    "Není nastavena složka testovacích dat (test_data_root). Data nebyla změněna.";

/// Under the setting `test_data_root`, and never under the host's data root: removes every queue row, every customer
/// relation and every consent, and blanks the ZUR customer id `v_custcard` and car id `v_key` of every car. Without
/// the setting it changes nothing, says why and gives false. A table that cannot be opened (missing, or in use where
/// it is needed alone) raises an `Error` and stops the run there; the tables before it stay done.
bool reset_test_data(Workstation& workstation);

} // namespace zur
