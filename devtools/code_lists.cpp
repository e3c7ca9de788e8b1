/*
 * Turns two comma-separated delivery files into work tables. Each line is split with its quotes
 * kept, fitted to the table's layout by position, shown to a filter and appended if accepted. The
 * quotes come off in a second pass over the finished table, which has to stay second: the filter
 * for the brand compares the value with its quotes still on.
 */
#include "devtools/code_lists.h"

#include "platform/core/files.h"

namespace zur {
namespace {

using namespace fields;

// The order of the fields is the order of the values in a line. A brand of width 3 just holds 'C'
// with both quotes; a longer one such as 'CD' is cut to 'CD without its closing quote and so fails
// the filter.
const Layout c_PP_servisnr{text("brand", 3), text("pnr", 6), text("desc", 100)};
const Layout c_PP_nr{integer("id"),    text("typ", 5),  text("normap", 10), text("normam", 10), text("cislo", 10),
                     text("brand", 3), integer("ope1"), integer("ope2"),    integer("ope3"),    integer("ope4")};

/// The value as its field takes it: a text cut to the width, quotes and all; a number read from its digits.
Value field_value(const Field& field, const QString& raw)
{
    // The opening quote takes one place: at width 6, '123456' becomes '12345, and 12345 once
    // unquoted.
    if (field.type == FieldType::text)
        return raw.left(field.width);
    // An empty, quoted or otherwise unreadable number becomes 0, which the filter on the id in
    // `pp_import` then refuses.
    bool read = false;
    const qint64 number = raw.trimmed().toLongLong(&read);
    return read ? Value{number} : Value{0};
}

/// Appends each line of the file that `keep` accepts, its values in the order of the fields.
void load(const Table& table, const QString& path, const std::function<bool(const std::vector<Value>&)>& keep)
{
    const Layout& layout = table.layout();
    // A newline at the end of the file leaves one empty last line. It becomes a row of empty texts
    // and zeros, which both filters refuse.
    const QStringList lines = read_text_file(path).split('\n');
    for (QString line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QStringList values = delivery_values(line);
        std::vector<Value> row;
        row.reserve(layout.fields().size());
        // The layout sets the length of the row: values missing at the end of a line count as
        // empty, and surplus ones are dropped.
        for (int i = 0; i < static_cast<int>(layout.fields().size()); ++i)
            row.push_back(field_value(layout.fields()[i], i < values.size() ? values[i] : QString{}));
        if (keep(row))
            table.append_by_position(row);
    }
}

void unquote(const Table& table, const QStringList& fields)
{
    for (const TableRow& row : table.rows()) {
        Record changes;
        for (const QString& field : fields)
            changes.set(field, row[field].text().remove('\''));
        table.update(row.number(), changes);
    }
}

} // namespace

QStringList delivery_values(const QString& line)
{
    QStringList values;
    QString value;
    bool quoted = false;
    for (const QChar character : line) {
        // The quote only switches the state and is still added to the value below. So 'C','a,b',5
        // gives three values: 'C', 'a,b' and 5.
        if (character == '\'')
            quoted = !quoted;
        if (character == ',' && !quoted) {
            values << value;
            value.clear();
            continue;
        }
        value += character;
    }
    // No comma follows the last value, so it is added here; an empty line therefore gives one
    // empty value.
    values << value;
    return values;
}

void pp_import(Workspace& workspace, const QString& folder)
{
    const Table services = workspace.create("c_PP_servisnr", c_PP_servisnr);
    load(services, join_path(folder, "c_pp_ppservisnr.da0"),
         [](const std::vector<Value>& row) { return row[0].text() == "'C'"; });
    unquote(services, {"pnr", "desc", "brand"});

    const Table numbers = workspace.create("c_PP_nr", c_PP_nr);
    load(numbers, join_path(folder, "c_pp_ppnr.da0"),
         [](const std::vector<Value>& row) { return row[0].integer() > 0; });
    unquote(numbers, {"typ", "cislo", "brand"});
    // Both tables are left at their first row for whoever looks at them next.
    services.go_top();
    numbers.go_top();
}

} // namespace zur
