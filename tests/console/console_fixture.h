#pragma once

// A workstation with a mounted host panel and the stand-in ZUR, whose host tables are made as the sample installation
// makes them, empty, and whose deliveries wait in Import\ under the import root.

#include "platform/core/text.h"
#include "standin/host/tables.h"
#include "tests/transport/transport_fixture.h"

namespace zur {

class ConsoleTest : public TransportTest {
protected:
    ConsoleTest() { host.system.cfn_khdisk = join_path(root.path(), "import\\"); }

    /// Makes the host's table at that path under the data root, empty, in the layout of the sample installation.
    Table make_table(const char* path) const
    {
        for (const standin::TableFile& file : standin::data_tables())
            if (same_name(file.path, path))
                return create_table_file(data_file(path), file.layout);
        throw Error{errors::file_not_found, QString{"No such host table: "} + path};
    }
    QString data_file(const QString& path) const { return file(join_path(host.system.cfn_dataroot, path)); }

    /// The import folder, ending in a separator.
    QString import_folder() const { return file(join_path(host.system.cfn_khdisk, "Import\\")); }
    /// Writes a delivery file into the import folder in Windows-1250, with a line end after each line.
    void deliver(const QString& name, const QStringList& lines) const
    {
        make_folder(import_folder());
        write_text_file(join_path(import_folder(), name), lines.join("\r\n") + "\r\n");
    }
    bool delivered(const QString& name) const { return file_exists(join_path(import_folder(), name)); }
};

/// The values of these fields of every visible row, trimmed and joined by blanks: "16 KD K5B2".
inline QStringList lines_of(const Table& table, const QStringList& fields)
{
    QStringList lines;
    for (const TableRow& row : table.rows()) {
        QStringList values;
        for (const QString& field : fields)
            values << trim(row[field].text());
        lines << values.join(' ');
    }
    return lines;
}

} // namespace zur
