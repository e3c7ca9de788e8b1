#pragma once

// A grid over a table: one line for each visible row, its columns given as data.
//
//     grid("grdPaket", packets, {
//         column("ID", "Number").centred(),
//         column("Hodnota", "PacketDesc").wrapped(),
//         column("Cena paketu", "PackagePri").mask("999 999 999.99"),
//     }).read_only().row_lines(3)
//
// The grid's current line is the table's current row: choosing a line moves the table's pointer and refreshes the
// window, and at every refresh the grid reads the table anew and puts its current line on the row that the pointer
// stands on.

#include "platform/ui/bound.h"
#include "platform/ui/control.h"

#include <QTableView>

namespace zur {

using CellValue = std::function<Value(const TableRow&)>;
using RowColour = std::function<QColor(const TableRow&)>;

/// What a column shows, under which header, and how.
struct GridColumn {
    QString header;
    /// The field that the column shows and, in a grid that is not read-only, changes; empty when `value` serves.
    QString field;
    CellValue value;
    /// In characters; 0 fits the column to its header and content.
    int characters = 0;
    /// None: numbers on the right, everything else on the left.
    std::optional<Qt::Alignment> alignment;
    /// None: the header stands where the cells do.
    std::optional<Qt::Alignment> heading;
    QString number_mask;
    bool wraps = false;
    bool ticks = false;

    GridColumn width(int characters) const;
    GridColumn centred() const;
    GridColumn right_aligned() const;
    /// The header in the middle of the column, wherever its cells stand.
    GridColumn centred_heading() const;
    /// Shapes a number, as `masked` does.
    GridColumn mask(const QString& mask) const;
    /// Breaks its text into as many lines as the row is tall. The column takes the width that the others leave.
    GridColumn wrapped() const;
    /// Shows a tick for a true value, or for a number other than 0.
    GridColumn check() const;

    /// The value in that row.
    Value of(const TableRow& row) const;
};

GridColumn column(const QString& header, const QString& field);
GridColumn column(const QString& header, CellValue value);
/// The field without the blanks around it.
CellValue trimmed(const QString& field);

class GridModel;

/// See the top of this file.
class Grid : public Control<Grid, QTableView> {
public:
    /// A grid that shows nothing until it is bound.
    explicit Grid(const QString& name);
    Grid(const QString& name, const RecordSource& source, std::vector<GridColumn> columns);

    /// Shows another table, or the same one with other columns. The table keeps its pointer.
    void bind(const RecordSource& source, std::vector<GridColumn> columns) const;

    /// Whole lines are chosen, nothing is edited.
    Grid read_only() const;
    /// Each row as tall as this many lines of text.
    Grid row_lines(int lines) const;
    /// The grid asks for room for this many rows; six at first.
    Grid visible_rows(int rows) const;
    /// The colour behind every cell of a row. An invalid colour leaves the grid's own.
    Grid row_colours(RowColour colour) const;
    /// A narrow header at the left edge of the lines, which marks the current one. A grid has none at first.
    Grid row_marker() const;
    /// Lines between the rows only (`Qt::Horizontal`), or none at all (`{}`). At first there are both.
    Grid lines(Qt::Orientations directions) const;
    /// Shows only the rows of its table whose `field` equals `parent_field` (by default its namesake) in the current
    /// row of `parent`'s table, and is on the first of them whenever its own current row is not among them, or at the
    /// end when there are none. It is the filter of the table itself, so the window's code sees the same rows, and it
    /// is set anew at every refresh and every binding, whatever that code has done to it.
    Grid follows(const Grid& parent, const QString& field, const QString& parent_field = {}) const;
    /// A double click on a line, or Enter, after the line has become the current one.
    Grid on_choose(Action action) const;

    std::optional<Table> table() const;
    /// The number of lines it shows.
    int line_count() const;
    /// The text of a cell, as the grid shows it; lines and columns count from 0.
    QString text(int line, int column) const;

private:
    GridModel& model() const;
};

Grid grid(const QString& name, const RecordSource& source, std::vector<GridColumn> columns);

} // namespace zur
