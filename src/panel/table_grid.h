#pragma once

// A read-only grid over the visible rows of a table, whose current row follows the table's record pointer both ways.

#include "platform/tables/table.h"
#include "platform/ui/control.h"

#include <QTableView>

namespace zur {

struct GridColumn {
    QString caption;
    std::function<QString(const TableRow&)> text;
    /// Numbers are right-aligned.
    bool number = false;
};

/// A column that shows a field as `Value::text` shows it, dates and date-times as users read them.
GridColumn column(const QString& caption, const QString& field);

class TableGrid : public Control<TableGrid, QTableView> {
public:
    TableGrid(const QString& name, const Table& table, std::vector<GridColumn> columns);

    /// The number of rows shown.
    int rows() const;
    /// Makes the row at `position`, from 0, the current one, as a click would.
    void choose(int position) const;
};

} // namespace zur
