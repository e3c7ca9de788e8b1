/*
 * Converts a held value to whatever kind the caller asks for, giving zero, false or an empty date
 * where nothing sensible can be made. The accessors lean on one another: `date` and `date_time`
 * call each other, but for different kinds, so the calls end.
 */
#include "platform/tables/value.h"

#include "platform/core/text.h"

namespace zur {

QString Value::text() const
{
    if (is_text())
        return std::get<QString>(held_);
    if (is_number())
        return number().to_text();
    if (is_logical())
        return logical() ? "true" : "false";
    // Nothing also ends up here, as an empty date and time.
    return is_date() ? iso(date()) : iso(date_time());
}

QString Value::trimmed() const
{
    return trim(text());
}

Decimal Value::number() const
{
    if (is_number())
        return std::get<Decimal>(held_);
    if (is_text())
        return Decimal::leading(text());
    return is_logical() && logical() ? 1 : 0;
}

qint64 Value::integer() const
{
    return is_text() ? leading_integer(text()) : number().to_integer();
}

Date Value::date() const
{
    if (is_date())
        return std::get<Date>(held_);
    if (!is_text())
        return date_time().date();
    const QString written = trimmed();
    const Date date = date_from_iso(written);
    // A dash at index 4 marks the form "2004-03-04". Otherwise the first eight characters are
    // completed to a midnight: "20040304" becomes "20040304000000".
    return written.indexOf('-') == 4 ? date : DateTime::from_digits(written.left(8) + "000000").date();
}

DateTime Value::date_time() const
{
    if (is_date_time())
        return std::get<DateTime>(held_);
    if (is_date())
        return DateTime{date()};
    if (!is_text())
        return {};
    const QString written = trimmed();
    const DateTime moment = written.size() == 14 ? DateTime::from_digits(written) : DateTime::from_iso(written);
    // A text without a usable time falls back to its date.
    return moment.empty() ? DateTime{date()} : moment;
}

bool Value::logical() const
{
    if (is_logical())
        return std::get<bool>(held_);
    if (!is_text())
        return number() != 0;
    const QString word = trimmed().toLower();
    return word == u"true" || word == u"t" || word == u".t." || word == u"1";
}

bool Value::empty() const
{
    // Only blanks make a text empty: "0" is not empty, though `logical` calls it false.
    if (is_text())
        return is_blank(text());
    return is_date() || is_date_time() ? date().isNull() : !logical();
}

bool Value::operator==(const Value& other) const
{
    return is_text() && other.is_text() ? trim_end(text()) == trim_end(other.text()) : held_ == other.held_;
}

} // namespace zur
