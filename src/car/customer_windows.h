#pragma once

// The customer windows that the car windows open: the customer synchronisation window for a car's holder, and the
// customers of a ZUR car. They belong to the customer windows; until those stand, each way says that it opened
// nothing, and the car windows' buttons then do no more than put up and take down their cover.

#include "workstation/workstation.h"

namespace zur {

/// Opens `_insertupdatecustomer` on the host customer (0 for a car without holder), interactive, and returns when
/// the user has left it. False when the window could not be made.
bool open_holder_window(Workstation& workstation, qint64 Z_ID);

/// Opens `frm_getcustomertocar` on the ZUR car, modal. False when the window could not be made.
bool open_customers_of_car(Workstation& workstation, qint64 CarId);

} // namespace zur
