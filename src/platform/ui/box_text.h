#pragma once

// How the values of fields and variables read in boxes and grids, and how what the user types becomes a value again.
// These are rules of values alone, so that they are read and tested without a window.

#include "platform/tables/layout.h"
#include "platform/tables/value.h"

#include <optional>

namespace zur {

/// A number as a display mask of digits `9`, one point and other characters that stand as they are, such as the blanks
/// of "999 999 999.99": "-1 234.50". The blanks before the first digit are left out. A number that the mask cannot
/// hold gives as many asterisks as the mask has characters.
QString masked(Decimal number, const QString& mask);

/// The text of a value in a box or a cell. A field, when the value comes from one, says how many places a number
/// shows: currency shows two, as money does. A mask, when there is one, shapes a number. Dates read "04.03.2004",
/// logical values "Ano" and "Ne", and nothing reads as an empty text.
QString box_text(const Value& value, const std::optional<Field>& field = std::nullopt, const QString& mask = {});

/// What the user typed into a box for a value of this type: for a number the blanks of a mask do not count and a comma
/// serves as the point, a date is written "4.3.2004" or "04.03.2004", and an empty text is an empty value.
/// Anything else raises an `Error` with a message for the user.
Value box_value(const QString& text, FieldType type);

/// Numbers, of any of the three types, stand on the right of their boxes and cells.
bool is_amount(FieldType type);

} // namespace zur
