/*
 * Calculates with whole numbers of hundred-millionths held in 128 bits. Results pass through
 * `of_units`, which enforces the range, and whatever must be rounded passes through
 * `rounded_quotient`, so both rules live in one place. `parse` and `leading` share the reader
 * `take` and differ in how they treat the text left over.
 */
#include "platform/core/decimal.h"

#include "platform/core/error.h"

#include <algorithm>
#include <limits>

namespace zur {
namespace {

using Wide = __int128;

constexpr Wide power_of_ten(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

constexpr Wide most_units = power_of_ten(38) / 2; // so that a sum of two cannot wrap
// Keeps `take` from wrapping: 10^28 times `one` times 10 is 10^37, well within 128 bits.
constexpr Wide most_read = power_of_ten(28);

Error overflow()
{
    return {errors::numeric_overflow, "Číslo je příliš velké"};
}

Wide magnitude(Wide n)
{
    return n < 0 ? -n : n;
}

Wide product(Wide a, Wide b)
{
    Wide result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        throw overflow();
    return result;
}

Wide rounded_quotient(Wide dividend, Wide divisor)
{
    // Division cuts towards zero, so a remainder of at least half the divisor moves the result one
    // further away. For -25 / 10 the quotient is -2 and the remainder -5; the signs differ, so the
    // result is -3.
    const bool away = 2 * magnitude(dividend % divisor) >= magnitude(divisor);
    return dividend / divisor + (!away ? 0 : (dividend < 0) == (divisor < 0) ? 1 : -1);
}

bool fits_64_bits(Decimal number)
{
    // The limit is symmetric, so the lowest 64-bit number, -2^63, does not count as fitting.
    return number.abs() <= std::numeric_limits<qint64>::max();
}

} // namespace

Decimal Decimal::of_units(Units units)
{
    if (units > most_units || units < -most_units)
        throw overflow();
    Decimal number;
    number.units_ = units;
    return number;
}

Decimal Decimal::scaled(qint64 digits, int places)
{
    return of_units(rounded_quotient(digits * one, power_of_ten(places)));
}

std::optional<Decimal> Decimal::take(QStringView& text)
{
    const auto skip = [&](char16_t character) {
        const bool found = text.startsWith(QChar{character});
        text = text.sliced(found ? 1 : 0);
        return found;
    };
    bool any_digit = false;
    const auto next_digit = [&]() -> std::optional<int> {
        if (text.isEmpty() || text[0] < u'0' || text[0] > u'9')
            return std::nullopt;
        const int digit = text[0].unicode() - u'0';
        text = text.sliced(1);
        any_digit = true;
        return digit;
    };

    const bool negative = skip(u'-');
    if (!negative)
        skip(u'+');
    Units whole = 0;
    while (const auto digit = next_digit()) {
        whole = whole * 10 + *digit;
        if (whole > most_read)
            return std::nullopt;
    }
    // The ninth decimal place is kept until the division at the end: "0.123456785" becomes
    // 123,456,785 tenths and rounds to 0.12345679. From the tenth place on the weight is 0, so
    // digits are consumed without effect.
    Units tenths_of_units = whole * one * 10; // one place more decides the rounding
    if (skip(u'.') || skip(u',')) {
        for (Units weight = one; const auto digit = next_digit(); weight /= 10)
            tenths_of_units += *digit * weight;
    }
    // A lone sign or point is no number, while "5." and ".5" are.
    if (!any_digit)
        return std::nullopt;
    // The sign enters through the divisor, so "-0" gives plain 0.
    return of_units(rounded_quotient(tenths_of_units, negative ? -10 : 10));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const auto number = take(text);
    // "12 kg" leaves "kg" unread and is refused here, while `leading` gives 12.
    return text.isEmpty() ? number : std::nullopt;
}

Decimal Decimal::leading(QStringView text)
{
    text = text.trimmed();
    return take(text).value_or(0);
}

Decimal Decimal::rounded(int places) const
{
    // More than eight places give a step of 1 and change nothing; -2 places round to hundreds.
    const Units step = power_of_ten(Decimal::places - places);
    return of_units(rounded_quotient(units_, step) * step);
}

qint64 Decimal::to_integer() const
{
    if (!fits_64_bits(*this))
        throw overflow();
    return static_cast<qint64>(units_ / one);
}

QString Decimal::to_text(int places) const
{
    const int held = std::clamp(places, 0, Decimal::places);
    const Units shown = rounded_quotient(units_, power_of_ten(Decimal::places - held));
    QString text;
    // Runs until there is a digit before the point: 0.05 at two places is 5, written "005" and
    // then "0.05".
    for (Units rest = magnitude(shown); rest > 0 || text.size() <= held; rest /= 10)
        text.prepend(QChar{u'0' + static_cast<int>(rest % 10)});
    // Places beyond the eight held are filled with zeros.
    if (held > 0)
        text.insert(text.size() - held, '.').append(QString{places - held, '0'});
    // The sign comes from the rounded number, so -0.001 at two places is "0.00".
    return shown < 0 ? '-' + text : text;
}

QString Decimal::to_text() const
{
    // 12.5 is 1,250,000,000 units; its seven trailing zeros leave one place.
    int needed = places;
    for (Units rest = units_; needed > 0 && rest % 10 == 0; rest /= 10)
        --needed;
    return to_text(needed);
}

Decimal operator+(Decimal a, Decimal b)
{
    return Decimal::of_units(a.units_ + b.units_);
}

Decimal operator*(Decimal a, Decimal b)
{
    // The raw product counts in units of 10^-16, and dividing by `one` brings it back to 10^-8.
    return Decimal::of_units(rounded_quotient(product(a.units_, b.units_), Decimal::one));
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b == 0)
        throw Error{errors::division_by_zero, "Dělení nulou"};
    // The dividend is scaled up first to keep eight places: 1 / 3 is 10^16 / (3 * 10^8), or
    // 0.33333333.
    return Decimal::of_units(rounded_quotient(product(a.units_, Decimal::one), b.units_));
}

qint64 leading_integer(QStringView text)
{
    const Decimal number = Decimal::leading(text);
    return fits_64_bits(number) ? number.to_integer() : 0;
}

Decimal literals::operator""_d(const char* digits)
{
    // The literal arrives as spelt in the source, digit separators included; one that `parse`
    // refuses, such as a hexadecimal, makes `value` throw.
    return Decimal::parse(QString{digits}.remove('\'')).value();
}

} // namespace zur
