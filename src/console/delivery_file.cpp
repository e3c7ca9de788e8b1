#include "console/delivery_file.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace zur {
namespace {

/// Reads one value from `at`, and leaves `at` behind the comma that ends it, or at the end of the line.
QString next_value(QStringView line, qsizetype& at)
{
    qsizetype start = at;
    while (start < line.size() && line[start] == u' ')
        ++start;
    if (start < line.size() && line[start] == u'\'') {
        // The closing apostrophe is the first one that only blanks separate from a comma or from the line's end.
        for (qsizetype quote = line.indexOf(u'\'', start + 1); quote >= 0; quote = line.indexOf(u'\'', quote + 1)) {
            qsizetype after = quote + 1;
            while (after < line.size() && line[after] == u' ')
                ++after;
            if (after == line.size() || line[after] == u',') {
                at = after + 1;
                return line.mid(start + 1, quote - start - 1).toString();
            }
        }
        // An apostrophe that is never closed: the text runs to the end of the line.
        at = line.size() + 1;
        return line.mid(start + 1).toString();
    }
    qsizetype comma = line.indexOf(u',', start);
    if (comma < 0)
        comma = line.size();
    at = comma + 1;
    return trim(line.mid(start, comma - start).toString());
}

} // namespace

void parse_delivery(QStringView text, const std::function<void(const QStringList&)>& take)
{
    QStringList values;
    bool first = true;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = text.mid(start, end - start);
        start = end + 1;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (std::exchange(first, false) || is_blank(line))
            continue;
        values.clear();
        for (qsizetype at = 0; at <= line.size();)
            values << next_value(line, at);
        take(values);
    }
}

std::vector<QStringList> parse_delivery(const QString& text)
{
    std::vector<QStringList> lines;
    parse_delivery(text, [&](const QStringList& values) { lines.push_back(values); });
    return lines;
}

Table read_delivery_file(const QString& path, const Layout& layout)
{
    const QByteArray bytes = read_file(native_path(path));
    if (bytes.isEmpty())
        throw Error{errors::cannot_read_file, "Soubor " + path + " je prázdný"};
    Table table{layout};
    std::vector<Value> values;
    parse_delivery(from_cp1250(bytes), [&](const QStringList& line) {
        values.assign(line.begin(), line.end());
        table.append_by_position(values);
    });
    table.go_top();
    return table;
}

} // namespace zur
