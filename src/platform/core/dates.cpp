/*
 * Builds dates and times from text or numbers, calculates with them and writes them out. Parsing
 * passes -1 for digits that are missing, which makes the date or time invalid and the result
 * empty, so no separate error path is needed. The writers share `written` and `with_time`, which
 * turn an empty value into an empty text.
 */
#include "platform/core/dates.h"

namespace zur {
namespace {

constexpr int seconds_per_day = 86'400;

/// The number made of `count` digits from `first` on; -1 when they are not all there.
int number_at(QStringView text, qsizetype first, qsizetype count)
{
    if (text.size() < first + count)
        return -1;
    int number = 0;
    for (const QChar digit : text.sliced(first, count)) {
        if (digit < u'0' || digit > u'9')
            return -1;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

/// To `QDate` a negative year is one before Christ; to us it is none.
Date make_date(int year, int month, int day)
{
    // A month or day of -1, or one such as 30 February, makes `QDate` null by itself; only the
    // year needs the test.
    return year > 0 ? Date{year, month, day} : Date{};
}

QString written(Date date, const char* form)
{
    // The forms number the year 1, the month 2 and the day 3, so "%3.%2.%1" puts the day first.
    if (date.isNull())
        return {};
    return QString{form}
        .arg(date.year(), 4, 10, QChar{'0'})
        .arg(date.month(), 2, 10, QChar{'0'})
        .arg(date.day(), 2, 10, QChar{'0'});
}

QString with_time(const QString& date, DateTime moment, const char* form)
{
    return moment.empty() ? QString{} : date + moment.time().toString(form);
}

} // namespace

DateTime::DateTime(Date date, QTime time)
{
    // Both parts must be valid, or both members keep their empty defaults. Milliseconds are cut
    // off: 07:05:09.900 is stored as second 25,509.
    if (date.isValid() && time.isValid()) {
        date_ = date;
        second_ = time.msecsSinceStartOfDay() / 1000;
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime{make_date(year, month, day), QTime{hour, minute, second}}
{
}

DateTime DateTime::from_iso(QStringView text)
{
    // The length is tested first because `text[10]` must exist.
    if (text.size() < 19 || (text[10] != u'T' && text[10] != u' '))
        return {};
    return DateTime{date_from_iso(text), QTime{number_at(text, 11, 2), number_at(text, 14, 2), number_at(text, 17, 2)}};
}

DateTime DateTime::from_digits(QStringView text)
{
    if (text.size() != 14)
        return {};
    const auto pair_at = [&](qsizetype first) { return number_at(text, first, 2); };
    return {number_at(text, 0, 4), pair_at(4), pair_at(6), pair_at(8), pair_at(10), pair_at(12)};
}

DateTime DateTime::operator+(std::chrono::seconds later) const
{
    // `floor` rounds down for negative sums too, so the rest stays within one day: 00:00:10 less
    // 20 seconds is -10, which gives day -1 and second 86,390, or 23:59:50. A null date stays null
    // through `addDays`.
    const std::chrono::seconds since_midnight = std::chrono::seconds{second_} + later;
    const auto days = std::chrono::floor<std::chrono::days>(since_midnight);
    return DateTime{date_.addDays(days.count()),
                    QTime{0, 0}.addSecs(static_cast<int>((since_midnight - days).count()))};
}

std::chrono::seconds DateTime::operator-(DateTime earlier) const
{
    // From 23:59:50 to 00:00:10 on the next day is 86,400 + 10 - 86,390 = 20 seconds.
    return std::chrono::seconds{earlier.date_.daysTo(date_) * seconds_per_day + second_ - earlier.second_};
}

std::strong_ordering DateTime::operator<=>(const DateTime& other) const
{
    // The Julian day of a null date is the lowest 64-bit number, which puts the empty value first.
    return std::pair{date_.toJulianDay(), second_} <=> std::pair{other.date_.toJulianDay(), other.second_};
}

Date date_from_iso(QStringView text)
{
    return make_date(number_at(text, 0, 4), number_at(text, 5, 2), number_at(text, 8, 2));
}

QString display(Date date)
{
    return written(date, "%3.%2.%1");
}

QString display(DateTime moment)
{
    return with_time(display(moment.date()), moment, " HH:mm:ss");
}

QString iso(Date date)
{
    return written(date, "%1-%2-%3");
}

QString iso(DateTime moment)
{
    return with_time(iso(moment.date()), moment, "'T'HH:mm:ss");
}

QString digits(Date date)
{
    // A table writes one for every date that it stores: written digit by digit, unless the year has not four.
    const int year = date.year();
    // The pairs below can hold only a four-digit year; other dates take the slower way, and a null
    // one comes out empty.
    if (date.isNull() || year < 1000 || year > 9999)
        return iso(date).remove('-');
    // 4 March 2004 splits into 20, 4, 3 and 4, each written as two digits: "20040304".
    const int parts[]{year / 100, year % 100, date.month(), date.day()};
    QString text{8, Qt::Uninitialized};
    QChar* digit = text.data();
    for (const int part : parts) {
        *digit++ = QChar{u'0' + part / 10};
        *digit++ = QChar{u'0' + part % 10};
    }
    return text;
}

QString digits(DateTime moment)
{
    return with_time(digits(moment.date()), moment, "HHmmss");
}

} // namespace zur
