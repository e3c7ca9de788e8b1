#pragma once

// Host values put into the shape that ZUR takes.

#include "platform/core/dates.h"

namespace zur {

/// A stamp of fourteen characters, YYYYMMDDhhmmss, rearranged by position into "YYYY-MM-DDThh:mm:ss"; its characters
/// are not checked. A text of any other length gives `now`.
QString conv_cdtot(const QString& stamp, DateTime now);
/// An empty stamp gives `now`.
QString conv_cdtot(DateTime stamp, DateTime now);

/// ZUR's code for a host unit of measure; "U" for one it does not know, "ks" itself among them.
QString conv_jednotky(const QString& unit);

} // namespace zur
