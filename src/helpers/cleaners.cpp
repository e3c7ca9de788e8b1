#include "helpers/cleaners.h"

#include "platform/core/text.h"

namespace zur {
namespace {

struct Unit {
    /// Separated by blanks.
    QStringView keys;
    QStringView code;
};

// "ÄŚJ" is what "ČJ" in UTF-8 looks like when it is read as Windows-1250.
constexpr Unit units[] = {
    {u"U KUS", u"ks"},
    {u"PAR PÁR", u"Pár"},
    {u"SD SAD S", u"Sada"},
    {u"BAL B", u"Bal."},
    {u"BR BAR SUD", u"Barel"},
    {u"KG", u"kg"},
    {u"DKG", u"dkg"},
    {u"G GR", u"g"},
    {u"L LIT", u"L"},
    {u"DCL", u"dl"},
    {u"CL", u"cl"},
    {u"ML", u"ml"},
    {u"M MET", u"m"},
    {u"DM DCM", u"dm"},
    {u"CM", u"cm"},
    {u"KM", u"km"},
    {u"ČJ CJ EJ T ÄŚJ CAW", u"CJ"},
    {u"KČ", u"Kč"},
    {u"H HOD", u"h"},
    {u"DEN", u"den"},
    {u"MJ P", u"LJ"},
};

} // namespace

QString conv_cdtot(const QString& stamp, DateTime now)
{
    if (stamp.size() != 14)
        return iso(now);
    return QString{stamp}.insert(12, u':').insert(10, u':').insert(8, u'T').insert(6, u'-').insert(4, u'-');
}

QString conv_cdtot(DateTime stamp, DateTime now)
{
    return iso(stamp.empty() ? now : stamp);
}

QString conv_jednotky(const QString& unit)
{
    const QString key = without(upper(unit), u" .,-0123456789");
    for (const auto& [keys, code] : units) {
        if (keys.split(u' ').contains(key))
            return code.toString();
    }
    return "U";
}

} // namespace zur
