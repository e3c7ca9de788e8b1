#include "transport/replies/preamble.h"

#include "transport/replies/decoding.h"

namespace zur {
namespace {

constexpr int no_reply = -99;
constexpr int service_fault = -95;

/// The value of `attribute` as it is written in `text`: the characters between the quote after its equals sign and
/// the next quote. Empty when the text does not hold it.
QString raw_attribute(QStringView text, QStringView attribute)
{
    for (qsizetype at = text.indexOf(attribute); at >= 0; at = text.indexOf(attribute, at + 1)) {
        const bool starts_name = at == 0 || text[at - 1].isSpace();
        const qsizetype equals = at + attribute.size();
        if (!starts_name || equals >= text.size() || text[equals] != u'=')
            continue;
        const qsizetype open = text.indexOf(u'"', equals);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'"', open + 1);
        return close < 0 ? QString{} : text.sliced(open + 1, close - open - 1).toString();
    }
    return {};
}

/// Parses the working text; a text that does not parse may be read again with "+" for every "&".
std::optional<XmlDocument> parse(QString& text, const Preamble& preamble)
{
    // The text is held as Unicode, so the encoding that it declares cannot keep it from parsing.
    if (auto document = XmlDocument::parse(text))
        return document;
    if (!preamble.ampersand_as_plus)
        return std::nullopt;
    text.replace(u'&', u'+');
    return XmlDocument::parse(text);
}

/// The text that is parsed: the inner document of the reply, without the prefixes that the preamble drops.
QString working_text(const Reply& reply, const Preamble& preamble, Escaping escaping)
{
    QString text = unescape_reply(reply._odpoved, escaping);
    if (preamble.strip_ns_prefixes)
        for (const char* prefix : {"ns1:", "ns2:", "ns3:", "ns4:"})
            text.remove(QLatin1String{prefix});
    return text;
}

/// The inner document of a large reply, parsed as it is decoded and archived as kind 'R', so that its text is never
/// held whole; nothing when it does not parse so, and the whole text must be read. The whole stage is archived either
/// way.
std::optional<XmlDocument> parse_as_archived(Reply& reply, Escaping escaping)
{
    auto stage = reply.savearch.begin('R');
    InnerDocument inner{reply._odpoved, escaping};
    const std::function<bool(QString&)> next = [&](QString& piece) {
        if (!inner.next(piece))
            return false;
        stage.write(piece);
        return true;
    };
    auto document = XmlDocument::parse_pieces(next);
    for (QString rest; next(rest);) {
    }
    return document;
}

/// Steps shared by both styles, up to the parsed document. False when there is no reply text to read. The working
/// text is left empty when a large reply has been parsed without it; `needs_text` asks for it all the same.
bool open_text(Reply& reply, const Preamble& preamble, QString& text, std::optional<XmlDocument>& document,
               bool needs_text)
{
    if (reply._odpoved.isEmpty()) {
        if (reply.lnchyba == 0) {
            reply.lnchyba = no_reply;
            reply.lcchyba = "Služba nevrátila odpověď";
        }
        return false;
    }
    if (preamble.archive_received)
        reply.savearch(reply._odpoved, 'O');
    const Escaping escaping = escaping_of(reply._odpoved, preamble.root);
    const bool in_pieces =
        !needs_text && !preamble.strip_ns_prefixes && reply._odpoved.size() > XmlDocument::reading_piece;
    if (in_pieces) {
        document = parse_as_archived(reply, escaping);
        if (document)
            return true;
    }
    text = working_text(reply, preamble, escaping);
    if (!in_pieces)
        reply.savearch(text, 'R');
    QString parsed = text;
    document = parse(parsed, preamble);
    return true;
}

bool has_element(const std::optional<XmlDocument>& document, const QString& name)
{
    return document && document->first(name).has_value();
}

} // namespace

std::optional<XmlDocument> open_reply(Reply& reply, const Preamble& preamble)
{
    QString text;
    std::optional<XmlDocument> document;
    if (!open_text(reply, preamble, text, document, false))
        return std::nullopt;
    if (preamble.archive_parsed_early && document)
        reply.savearch(*document, 'T');
    if (!has_element(document, preamble.root)) {
        if (text.isEmpty())
            text = working_text(reply, preamble, escaping_of(reply._odpoved, preamble.root));
        reject_reply(reply, text, document ? &*document : nullptr, preamble);
        return std::nullopt;
    }
    // The working text is needed no more once the root is found; a large reply is not held twice while the
    // document is written out.
    text = QString{};
    if (!preamble.archive_parsed_early)
        reply.savearch(*document, 'T');
    if (const auto code = document->first("Zur:ReturnCode")) {
        reply.rcval = code->attribute("Val");
        reply.rcmsg = code->attribute("Msg");
    }
    return document;
}

std::optional<XmlDocument> open_records(Reply& reply, const Preamble& preamble)
{
    auto document = open_reply(reply, preamble);
    if (document && !document->first("Zur:ReturnCode"))
        return std::nullopt;
    return document;
}

SoapReply open_soap_reply(Reply& reply, const Preamble& preamble)
{
    SoapReply opened;
    if (!open_text(reply, preamble, opened.text, opened.document, true))
        return opened;
    opened.has_response = has_element(opened.document, preamble.root);
    if (opened.has_response)
        reply.savearch(*opened.document, 'T');
    return opened;
}

void err_not_xml(Reply& reply, const QString& text)
{
    if (text.isEmpty())
        return;
    reply.savearch(reply._odpoved, 'E');
    const qsizetype at = text.indexOf(u"Zur:ReturnCode");
    if (at < 0)
        return;
    QStringView stretch = QStringView{text}.sliced(at).left(500);
    if (const qsizetype end = stretch.indexOf(u"/Zur"); end >= 0)
        stretch = stretch.left(end);
    if (!stretch.contains(u"Val"))
        return;
    reply.rcval = raw_attribute(stretch, u"Val");
    reply.rcmsg = raw_attribute(stretch, u"Msg").trimmed();
}

void reject_reply(Reply& reply, const QString& text, const XmlDocument* document, const Preamble& preamble)
{
    err_not_xml(reply, text);
    const bool salvaged_success = reply.rcval.trimmed() == u"0";
    if (salvaged_success && !preamble.salvaged_success_counts) {
        // "0" read from a reply that could not be read is no proof that ZUR did anything.
        reply.rcval.clear();
        reply.rcmsg.clear();
    }
    servererror(reply, document);
}

void servererror(Reply& reply, const XmlDocument* document)
{
    if (!reply.rcval.isEmpty() || !reply.rcmsg.isEmpty())
        return;
    reply.lnchyba = service_fault;
    reply.lcchyba = "Služba vrátila chybu: ";
    if (!document || !document->first("soapenv:Fault"))
        return;
    if (const auto code = document->first("faultcode"))
        reply.lcchyba += code->text() + " - ";
    if (const auto text = document->first("faultstring"))
        reply.lcchyba += text->text();
}

void _additemcoll(Reply& reply, const QString& name)
{
    if (!reply.UsedCursor.contains(name, Qt::CaseInsensitive))
        reply.UsedCursor.append(name);
}

} // namespace zur
