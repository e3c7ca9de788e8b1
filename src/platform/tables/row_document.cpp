/*
 * Turns one row into an XML text and back again. The text is written by joining strings, while
 * reading goes through a stream reader that takes the first element under the root as the row and
 * its children as named texts. Appending reads a document in that way and hands the row to the
 * table.
 */
#include "platform/tables/row_document.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace zur {
namespace {

/// XML cannot hold most control characters at all, so they become blanks. A bare carriage return would be read back as
/// a line feed.
QString character_data(QString text)
{
    const auto forbidden = [](QChar c) {
        return (c < u' ' && c != u'\t' && c != u'\n' && c != u'\r') || c >= u'\xFFFE';
    };
    std::replace_if(text.begin(), text.end(), forbidden, u' ');
    // The carriage return is replaced after the escaping, which would otherwise turn the ampersand
    // of its reference into `&amp;`.
    return text.toHtmlEscaped().replace('\r', "&#13;");
}

void enter_root(QXmlStreamReader& xml)
{
    // Raising an error makes `atEnd()` true, so a refused DTD ends this loop and lets the caller's
    // `hasError()` report it.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        if (xml.isDTD())
            xml.raiseError("DTD není povoleno");
    }
}

Record read_row(QXmlStreamReader& xml)
{
    Record row;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // A name that comes twice keeps its first place and its last text. An element nested
        // inside a field is a reader error.
        row.set(name, xml.readElementText());
    }
    return row;
}

} // namespace

QString row_document(const QString& row_element, const Record& values)
{
    QString text = R"(<?xml version = "1.0" encoding="Windows-1252" standalone="yes"?>)";
    text += "\r\n<DunelData>\r\n\t<" + row_element + ">\r\n";
    for (const auto& [name, value] : values)
        text += "\t\t<" + name + '>' + character_data(value.text()) + "</" + name + ">\r\n";
    return text + "\t</" + row_element + ">\r\n</DunelData>\r\n";
}

std::optional<Record> read_row_document(const QString& document)
{
    QXmlStreamReader xml{document};
    enter_root(xml);
    std::optional<Record> row = xml.readNextStartElement() ? std::optional{read_row(xml)} : std::nullopt;
    // Reads on behind the row, so that malformed text there is an error too.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        throw Error{errors::invalid_argument, "Dokument XML nelze přečíst: " + xml.errorString()};
    return row;
}

bool append_row_document(const Table& table, const QString& document)
{
    const std::optional<Record> row = read_row_document(document);
    if (row)
        table.append_matching(*row);
    return row.has_value();
}

} // namespace zur
