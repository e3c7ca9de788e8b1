#include "car/customer_windows.h"

namespace zur {

// The customer windows are not part of this library yet.

bool open_holder_window(Workstation& /*workstation*/, qint64 /*Z_ID*/)
{
    return false;
}

bool open_customers_of_car(Workstation& /*workstation*/, qint64 /*CarId*/)
{
    return false;
}

} // namespace zur
