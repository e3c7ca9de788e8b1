#include "helpers/escaping.h"

#include "platform/core/text.h"

namespace zur {
namespace {

/// The number by which ZUR wants `character` referred to, unless it goes as it is.
std::optional<int> reference_number(QChar character)
{
    const auto byte = cp1250_byte(character);
    if (!byte)
        return std::nullopt;
    if (QStringView{u"€Ž‘’“”•–—™š›ťž"}.contains(character))
        return *byte;
    const int code = character.unicode();
    const bool punctuation = code > ' ' && code <= '~' && !character.isLetterOrNumber();
    const bool latin = code > 0xA0 && code < 0x180;
    return punctuation || latin ? std::optional{code} : std::nullopt;
}

} // namespace

Escaped convtrans(QStringView text)
{
    QString markup;
    for (const QChar character : text) {
        if (const auto number = reference_number(character))
            markup += "&#" + QString::number(*number) + u';';
        else
            markup += character;
    }
    return {markup};
}

Escaped conv_and(const QString& text)
{
    return {text.toHtmlEscaped().replace(u'\\', u'-').replace(u'/', u'-')};
}

} // namespace zur
