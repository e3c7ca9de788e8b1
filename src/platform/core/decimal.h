#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace zur {

/// An exact number with eight decimal places: money, quantities and every number in a table.
///
/// Whatever has to be rounded is rounded half away from zero, and there is no negative zero. A result out of range
/// (beyond 10^30, or 10^22 for a product or a dividend) and a division by zero raise an `Error`.
class Decimal {
public:
    static constexpr int places = 8;

    constexpr Decimal() = default;
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr Decimal(Integer whole) : units_{Units{whole} * one} {}

    /// `digits` with the point moved `places` to the left: `scaled(12345, 2)` is 123.45.
    static Decimal scaled(qint64 digits, int places);
    /// The number that is the whole of `text`, blanks around it aside: a sign, digits, and "." or "," as the point.
    static std::optional<Decimal> parse(QStringView text);
    /// The number that `text` begins with, after any blanks; 0 when it begins with none or with one out of range.
    static Decimal leading(QStringView text);

    Decimal rounded(int places = 0) const;
    Decimal abs() const { return *this < 0 ? -*this : *this; }
    /// The whole part: the fraction is cut off towards zero.
    qint64 to_integer() const;

    /// Rounded to exactly that many places, with a point: "-0.50".
    QString to_text(int places) const;
    /// With as many places as it needs: "12.5", "100".
    QString to_text() const;

    Decimal operator-() const { return of_units(-units_); }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison's own 0 is no pointer
    friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;

private:
    using Units = __int128;
    static constexpr Units one = 100'000'000;

    static Decimal of_units(Units units);
    /// Reads a number off the front of `text`, and leaves the rest in it.
    static std::optional<Decimal> take(QStringView& text);

    Units units_ = 0;
};

/// The whole number that `text` begins with; 0 when it begins with none, or with one that 64 bits cannot hold.
qint64 leading_integer(QStringView text);

inline namespace literals {
/// `1234.50_d`, exactly.
Decimal operator""_d(const char* digits);
} // namespace literals

} // namespace zur
