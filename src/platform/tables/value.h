#pragma once

#include "platform/core/dates.h"
#include "platform/core/decimal.h"

#include <QString>

#include <concepts>
#include <variant>

namespace zur {

/// What a field holds: a text, a number, a date, a date and time, a logical value, or nothing.
///
/// Every accessor answers for every kind. It converts where that makes sense, and otherwise gives its own empty value.
class Value {
public:
    Value() = default;
    Value(QString text) : held_{std::move(text)} {}
    Value(const char* text) : held_{QString{text}} {}
    Value(Decimal number) : held_{number} {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number) : held_{Decimal{number}} {}
    Value(Date date) : held_{date} {}
    Value(DateTime moment) : held_{moment} {}
    template <std::same_as<bool> Bool>
    Value(Bool logical) : held_{logical}
    {
    }

    bool is_nothing() const { return std::holds_alternative<std::monostate>(held_); }
    bool is_text() const { return std::holds_alternative<QString>(held_); }
    bool is_number() const { return std::holds_alternative<Decimal>(held_); }
    bool is_date() const { return std::holds_alternative<Date>(held_); }
    bool is_date_time() const { return std::holds_alternative<DateTime>(held_); }
    bool is_logical() const { return std::holds_alternative<bool>(held_); }

    /// A character field's text comes without the blanks that pad it. The other kinds are written as in XML: "12.5",
    /// "2004-03-04", "2004-03-04T07:05:09", "true".
    QString text() const;
    /// `text` without leading and trailing blanks.
    QString trimmed() const;
    /// Of a text, the number it begins with; of a logical value, 1 or 0.
    Decimal number() const;
    /// `number` with its fraction cut off.
    qint64 integer() const;
    /// A text is read as "YYYY-MM-DD..." or "YYYYMMDD...".
    Date date() const;
    /// A text is read as "YYYY-MM-DDThh:mm:ss" or "YYYYMMDDhhmmss"; a date alone gives its midnight.
    DateTime date_time() const;
    /// True for a number other than 0, and for the texts "true", "T", ".T." and "1" in any case.
    bool logical() const;

    /// The host's notion: nothing, a blank text, 0, no date, false.
    bool empty() const;

    /// Values of different kinds differ. Trailing blanks of texts do not count.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, QString, Decimal, Date, DateTime, bool> held_;
};

} // namespace zur
