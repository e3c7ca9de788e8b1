#pragma once

#include "platform/core/dates.h"

namespace zur {

/// How the failure text `lcchyba` is put to the user and into the logs.
QString report_text(const QString& lcchyba);

/// Whether ZUR rejected the request because it breaks its schema.
bool is_validation_failure(const QString& report);

/// Adds an entry to ErrZUR.log in the folder Service under `system_root`. A failure to write is ignored.
void log_failure(const QString& system_root, const QString& operation, const QString& report, DateTime now);

} // namespace zur
