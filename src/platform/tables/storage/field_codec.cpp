/*
 * Translates single field values between `Value` and the fixed number of bytes that they fill in a
 * record. `encode` and `decode` choose by the field's type among the small helpers above them:
 * texts, numerics, dates and logicals are characters, the other types little-endian binary. What
 * cannot be stored raises an error before its bytes are written, and bytes that make no sense
 * decode to nothing. `significant_bytes` reduces different spellings of a value to the same bytes
 * without decoding them.
 */
#include "platform/tables/storage/field_codec.h"

#include "platform/core/text.h"
#include "platform/tables/errors.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace zur::storage {
namespace {

using namespace std::string_view_literals;

// Both constants state the same scale, 10 to the 4th, for reading and for writing: 12.5 is stored
// as 125000.
constexpr int currency_places = 4;
constexpr int currency_units = 10'000;
constexpr qint64 milliseconds_per_day = 86'400'000;

Error too_wide(const Field& field, const Value& value)
{
    return {errors::numeric_overflow, "Hodnota " + value.text() + " se nevejde do pole " + field.name};
}

bool only_of(std::string_view bytes, std::string_view characters)
{
    return bytes.find_first_not_of(characters) == std::string_view::npos;
}

std::string_view without_leading(std::string_view bytes, std::string_view characters)
{
    // When all bytes are among the characters, the search gives `npos`, and `substr` would throw
    // on that. The minimum makes it an empty view.
    return bytes.substr(std::min(bytes.find_first_not_of(characters), bytes.size()));
}

std::string_view without_trailing(std::string_view bytes, char character)
{
    // If nothing but the character is found, `npos + 1` wraps round to 0 and the result is empty.
    return bytes.substr(0, bytes.find_last_not_of(character) + 1);
}

bool is_true(char byte)
{
    return byte == 'T' || byte == 't' || byte == 'Y' || byte == 'y';
}

void put_text(const QString& text, char* bytes, int width)
{
    // Cuts by bytes, which splits no character because the code page has one byte for each. The
    // rest of the field is filled with blanks.
    const QByteArray encoded = to_cp1250(text);
    char* const end = std::copy_n(encoded.constData(), std::min<qsizetype>(encoded.size(), width), bytes);
    std::fill(end, bytes + width, ' ');
}

void put_numeric(const Field& field, Decimal number, char* bytes)
{
    QString digits = number.to_text(field.decimals);
    // The test uses the rounded number: 0.999 with two decimals becomes "1.00", whose first zero
    // is a decimal that must stay. For "-0.50" the zero behind the sign goes, leaving "-.50".
    if (digits.size() > field.width && field.decimals > 0 && number.rounded(field.decimals).abs() < 1)
        digits.remove(digits.indexOf('0'), 1); // ".50" fits where "0.50" does not
    if (digits.size() > field.width)
        throw too_wide(field, number);
    // Padded on the left to the full width here, so `put_text` has nothing left to cut or fill.
    put_text(digits.rightJustified(field.width), bytes, field.width);
}

template <typename Integer>
void put_binary(const Field& field, Decimal number, int units, char* bytes)
{
    // Scales first and rounds afterwards, so a currency of 12.34567 becomes 123457. The range is
    // checked on the `Decimal`, before the cast could lose digits.
    const Decimal whole = (units == 1 ? number : number * units).rounded();
    if (whole < std::numeric_limits<Integer>::min() || whole > std::numeric_limits<Integer>::max())
        throw too_wide(field, number);
    qToLittleEndian(static_cast<Integer>(whole.to_integer()), bytes);
}

Date storable(const Field& field, Date date)
{
    // A year of more than four digits would not fit the digits of a date field, and `date_time_in`
    // refuses to read one.
    if (date.year() < 0 || date.year() > 9999)
        throw too_wide(field, date);
    return date;
}

/// The Julian day, then the milliseconds since midnight.
void put_date_time(const Field& field, DateTime moment, char* bytes)
{
    // Day 0 stands for an empty moment, and `date_time_in` reads it back as one.
    const qint64 day = moment.empty() ? 0 : storable(field, moment.date()).toJulianDay();
    qToLittleEndian(static_cast<qint32>(day), bytes);
    qToLittleEndian<qint32>(moment.seconds_since_midnight() * 1000, bytes + 4);
}

std::optional<Value> numeric_in(std::string_view bytes)
{
    // The `sv` suffix matters: it keeps the zero byte in the set, where a plain literal would end
    // before it. A blank field therefore reads as 0, not as an error.
    if (only_of(bytes, " .*\0"sv)) // other programs fill a field with stars when a number overflows it
        return 0;
    const auto number = Decimal::parse(from_cp1250(without_trailing(bytes, '\0')));
    return number ? std::optional<Value>{*number} : std::nullopt;
}

std::optional<Value> date_in(std::string_view bytes)
{
    // Blanks, zeros and zero bytes are all ways of writing an empty date.
    if (only_of(bytes, " 0\0"sv))
        return Date{};
    // The six zeros add a midnight, since the parser takes digits of a date with its time.
    const Date date = DateTime::from_digits(from_cp1250(bytes) + "000000").date();
    return date.isValid() ? std::optional<Value>{date} : std::nullopt;
}

std::optional<Value> date_time_in(std::string_view bytes)
{
    const auto day = qFromLittleEndian<quint32>(bytes.data());
    const auto milliseconds = qFromLittleEndian<quint32>(bytes.data() + 4);
    // Eight blanks need their own test: as a number they are day 538976288, far beyond the year
    // 9999, and would be rejected below.
    if (day == 0 || only_of(bytes, " "))
        return DateTime{};
    const Date date = Date::fromJulianDay(day);
    // The rounding that follows makes 35999999 milliseconds 36000 seconds, exactly 10:00. For
    // 86399999 it gives 86400 seconds, the next day's midnight.
    if (date.year() < 1 || date.year() > 9999 || milliseconds > milliseconds_per_day)
        return std::nullopt;
    // Other programs write a whole second as a millisecond less.
    return DateTime{date} + std::chrono::seconds{(milliseconds + 500) / 1000};
}

} // namespace

Value converted(FieldType type, const Value& value)
{
    switch (type) {
    case FieldType::text:
    case FieldType::memo:
        return value.text();
    case FieldType::numeric:
    case FieldType::integer:
    case FieldType::currency:
        return value.number();
    case FieldType::date:
        return value.date();
    case FieldType::date_time:
        return value.date_time();
    case FieldType::logical:
        return value.logical();
    }
    Q_UNREACHABLE();
}

void encode(const Field& field, const Value& value, char* bytes)
{
    switch (field.type) {
    case FieldType::text:
        return put_text(value.text(), bytes, field.width);
    case FieldType::numeric:
        return put_numeric(field, value.number(), bytes);
    case FieldType::integer:
        return put_binary<qint32>(field, value.number(), 1, bytes);
    case FieldType::currency:
        return put_binary<qint64>(field, value.number(), currency_units, bytes);
    case FieldType::date:
        return put_text(digits(storable(field, value.date())), bytes, field.width);
    case FieldType::date_time:
        return put_date_time(field, value.date_time(), bytes);
    case FieldType::logical:
        *bytes = value.logical() ? 'T' : 'F';
        return;
    case FieldType::memo:
        // Writes block number 0, meaning no memo text; the caller has to put the real number
        // there.
        return qToLittleEndian<quint32>(0, bytes);
    }
}

std::optional<Value> decode(const Field& field, const char* bytes)
{
    const std::string_view all(bytes, field.width);
    switch (field.type) {
    case FieldType::text:
        // Blanks at the end are padding and are dropped, so a text's own trailing blanks are not
        // read back. Leading ones stay.
        return from_cp1250(without_trailing(all, ' '));
    case FieldType::numeric:
        return numeric_in(all);
    case FieldType::integer:
        return qFromLittleEndian<qint32>(bytes);
    case FieldType::currency:
        return Decimal::scaled(qFromLittleEndian<qint64>(bytes), currency_places);
    case FieldType::date:
        return date_in(all);
    case FieldType::date_time:
        return date_time_in(all);
    case FieldType::logical:
        // Blank, `?` and the zero byte count as false; a byte outside the set is no value at all.
        return only_of(all, "TtYyFfNn? \0"sv) ? std::optional<Value>{is_true(*bytes)} : std::nullopt;
    case FieldType::memo:
        return "";
    }
    Q_UNREACHABLE();
}

std::string_view significant_bytes(const Field& field, const char* bytes)
{
    const std::string_view all(bytes, field.width);
    switch (field.type) {
    case FieldType::text:
    case FieldType::integer:
    case FieldType::currency:
        return all;
    case FieldType::numeric: {
        // Strips "007.50" to "7.5", both "0.50" and ".50" to ".5", and any zero to nothing, like a
        // blank field. The sign goes too, so 5 and -5 give the same bytes: equal results do not
        // prove equal values.
        const std::string_view digits = without_trailing(without_leading(all, " +-0*\0"sv), ' ');
        // Zeros at the end may go only behind a decimal point, or 100 would become 1.
        return digits.find('.') == std::string_view::npos ? digits
                                                          : without_trailing(without_trailing(digits, '0'), '.');
    }
    case FieldType::date:
        return without_leading(all, " 0\0"sv);
    case FieldType::date_time:
        // Takes the day alone, because programs may differ by a millisecond in the same moment.
        // Different times of one day therefore look alike here.
        return only_of(all, " \0"sv) ? ""sv : all.substr(0, 4);
    case FieldType::logical:
        return is_true(*bytes) ? "T" : "";
    case FieldType::memo:
        return {};
    }
    Q_UNREACHABLE();
}

} // namespace zur::storage
