#include "helpers/filters.h"

#include "platform/core/text.h"

namespace zur {
namespace {

bool is_digit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool is_ascii_letter(QChar character)
{
    return character.unicode() < 0x80 && character.isLetter();
}

/// Unicode also counts "µ" and "ˇ" as letters; the script tells them apart.
bool is_host_letter(QChar character)
{
    return character.script() == QChar::Script_Latin && cp1250_byte(character);
}

} // namespace

QString _prevcz(QString text)
{
    constexpr QStringView accented = u"áäčďéëěíĺľňöŕřšťúůüýžÁÄČĎÉËĚÍĹĽŇÖŔŘŠŤÚŮÜÝŽ";
    constexpr QStringView plain = u"AACDEEEILLNORRSTUUUYZ";
    for (QChar& character : text) {
        if (const qsizetype at = accented.indexOf(character); at >= 0)
            character = plain[at % plain.size()];
    }
    return text;
}

QString _preved_ceske(QString text, const QString& pcVyjimka)
{
    for (QChar& character : text) {
        if (!is_ascii_letter(character) && !pcVyjimka.contains(character))
            character = u'?';
    }
    return text;
}

QString _remove_not_09az(QString text, const QString& pcVyjimka)
{
    return text.removeIf([&](QChar character) {
        return !is_digit(character) && !is_host_letter(character) && !pcVyjimka.contains(character);
    });
}

QString _remove_az(QString text)
{
    return text.removeIf(std::not_fn(is_digit));
}

} // namespace zur
