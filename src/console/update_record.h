#pragma once

// `ZUR_UPG.LOG` in 106\ZUR\ under the host's system root: the date of the last refresh of the reference data, as
// eight digits YYYYMMDD and nothing else, which the start-up reads to remind the user of a refresh.

#include <QString>

namespace zur {

class SystemObject;
class Workstation;

QString update_record_path(const SystemObject& gokh);

/// Writes today's date over the record, and makes its folder when only the fleet panel has started and none made it.
/// A failure goes quietly to the host's error handler.
void write_update_record(Workstation& workstation);

} // namespace zur
