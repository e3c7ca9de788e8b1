#pragma once

// ZUR's codes for the cars in the host's new-car stock `auta.dbf`: the commission number, the commission year and the
// ZUR car id of every car of the maker's that has no commission year yet, asked for car by car.

#include "helpers/used_cursor.h"
#include "transport/request.h"

namespace zur {

class Workstation;

/// The GetCarPriceDetail request of one stock car, declared Windows-1250.
Request stock_car_request(const RequestContext& context, const QString& vin);

/// Asks the user first, then fills the stock rows from ZUR's replies. `UsedCursor` is the caller's: each reply's
/// tables are listed there and closed before the next car is asked for. `host_line` shows the progress, and is emptied
/// at the end. Without a panel there is nobody to ask for, and nothing happens.
void fill_stock_codes(Workstation& workstation, UsedCursor& UsedCursor,
                      const std::function<void(const QString&)>& host_line);

} // namespace zur
