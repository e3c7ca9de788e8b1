/*
 * Converts between Qt's text and Windows-1250, and gathers the small text rules for trimming,
 * upper case and comparison. One table gives the character of each byte from 0x80 up; its inverse
 * is computed from it at compile time, so the two cannot disagree. Bytes below 0x80 are ASCII and
 * bypass both tables.
 */
#include "platform/core/text.h"

#include <QCollator>

#include <algorithm>
#include <array>

namespace zur {
namespace {

// clang-format off
constexpr std::array<char16_t, 128> upper_half{
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

/// The byte of every code point up to the code page's highest; 0 where it has none.
constexpr auto byte_of = [] {
    // Sized by the highest code point in the table, so every entry has a place. Since real bytes
    // start at 0x80 here, 0 is free to mean "none".
    std::array<unsigned char, std::ranges::max(upper_half) + 1> bytes{};
    for (std::size_t i = 0; i < upper_half.size(); ++i)
        bytes[upper_half[i]] = static_cast<unsigned char>(0x80 + i);
    return bytes;
}();

} // namespace

QChar cp1250_character(unsigned char byte)
{
    return byte < 0x80 ? char16_t{byte} : upper_half[byte - 0x80];
}

std::optional<unsigned char> cp1250_byte(QChar character)
{
    const char16_t code = character.unicode();
    // ASCII must be answered first, because `byte_of` holds 0 for it.
    if (code < 0x80)
        return static_cast<unsigned char>(code);
    // The size test guards the index: characters above the table's highest have no element.
    if (code < byte_of.size() && byte_of[code] != 0)
        return byte_of[code];
    return std::nullopt;
}

QString from_cp1250(QByteArrayView bytes)
{
    QString text{bytes.size(), Qt::Uninitialized};
    std::ranges::transform(bytes, text.begin(), [](char byte) { return cp1250_character(byte); });
    return text;
}

QByteArray to_cp1250(QStringView text)
{
    // The text's length is the most that can be needed; skipped surrogates leave the end unused,
    // and it is cut off below.
    QByteArray bytes{text.size(), Qt::Uninitialized};
    char* end = bytes.data();
    const char16_t* const characters = text.utf16();
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Most of a text is ASCII, which stands as it is.
        if (characters[at] < 0x80) {
            *end++ = static_cast<char>(characters[at]);
            continue;
        }
        const QChar character{characters[at]};
        // The high half of a pair yields the "?" and the low half nothing, so "a" with an emoji,
        // three code units, becomes the two bytes "a?".
        if (!character.isLowSurrogate()) // a surrogate pair is one character
            *end++ = static_cast<char>(cp1250_byte(character).value_or('?'));
    }
    bytes.truncate(end - bytes.constData());
    return bytes;
}

QString trim(const QString& text)
{
    qsizetype first = 0;
    // Only the blank itself is removed; tabs and line ends stay, unlike in `is_blank`, where any
    // white space counts.
    while (first < text.size() && text[first] == ' ')
        ++first;
    return trim_end(text.mid(first));
}

QString trim_end(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return text.left(length);
}

QString without(QString text, QStringView characters)
{
    return text.removeIf([&](QChar character) { return characters.contains(character); });
}

bool is_blank(QStringView text)
{
    return text.trimmed().isEmpty();
}

QString upper(QString text)
{
    for (QChar& character : text) {
        // Both forms must exist in the code page, so that upper case never turns a storable
        // character into "?". The micro sign, whose capital is a Greek letter outside the page,
        // stays as it is.
        if (cp1250_byte(character) && cp1250_byte(character.toUpper()))
            character = character.toUpper();
    }
    return text;
}

bool same_name(const QString& a, const QString& b)
{
    // The lengths are compared first, which spares most unequal names the costlier comparison.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool has_prefix(const QString& text, const QString& prefix)
{
    // Every text starts with an empty prefix, so a blank one is ruled out explicitly.
    return !is_blank(prefix) && text.startsWith(prefix);
}

bool czech_less(const QString& a, const QString& b)
{
    // The collator is built on the first call and then reused, since a sort calls this many times.
    static const QCollator czech{QLocale{QLocale::Czech}};
    return czech.compare(a, b) < 0;
}

} // namespace zur
