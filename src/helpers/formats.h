#pragma once

// Dates, times and numbers as requests and queue payloads carry them, whatever the host's display settings.

#include "platform/core/dates.h"
#include "platform/core/decimal.h"

namespace zur {

/// "2004-03-04T07:05:09", in local time; an empty value gives "0000-00-00T00:00:00".
QString ttoxml(DateTime moment);
/// A date counts as its midnight.
QString ttoxml(Date date);

/// "2004-03-04T07:05:09.000+01:00", with that offset in summer too; an empty value gives `now`.
QString dttoxml(DateTime moment, DateTime now);
/// A date counts as its midnight; an empty one gives `now`.
QString dttoxml(Date date, DateTime now);

/// "2004-03-04"; an empty date gives an empty text.
QString _dtoxml(Date date);
/// The date of the moment.
QString _dtoxml(DateTime moment);

// A number that needs more than fifteen characters is written as fifteen asterisks.

/// Rounded to exactly that many places: "1234.50".
QString _strxmldes(Decimal number, int places = 0);
/// Rounded to that many places, and without the zeros that end its fraction: "12.5", "10".
QString _strxmlfloat(Decimal number, int places = 0);
/// The whole part: nothing is rounded.
QString _strxmlint(Decimal number);

} // namespace zur
