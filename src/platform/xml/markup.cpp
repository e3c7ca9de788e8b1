#include "platform/xml/markup.h"

namespace zur {
namespace {

bool xml_can_hold(QStringView text, qsizetype at)
{
    const QChar character = text[at];
    if (character.isHighSurrogate())
        return at + 1 < text.size() && text[at + 1].isLowSurrogate();
    if (character.isLowSurrogate())
        return at > 0 && text[at - 1].isHighSurrogate();
    if (character < u' ')
        return character == u'\t' || character == u'\n' || character == u'\r';
    return character.unicode() < 0xFFFE;
}

/// Whether a character is surely written as it stands, whatever is escaped: every character that is ever escaped, or
/// that XML cannot hold, lies below "?" or from the surrogates on.
bool written_as_it_stands(QChar character)
{
    return character > u'>' && character < u'\xD800';
}

/// Appends `text`, with each character for which `escape` has an answer replaced by it.
template <typename Escape>
void append_escaped(QString& out, QStringView text, Escape escape)
{
    qsizetype copied = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (written_as_it_stands(text[at]))
            continue;
        const QStringView replacement = xml_can_hold(text, at) ? escape(text[at].unicode()) : u" ";
        if (replacement.isNull())
            continue;
        out.append(text.sliced(copied, at - copied)).append(replacement);
        copied = at + 1;
    }
    out.append(text.sliced(copied));
}

QStringView escape_in_text(char16_t character, Ampersand ampersand)
{
    switch (character) {
    case u'&':
        return ampersand == Ampersand::itself ? u"&amp;" : QStringView{};
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    default:
        return {};
    }
}

/// A reader would turn a plain tab or line end in an attribute into a blank.
QStringView escape_in_attribute(char16_t character, Ampersand ampersand)
{
    switch (character) {
    case u'"':
        return u"&quot;";
    case u'\t':
        return u"&#9;";
    case u'\n':
        return u"&#10;";
    case u'\r':
        return u"&#13;";
    default:
        return escape_in_text(character, ampersand);
    }
}

} // namespace

void append_text(QString& out, QStringView text, Ampersand ampersand)
{
    append_escaped(out, text, [ampersand](char16_t character) { return escape_in_text(character, ampersand); });
}

qsizetype text_size(QStringView text, Ampersand ampersand)
{
    // Only "&", "<" and ">" are written longer; a character that XML cannot hold becomes a single blank.
    qsizetype size = text.size();
    for (const QChar character : text) {
        if (written_as_it_stands(character))
            continue;
        if (const QStringView replacement = escape_in_text(character.unicode(), ampersand); !replacement.isNull())
            size += replacement.size() - 1;
    }
    return size;
}

void append_attribute(QString& out, QStringView name, QStringView value, Ampersand ampersand)
{
    out.append(u' ').append(name).append(u"=\"");
    append_escaped(out, value, [ampersand](char16_t character) { return escape_in_attribute(character, ampersand); });
    out.append(u'"');
}

void append_verbatim(QString& out, QStringView text)
{
    append_escaped(out, text, [](char16_t) { return QStringView{}; });
}

} // namespace zur
