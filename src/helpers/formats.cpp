#include "helpers/formats.h"

namespace zur {
namespace {

QString within_width(const QString& number)
{
    constexpr qsizetype width = 15;
    return number.size() > width ? QString(width, u'*') : number;
}

} // namespace

QString ttoxml(DateTime moment)
{
    return moment.empty() ? "0000-00-00T00:00:00" : iso(moment);
}

QString ttoxml(Date date)
{
    return ttoxml(DateTime{date});
}

QString dttoxml(DateTime moment, DateTime now)
{
    return iso(moment.empty() ? now : moment) + ".000+01:00";
}

QString dttoxml(Date date, DateTime now)
{
    return dttoxml(DateTime{date}, now);
}

QString _dtoxml(Date date)
{
    return iso(date);
}

QString _dtoxml(DateTime moment)
{
    return iso(moment.date());
}

QString _strxmldes(Decimal number, int places)
{
    return within_width(number.to_text(places));
}

QString _strxmlfloat(Decimal number, int places)
{
    return within_width(number.rounded(places).to_text());
}

QString _strxmlint(Decimal number)
{
    const QString whole = number.to_text().section(u'.', 0, 0);
    return whole == "-0" ? "0" : within_width(whole);
}

} // namespace zur
