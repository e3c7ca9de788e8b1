/*
 * Shows table rows in a Qt view and keeps the view's current row and the table's record pointer in
 * step. The model stores record numbers and fetches each cell's text from the table when the view
 * asks for it. A refresh reloads the numbers and selects the row of the current record; a change
 * of row by the user moves the record pointer. A flag shared by both directions keeps a refresh
 * from being taken for a choice.
 */
#include "panel/table_grid.h"

#include "platform/core/scoped.h"

#include <QAbstractTableModel>
#include <QHeaderView>

namespace zur {
namespace {

class RowsModel final : public QAbstractTableModel {
public:
    RowsModel(Table table, std::vector<GridColumn> columns, QObject* parent)
        : QAbstractTableModel{parent}, table_{std::move(table)}, columns_{std::move(columns)}
    {
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // The model is flat: only the invalid root index has children.
        return parent.isValid() ? 0 : static_cast<int>(recnos_.size());
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const GridColumn& column = columns_[index.column()];
        if (role == Qt::TextAlignmentRole)
            return QVariant{(column.number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter};
        if (role != Qt::DisplayRole)
            return {};
        QString text;
        // An exception must not travel through Qt's painting, so a cell whose text cannot be read
        // is left blank.
        guarded([&] { text = column.text(table_.row(recnos_[index.row()])); });
        return text;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return columns_[section].caption;
        return {};
    }

    /// Reads which rows are visible.
    void reload()
    {
        // The numbers are gathered before the reset begins: if reading the table throws, the model
        // keeps its old rows and no reset is left half done.
        std::vector<int> recnos;
        for (const TableRow& row : table_.rows())
            recnos.push_back(row.number());
        beginResetModel();
        recnos_ = std::move(recnos);
        endResetModel();
    }

    const Table& table() const { return table_; }
    const std::vector<int>& recnos() const { return recnos_; }

private:
    Table table_;
    std::vector<GridColumn> columns_;
    std::vector<int> recnos_;
};

RowsModel& model_of(const QTableView& view)
{
    // The cast is unchecked and holds because the `TableGrid` constructor gives its view a
    // `RowsModel`.
    return *static_cast<RowsModel*>(view.model());
}

} // namespace

GridColumn column(const QString& caption, const QString& field)
{
    return {caption, [field](const TableRow& row) {
                const Value value = row[field];
                if (value.is_date_time())
                    return display(value.date_time());
                if (value.is_date())
                    return display(value.date());
                return value.trimmed();
            }};
}

TableGrid::TableGrid(const QString& name, const Table& table, std::vector<GridColumn> columns)
    : Control{new QTableView, Qt::Horizontal | Qt::Vertical}
{
    QTableView& view = **this;
    view.setObjectName(name);
    // The view is the model's parent and deletes it, so the lambdas below may hold both as plain
    // references and pointers.
    auto* model = new RowsModel{table, std::move(columns), &view};
    view.setModel(model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setStretchLastSection(true);
    view.setMinimumSize(640, 200);

    // Both lambdas outlive this constructor, so they share ownership of the flag.
    auto syncing = std::make_shared<bool>(false);
    const auto follow_choice = [&view, model, syncing] {
        if (*syncing)
            return;
        const QModelIndex current = view.currentIndex();
        // The record number is looked up now and captured by value, so the handler does not depend
        // on the row's position later.
        if (current.isValid())
            handle_input(view, [model, recno = model->recnos()[current.row()]] { model->table().go(recno); });
    };
    QObject::connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, &view, follow_choice);
    on_refresh(
        view,
        [&view, model, syncing] {
            const ScopedValue quiet{*syncing, true};
            model->reload();
            const auto& recnos = model->recnos();
            const auto at = std::ranges::find(recnos, model->table().recno());
            // When the current record is not among the visible rows, no row is selected.
            if (at != recnos.end())
                view.selectRow(static_cast<int>(at - recnos.begin()));
            view.resizeColumnsToContents();
            // With no columns `last` is -1, and there is no section to stretch.
            if (const int last = model->columnCount({}) - 1; last >= 0)
                view.horizontalHeader()->setSectionResizeMode(last, QHeaderView::Stretch);
        },
        RefreshOrder::tables);
}

int TableGrid::rows() const
{
    // Counts the rows of the last reload, which may differ from what the table holds by now.
    return static_cast<int>(model_of(**this).recnos().size());
}

// Selecting the row changes the current index, so the record pointer follows through
// `follow_choice`.
void TableGrid::choose(int position) const
{
    (*this)->selectRow(position);
}

} // namespace zur
