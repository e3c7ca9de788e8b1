#pragma once

// The vehicle code list `Kmen_Dat.dbf`, which the host keeps in 016\Free\ and refreshes from the maker's delivery file
// C_NV_TYP3.da0. Its layout is the host's: the delivery's columns fill its fields by position.

#include "console/recall_import.h"

namespace zur {

/// Replaces the code list with the delivery file in `folder`, under exclusive use, and tells the user. When the table
/// cannot be had exclusively, nothing happens and nothing is said (`not_run`). The table changes only once the whole
/// file has been read, and the file is deleted only after that. While it works, `progress` is told what it does.
ImportOutcome import_code_list(Workstation& workstation, const QString& folder,
                               const std::function<void(const QString&)>& progress = {});

} // namespace zur
