#include "platform/tables/storage/field_codec.h"
#include "tests/platform/tables/fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace zur {
namespace {

/// Prints the fields, the live records and the deleted ones, each value as a plain text.
constexpr auto reader = R"(
import datetime, json, sys
from dbfread import DBF

def plain(value):
    if value is None:
        return ""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (datetime.date, datetime.datetime)):
        return value.isoformat()
    return str(value)

table = DBF(sys.argv[1], load=True)
rows = lambda records: [[plain(value) for value in record.values()] for record in records]
print(json.dumps({"fields": table.field_names, "records": rows(table.records), "deleted": rows(table.deleted)}))
)";

/// What the other reader makes of a table file.
QJsonObject read_elsewhere(const QString& path)
{
    QProcess python;
    // Debian's own interpreter, which has the reader installed.
    python.start("/usr/bin/python3", {"-c", reader, path});
    python.waitForFinished();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

/// Each row has what was written into it, the id that it was given, and the empty value of the type elsewhere.
void expect_rows(const Layout& layout, const QJsonArray& rows, const std::vector<std::pair<int, Record>>& written)
{
    ASSERT_EQ(rows.size(), std::ssize(written));
    for (int row = 0; row < rows.size(); ++row) {
        const auto& [id, values] = written[row];
        const QJsonArray read = rows[row].toArray();
        ASSERT_EQ(read.size(), layout.size());
        for (int position = 0; position < read.size(); ++position) {
            const Field& field = layout.fields()[position];
            const Value expected = field.assigns_ids ? Value{id} : values[field.name];
            EXPECT_EQ(storage::converted(field.type, read[position].toString()),
                      storage::converted(field.type, expected))
                << field.name.toStdString() << " = " << read[position].toString().toStdString();
        }
    }
}

TEST_F(WithTableFile, AnotherReaderReadsWhatWeWrite)
{
    const Record deleted{{"Name", "smazaný"}, {"Note", "Ďábel"}, {"When", DateTime{1999, 12, 31, 0, 0, 1}}};
    const Record last{{"Price", -0.5_d}, {"Amount", -1}, {"isOK", false}, {"Note", "ó"}};
    const Table table = create_table_file(path, every_type);
    table.append(every_value);
    table.append();
    table.append(deleted);
    table.remove();
    table.append(last);

    const QJsonObject read = read_elsewhere(path);
    EXPECT_THAT(read["fields"].toVariant().toStringList(),
                ElementsAre("ID", "NAME", "PRICE", "COUNT", "AMOUNT", "V_L_ODDATU", "WHEN", "ISOK", "NOTE"));
    expect_rows(every_type, read["records"].toArray(), {{1, every_value}, {2, {}}, {4, last}});
    expect_rows(every_type, read["deleted"].toArray(), {{3, deleted}});
}

} // namespace
} // namespace zur
