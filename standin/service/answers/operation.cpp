/*
 * Holds the helpers that the answer files share: filling templates, numbering lists and comparing
 * search texts. A search criterion first has its code-page letters repaired and is then brought to
 * the same form as the stored text, as the request's flags demand.
 */
#include "standin/service/answers/operation.h"

#include "platform/core/text.h"

namespace zur::standin {
namespace {

/// Clients send a few letters, "š" and "ž" among them, under their numbers in Windows-1250.
QString with_code_page_letters(QString text)
{
    for (QChar& character : text) {
        // Numbers from 0x80 to 0x9F are control characters in Unicode but letters and signs in
        // Windows-1250, where 0x9A is "š". Characters outside this range are kept.
        if (character.unicode() >= 0x80 && character.unicode() < 0xA0)
            character = cp1250_character(character.cell());
    }
    return text;
}

QString without_accents(const QString& text)
{
    // Canonical decomposition splits "š" into "s" and a combining caron, and removing the marks
    // leaves "s".
    return text.normalized(QString::NormalizationForm_D).removeIf([](QChar character) { return character.isMark(); });
}

} // namespace

QString filled(QString markup, const Node& values)
{
    // Values are escaped here, so callers must pass them raw.
    for (const auto& [name, value] : values.attributes)
        markup.replace('{' + name + '}', value.toHtmlEscaped());
    return markup;
}

QString listed(const QString& element, std::vector<Node> records)
{
    QString markup;
    for (int number = 0; Node & record : records) {
        record.name = element;
        markup += record.set("Number", QString::number(number++)).to_xml();
    }
    return markup;
}

QString name_of(const Node& customer)
{
    return customer.has("FirmName") ? customer["FirmName"] : customer["LastName"];
}

bool matches(const QString& stored, const QString& wanted, const Received& request)
{
    const auto flag = [&](const char* name) { return request.attribute(name, "Val") == "true"; };
    const auto comparable = [&](const QString& text) {
        // Matching without accents also ignores case and takes precedence over the case flag.
        if (flag("Zur:AMatch"))
            return without_accents(text).toUpper();
        return flag("Zur:CSens") ? text : text.toUpper();
    };
    const QString criterion = comparable(with_code_page_letters(wanted));
    return flag("Zur:PartKey") ? comparable(stored).startsWith(criterion) : comparable(stored) == criterion;
}

Response car_not_found()
{
    return Response::code(codes::car_not_found, "Vozidlo nebylo nalezeno");
}

} // namespace zur::standin
