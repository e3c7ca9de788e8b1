/*
 * Reads the system time once, so that date and time belong together.
 */
#include "platform/core/clock.h"

#include <QDateTime>

namespace zur {

DateTime SystemClock::now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    return DateTime{local.date(), local.time()};
}

} // namespace zur
