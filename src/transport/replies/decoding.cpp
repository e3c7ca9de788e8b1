#include "transport/replies/decoding.h"

#include "platform/core/text.h"

#include <QRegularExpression>

#include <array>

namespace zur {
namespace {

/// The references that ZUR writes, and that alone are decoded: the first and last number of each run.
constexpr std::pair<int, int> listed_ranges[]{
    {33, 47},   {58, 64},   {91, 96},   {123, 126}, {128, 128}, {130, 130}, {138, 138}, {142, 142},
    {145, 151}, {153, 155}, {157, 158}, {164, 164}, {166, 169}, {171, 174}, {176, 184}, {187, 187},
    {193, 194}, {196, 196}, {199, 201}, {203, 203}, {205, 206}, {211, 212}, {214, 215}, {218, 218},
    {220, 221}, {223, 223}, {225, 226}, {228, 228}, {231, 233}, {235, 238}, {242, 244}, {246, 250},
    {252, 253}, {258, 263}, {268, 273}, {280, 283}, {313, 314}, {317, 318}, {321, 324}, {327, 328},
    {336, 337}, {340, 341}, {344, 347}, {350, 357}, {366, 369}, {377, 382},
};

constexpr int highest_listed = 382;

/// Each listed reference's character, by its number; null for the others.
const std::array<QChar, highest_listed + 1>& reference_table()
{
    static const auto table = [] {
        std::array<QChar, highest_listed + 1> characters{};
        for (const auto& [first, last] : listed_ranges) {
            for (int number = first; number <= last; ++number) {
                if (number < 256)
                    characters[number] = cp1250_character(static_cast<unsigned char>(number));
                else
                    characters[number] = QChar{number};
            }
        }
        // Where ZUR's table departs from the code page.
        characters[34] = u'\'';
        characters[130] = u'.';
        characters[178] = u'2';
        characters[179] = u'3';
        return characters;
    }();
    return table;
}

/// Whether a reference begins at the start of `text`: "&amp;", "&#200;", "&#x1F;".
bool begins_reference(QStringView text)
{
    static const QRegularExpression reference{R"(^&(?:amp|lt|gt|quot|apos|#[0-9]+|#x[0-9A-Fa-f]+);)"};
    return reference.match(text.left(16)).hasMatch();
}

/// The number of a reference "#N;" without leading zeros at `at`, and its length; nothing when there is none.
std::optional<std::pair<int, qsizetype>> listed_reference_at(QStringView text, qsizetype at)
{
    if (at + 3 >= text.size() || text[at] != u'#' || text[at + 1] == u'0')
        return std::nullopt;
    int number = 0;
    qsizetype end = at + 1;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9' && number <= highest_listed)
        number = number * 10 + (text[end++].unicode() - u'0');
    if (end == at + 1 || end >= text.size() || text[end] != u';' || number > highest_listed ||
        reference_table()[number].isNull())
        return std::nullopt;
    return std::pair{number, end + 1 - at};
}

void append_decoded(QString& out, QChar character)
{
    if (character == u'<')
        out += u"&lt;";
    else if (character == u'&')
        out += u"&amp;";
    else
        out += character;
}

/// The markup of the inner document as it is escaped: each `from` becomes its `to`.
using Markup = std::initializer_list<std::pair<QStringView, QChar>>;
constexpr Markup markup_once{{u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&#039;", u'\''}, {u"&quot;", u'"'}};
constexpr Markup markup_twice{{u"&amp;lt;", u'<'}, {u"&amp;gt;", u'>'}, {u"&amp;#039;", u'\''}, {u"&amp;quot;", u'"'}};
/// Enough to tell which of them an "&" begins.
constexpr qsizetype longest_markup = 10;

/// Appends `text` with the markup put back, in one pass. Unless the text is the `last` of its document, it stops at an
/// "&" too near its end to tell what it begins; it gives back how much of the text it used.
qsizetype restore_markup(QStringView text, QString& out, Markup markup, bool last)
{
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1)) {
        if (!last && text.size() - at < longest_markup) {
            out.append(text.sliced(copied, at - copied));
            return at;
        }
        const QStringView rest = text.sliced(at);
        for (const auto& [from, to] : markup) {
            if (rest.startsWith(from)) {
                out.append(text.sliced(copied, at - copied)).append(to);
                copied = at + from.size();
                at = copied - 1;
                break;
            }
        }
    }
    out.append(text.sliced(copied));
    return text.size();
}

/// What an "&" followed by its run of "amp;" needs to be decoded: the longest reference, or 15 characters to tell
/// whether it begins one.
constexpr qsizetype reference_window = 16;

/// `odhesovani` of `text`, appended to `out`. Unless the text is the `last` of its document, it stops at an "&" too
/// near its end to tell what it stands for; it gives back how much of the text it used.
qsizetype decode_references(QStringView text, QString& out, bool last)
{
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at)) {
        out.append(text.sliced(copied, at - copied));
        // "&amp;" is decoded twice over, so "&amp;amp;" is a plain "&" too.
        qsizetype after = at + 1;
        int escaped = 0;
        while (text.sliced(after).startsWith(u"amp;")) {
            after += 4;
            ++escaped;
        }
        if (!last && text.size() - after < reference_window)
            return at;
        escaped = std::max(escaped - 2, 0);
        std::optional<std::pair<int, qsizetype>> listed;
        if (escaped == 0 && text.sliced(after).startsWith(u"quot;")) {
            out += u'\'';
            after += 5;
        } else if (escaped <= 1 && (listed = listed_reference_at(text, after))) {
            append_decoded(out, reference_table()[listed->first]);
            after += listed->second;
        } else {
            out += u'&';
            for (int i = 0; i < escaped; ++i)
                out += u"amp;";
            if (escaped == 0) {
                // An "&" that begins no reference would break the document.
                if (!begins_reference(QString{u'&'}.append(text.sliced(after).left(15))))
                    out += u"amp;";
            }
        }
        copied = at = after;
    }
    out.append(text.sliced(copied));
    return text.size();
}

/// Puts `text` after what is `pending`, hands what `use` uses of both to it, and keeps the rest pending.
template <typename Use>
void go_on(QString& pending, QStringView text, Use use)
{
    if (pending.isEmpty()) {
        pending.append(text.sliced(use(text)));
        return;
    }
    pending.append(text);
    pending.remove(0, use(QStringView{pending}));
}

/// A name shorter than this that ends in a letter is only cut, whatever the length of the field names.
constexpr qsizetype short_name = 13;

QString abbreviated(QString name, int length)
{
    name.replace(u'-', u'_');
    const QString trimmed = name.trimmed();
    if (name.size() < short_name && !trimmed.isEmpty() && trimmed.back().isLetter())
        return name.left(length);
    const auto marks = [](QChar character) { return character.isUpper() || !character.isLetter(); };
    QString marked;
    for (const QChar character : name)
        if (marks(character))
            marked += character;
    if (marked.size() >= 3)
        return marked.left(length);
    QString syllables;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (marks(name[at])) {
            syllables += name.mid(at, 3);
            at += 2;
        }
    }
    return syllables.size() >= 3 ? syllables : name.left(length);
}

} // namespace

Escaping escaping_of(const QString& text, const QString& root)
{
    // The root or a fault as an element, under any prefix; both are looked for in one pass over a large text.
    const QRegularExpression as_markup{R"(<(?:[\w.-]+:)?(?:)" + QRegularExpression::escape(root.section(u':', -1)) +
                                       R"(|Fault)[\s/>])"};
    if (text.contains(as_markup))
        return Escaping::none;
    if (text.contains(u"&lt;Zur:ROOT"))
        return Escaping::once;
    if (text.contains(u"&amp;lt;"))
        return Escaping::twice;
    return text.contains(u"&lt;") ? Escaping::once : Escaping::none;
}

InnerDocument::InnerDocument(const QString& text, Escaping escaping) : source_{text}
{
    if (escaping == Escaping::none) {
        stage_ = Stage::as_it_stands;
        return;
    }
    const bool twice = escaping == Escaping::twice;
    const QStringView open = twice ? u"&amp;lt;" : u"&lt;";
    const QStringView close = twice ? u"&amp;gt;" : u"&gt;";
    const qsizetype first = text.indexOf(open);
    const qsizetype last = text.lastIndexOf(close);
    if (first < 0 || last < first) {
        stage_ = Stage::references;
        return;
    }
    // Escaped quotes delimit the attributes of the inner document: they stay double quotes.
    source_ = source_.sliced(first, last + close.size() - first);
    stage_ = twice ? Stage::markup_twice : Stage::markup_once;
}

bool InnerDocument::next(QString& piece)
{
    piece.resize(0);
    while (piece.isEmpty() && made_ < source_.size()) {
        const qsizetype end = std::min(made_ + piece_size, source_.size());
        const QStringView text = source_.sliced(made_, end - made_);
        const bool last = end == source_.size();
        made_ = end;
        if (stage_ == Stage::as_it_stands) {
            piece.append(text);
            continue;
        }
        const auto decode = [&](QStringView pending) { return decode_references(pending, piece, last); };
        if (stage_ == Stage::references) {
            go_on(references_pending_, text, decode);
            continue;
        }
        const Markup markup = stage_ == Stage::markup_twice ? markup_twice : markup_once;
        QString marked;
        go_on(markup_pending_, text,
              [&](QStringView pending) { return restore_markup(pending, marked, markup, last); });
        go_on(references_pending_, marked, decode);
    }
    return !piece.isEmpty();
}

QString unescape_reply(const QString& text, Escaping escaping)
{
    if (escaping == Escaping::none)
        return text;
    QString whole;
    whole.reserve(text.size());
    InnerDocument document{text, escaping};
    for (QString piece; document.next(piece);)
        whole.append(piece);
    return whole;
}

QString odhesovani(QStringView text)
{
    QString out;
    out.reserve(text.size());
    decode_references(text, out, true);
    return out;
}

char type_letter(FieldType type)
{
    switch (type) {
    case FieldType::date_time:
        return 'T';
    case FieldType::date:
        return 'D';
    case FieldType::logical:
        return 'L';
    case FieldType::numeric:
    case FieldType::integer:
        return 'N';
    case FieldType::currency:
        return 'Y';
    default:
        return 'C';
    }
}

char type_letter(const Value& value)
{
    if (value.is_date_time())
        return 'T';
    if (value.is_date())
        return 'D';
    if (value.is_logical())
        return 'L';
    return value.is_number() ? 'N' : 'C';
}

Value prev_val(const QString& value, char type)
{
    switch (type) {
    case 'T':
        return DateTime::from_iso(QStringView{value}.left(19));
    case 'D':
        return date_from_iso(value);
    case 'L':
        return value.compare(u"true", Qt::CaseInsensitive) == 0 || value == u"1";
    case 'N':
    case 'Y':
        return value.compare(u"true", Qt::CaseInsensitive) == 0 ? Decimal{1} : Decimal::leading(value);
    default:
        return value;
    }
}

QString convuppe(QString name)
{
    return abbreviated(std::move(name), 10);
}

QString convuppe2(QString name)
{
    return abbreviated(std::move(name), 12);
}

} // namespace zur
