#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <chrono>
#include <compare>

namespace zur {

/// A day. The host's empty date is the null `QDate`, which sorts before every other.
using Date = QDate;

/// A reading of the wall clock, to the second. It knows no time zone and no summer time: every day has 86,400 seconds.
/// The empty value sorts before every other.
class DateTime {
public:
    DateTime() = default;
    /// Empty when the date or the time is impossible.
    explicit DateTime(Date date, QTime time = QTime{0, 0});
    DateTime(int year, int month, int day, int hour, int minute, int second);

    /// From "YYYY-MM-DDThh:mm:ss", with "T" or a blank in the middle; what follows the seconds is ignored. Empty when
    /// the text is anything else.
    static DateTime from_iso(QStringView text);
    /// From "YYYYMMDDhhmmss"; empty when the text is anything else.
    static DateTime from_digits(QStringView text);

    bool empty() const { return date_.isNull(); }
    Date date() const { return date_; }
    QTime time() const { return QTime::fromMSecsSinceStartOfDay(second_ * 1000); }
    int seconds_since_midnight() const { return second_; }

    /// An empty value stays empty.
    DateTime operator+(std::chrono::seconds later) const;
    std::chrono::seconds operator-(DateTime earlier) const;

    bool operator==(const DateTime&) const = default;
    std::strong_ordering operator<=>(const DateTime& other) const;

private:
    Date date_;
    int second_ = 0;
};

/// From the year, month and day at the places they have in "YYYY-MM-DD"; empty when they make no date.
Date date_from_iso(QStringView text);

// Each of these gives an empty text for an empty value.

/// As users see it: "04.03.2004".
QString display(Date date);
/// As users see it: "04.03.2004 07:05:09".
QString display(DateTime moment);
/// "2004-03-04".
QString iso(Date date);
/// "2004-03-04T07:05:09".
QString iso(DateTime moment);
/// As in stamps and file names: "20040304".
QString digits(Date date);
/// As in stamps and file names: "20040304070509".
QString digits(DateTime moment);

} // namespace zur
