#include "helpers/customer_codes.h"

#include "platform/core/text.h"

#include <QStringList>

namespace zur {

QString telefon(const QString& text, PhonePunctuation punctuation)
{
    const QString number = without(upper(text), u" \\/-ABCDEFGHIJKLMNOPQRSTUVWXYZÁÄČĎÉĚËÍĹĽŇÓÖŘŔŠŤÚŮÜÝŽ");
    return punctuation == PhonePunctuation::kept ? number : without(number, u"&#:.,");
}

QString sex(qint64 zk_pohlavi)
{
    return zk_pohlavi == 1 ? "M" : zk_pohlavi == 2 ? "F" : "";
}

int sex_revert(const QString& letter)
{
    return letter.startsWith(u'M') ? 1 : letter.startsWith(u'F') ? 2 : 0;
}

QString salutation(qint64 Z_PF, const QString& zk_oslov, qint64 zk_pohlavi)
{
    switch (Z_PF) {
    case customer_kind::person:
        return upper(zk_oslov).contains("SLEČNA") ? "3" : QString::number(zk_pohlavi);
    case customer_kind::firm:
    case customer_kind::person_with_business_id:
        return "4";
    case customer_kind::institution:
        return "5";
    default:
        return "0";
    }
}

QString salutation_word(qint64 code)
{
    return QStringList{"", "Pan", "Paní", "Slečna", "Firma", "Instituce"}.value(code);
}

QString salutation_text(qint64 code)
{
    return code == 4 ? "Společnost" : salutation_word(code);
}

} // namespace zur
