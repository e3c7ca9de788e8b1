/*
 * GoogleTest finds these overloads through the namespace of the argument's type, so those for Qt's
 * types are global and those for the program's own types are in zur. Dates and moments become text
 * first and are printed in quotes.
 */
#pragma once

// Lets GoogleTest show our values when an expectation fails.

#include "platform/core/dates.h"
#include "platform/core/decimal.h"
#include "platform/tables/record.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

/// Where a window lies: its top left corner and its size.
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << " x " << rect.height();
}

inline void PrintTo(QDate date, std::ostream* out)
{
    PrintTo(zur::display(date), out);
}

namespace zur {

inline void PrintTo(DateTime moment, std::ostream* out)
{
    ::PrintTo(display(moment), out);
}

inline void PrintTo(Decimal number, std::ostream* out)
{
    *out << number.to_text().toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    // The quotes tell the text "12" from the number 12.
    const char* const quote = value.is_text() ? "\"" : "";
    *out << quote << (value.is_nothing() ? "nothing" : value.text().toStdString()) << quote;
}

inline void PrintTo(const Record::Entry& entry, std::ostream* out)
{
    // The name and the sign are written first; the stream they return then takes the value, as in
    // CODE="abc".
    PrintTo(entry.value, &(*out << entry.name.toStdString() << '='));
}

} // namespace zur
