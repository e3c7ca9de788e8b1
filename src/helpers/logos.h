#pragma once

// The pictures that an installation keeps in the parent of the host's working folder. Where a file is missing, a
// drawing of our own takes its place.

#include "host/host.h"

#include <QIcon>
#include <QPixmap>

namespace zur {

/// The car maker's logo, logo016.gif.
QPixmap brand_logo(const Host& host);
/// The logo of ZUR, zur016.gif.
QPixmap zur_logo(const Host& host);
/// The car maker's window icon, ferok.ico.
QIcon brand_icon(const Host& host);

} // namespace zur
