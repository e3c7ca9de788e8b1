#pragma once

#include "platform/core/dates.h"

#include <optional>

namespace zur {

/// The end of the block, as the number YYYYMMDDhhmmss, while nothing may be sent to ZUR.
///
/// A block is announced from outside, to all workstations, by the files CDBLOCK_OD.TXT (from) and CDBLOCK_DO.TXT
/// (until) in the folder Service under `system_root`. Once it has begun and has no end ahead, its files are deleted.
std::optional<qint64> sending_blocked_until(const QString& system_root, DateTime now);

} // namespace zur
