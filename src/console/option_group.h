#pragma once

// A choice among a few fixed options, shown all at once as round buttons in a frame.

#include "platform/ui/layout.h"

namespace zur {

/// Chooses by position, from 1, into `chosen`; the option at `chosen` is chosen when the group is made. The options
/// stand in `columns` columns, filled from the top.
Group option_group(const QString& name, const QString& title, const QStringList& options, int& chosen, int columns = 1);

} // namespace zur
