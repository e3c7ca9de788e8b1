#include "platform/ui/grid.h"

#include "platform/core/scoped.h"
#include "platform/ui/box_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <array>

namespace zur {
namespace {

/// Room beside the text of a cell.
constexpr int cell_padding = 14;
constexpr int wrapped_characters = 36;
constexpr int least_wrapped_characters = 10;

} // namespace

/// The visible rows of the grid's table, read as the view asks for them.
class GridModel final : public QAbstractTableModel {
public:
    struct Link {
        QPointer<QTableView> parent;
        QString field;
        QString parent_field;
    };

    explicit GridModel(QTableView& view) : QAbstractTableModel{&view}, view_{view} {}

    /// Reads the table anew. True when the lines are others than before.
    bool reload()
    {
        std::optional<Table> table = source_ ? source_->table() : std::nullopt;
        if (link_ && table)
            keep_following(*table);
        std::vector<int> numbers;
        if (table)
            for (const TableRow& row : table->rows())
                numbers.push_back(row.number());

        // The same rows are only painted again: the view keeps its place, and the user's.
        const bool same = table == shown_ && numbers == numbers_;
        if (same) {
            rows_.assign(numbers_.size(), std::nullopt);
            if (!numbers_.empty() && !columns_.empty())
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        } else {
            beginResetModel();
            warned_ = false;
            shown_ = std::move(table);
            numbers_ = std::move(numbers);
            rows_.assign(numbers_.size(), std::nullopt);
            endResetModel();
        }
        // A table that follows another stands on one of its own rows, or at its end when it has none.
        if (link_ && shown_ && line_of(shown_->recno()) < 0) {
            if (numbers_.empty())
                shown_->go_eof();
            else
                shown_->go_top();
        }
        return !same;
    }

    void bind(const RecordSource& source, std::vector<GridColumn> columns)
    {
        beginResetModel();
        source_ = source;
        columns_ = std::move(columns);
        shown_.reset();
        numbers_.clear();
        rows_.clear();
        endResetModel();
    }

    const std::optional<Table>& table() const { return shown_; }
    const std::vector<GridColumn>& columns() const { return columns_; }
    int recno(int line) const { return numbers_.at(line); }
    int line_of(int recno) const
    {
        const auto found = std::ranges::find(numbers_, recno);
        return found == numbers_.end() ? -1 : static_cast<int>(found - numbers_.begin());
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(numbers_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const GridColumn& column = columns_[index.column()];
        const auto value = [&] { return cell(column, index.row()); };
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            if (column.ticks || (role == Qt::ToolTipRole && !column.wraps))
                return {};
            return box_text(value(), field_of(column), column.number_mask);
        case Qt::EditRole:
            return box_text(value(), field_of(column));
        case Qt::CheckStateRole:
            return column.ticks ? QVariant{value().logical() ? Qt::Checked : Qt::Unchecked} : QVariant{};
        case Qt::TextAlignmentRole:
            return QVariant{alignment(column, value().is_number())};
        case Qt::BackgroundRole: {
            QColor colour;
            if (colour_)
                if (const auto error = guarded([&] { colour = colour_(row(index.row())); }))
                    warn(error->message);
            return colour.isValid() ? QVariant{colour} : QVariant{};
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section >= std::ssize(columns_))
            return {};
        const GridColumn& column = columns_[section];
        if (role == Qt::DisplayRole)
            return column.header;
        if (role == Qt::TextAlignmentRole) {
            if (column.heading)
                return QVariant{(*column.heading & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter};
            const std::optional<Field> field = field_of(column);
            const Qt::Alignment cell = alignment(column, field && is_amount(field->type));
            return QVariant{(cell & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter};
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        const GridColumn& column = columns_[index.column()];
        if (!read_only_ && !column.field.isEmpty())
            flags |= column.ticks ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
        return flags;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const GridColumn& column = columns_[index.column()];
        if (!shown_ || column.field.isEmpty() || (role != Qt::EditRole && role != Qt::CheckStateRole))
            return false;
        const Table table = *shown_;
        const int number = recno(index.row());
        handle_input(view_, [&] {
            const FieldType type = table.layout().field(column.field).type;
            Value written;
            if (role == Qt::CheckStateRole) {
                const bool ticked = value.toInt() == Qt::Checked;
                written = is_amount(type) ? Value{ticked ? 1 : 0} : Value{ticked};
            } else {
                written = box_value(value.toString(), type);
            }
            table.update(number, {{column.field, written}});
            rows_[index.row()].reset();
        });
        return true;
    }

    RowColour colour_;
    bool read_only_ = false;
    std::optional<Link> link_;

private:
    const TableRow& row(int line) const
    {
        std::optional<TableRow>& row = rows_[line];
        if (!row)
            row = shown_->row(numbers_[line]);
        return *row;
    }

    /// The view asks while it paints, where nothing may be raised: a column that names no field of the table, or a
    /// value that cannot be read, shows nothing.
    Value cell(const GridColumn& column, int line) const
    {
        Value value;
        if (const auto error = guarded([&] { value = column.of(row(line)); }))
            warn(error->message);
        return value;
    }

    /// Once for each table that is shown.
    void warn(const QString& what) const
    {
        if (!std::exchange(warned_, true))
            qWarning("%s: %s", qUtf8Printable(view_.objectName()), qUtf8Printable(what));
    }

    std::optional<Field> field_of(const GridColumn& column) const
    {
        const std::optional<int> position = shown_ ? shown_->layout().find(column.field) : std::nullopt;
        return position ? std::optional{shown_->layout().fields()[*position]} : std::nullopt;
    }

    static Qt::Alignment alignment(const GridColumn& column, bool is_number)
    {
        if (column.ticks)
            return Qt::AlignCenter;
        return column.alignment.value_or(is_number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }

    /// The link is the table's filter, set anew at every reading: neither a replaced table nor a filter that the
    /// window's code has cleared or changed in the meantime leaves the grid showing the rows of other parents.
    void keep_following(const Table& table)
    {
        const auto* parent = link_->parent ? dynamic_cast<GridModel*>(link_->parent->model()) : nullptr;
        const std::optional<Table> parent_table =
            parent && parent->source_ ? parent->source_->table() : std::optional<Table>{};
        if (!parent_table)
            table.set_filter([](const TableRow&) { return false; });
        else
            table.follow(*parent_table, link_->field, link_->parent_field);
    }

    QTableView& view_;
    std::optional<RecordSource> source_;
    std::vector<GridColumn> columns_;
    std::optional<Table> shown_;
    std::vector<int> numbers_;
    mutable std::vector<std::optional<TableRow>> rows_;
    mutable bool warned_ = false;
};

namespace {

/// Breaks the text only of wrapped columns, puts ticks in the middle of their cells, and draws lines under the rows
/// when the grid has no other lines.
class CellDelegate final : public QStyledItemDelegate {
public:
    CellDelegate(QObject& parent, const GridModel& model) : QStyledItemDelegate{&parent}, model_{model} {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (ticks(index))
            paint_tick(painter, option, index);
        else
            QStyledItemDelegate::paint(painter, option, index);
        if (lines_under_rows) {
            painter->save();
            painter->setPen(colours::rule);
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->restore();
        }
    }

    /// A click anywhere in a tick's cell, or the space bar, changes it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (!ticks(index))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const bool click = event->type() == QEvent::MouseButtonRelease &&
                           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool space =
            event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Space;
        if (!(click || space) || !(model->flags(index) & Qt::ItemIsUserCheckable))
            return event->type() == QEvent::MouseButtonDblClick;
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

    bool lines_under_rows = false;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() < std::ssize(model_.columns()) && !model_.columns()[index.column()].wraps)
            option->features &= ~QStyleOptionViewItem::WrapText;
    }

private:
    bool ticks(const QModelIndex& index) const
    {
        return index.column() < std::ssize(model_.columns()) && model_.columns()[index.column()].ticks;
    }

    void paint_tick(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget* view = cell.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        const bool ticked = cell.checkState == Qt::Checked;
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

        QStyleOptionViewItem tick = cell;
        const QSize size{style->pixelMetric(QStyle::PM_IndicatorWidth, &cell, view),
                         style->pixelMetric(QStyle::PM_IndicatorHeight, &cell, view)};
        tick.rect = QStyle::alignedRect(cell.direction, Qt::AlignCenter, size, cell.rect);
        tick.state = (cell.state & ~QStyle::State_HasFocus) | (ticked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &tick, painter, view);
    }

    const GridModel& model_;
};

/// The header at the left edge of the lines: no numbers, only a triangle in the section of the current line. Its width
/// and the triangle's size come from its font, which is the grid's.
class MarkerHeader final : public QHeaderView {
public:
    MarkerHeader() : QHeaderView{Qt::Vertical} {}

    QSize sizeHint() const override { return {fontMetrics().height(), QHeaderView::sizeHint().height()}; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // The header's own drawing leaves the painter clipped to nothing.
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        if (!selectionModel() || selectionModel()->currentIndex().row() != logicalIndex)
            return;
        const qreal side = std::max(4, fontMetrics().height() / 2);
        const QPointF centre = QRectF{rect}.center();
        const std::array points{centre + QPointF{-side / 3, -side / 2}, centre + QPointF{-side / 3, side / 2},
                                centre + QPointF{side * 2 / 3, 0}};
        painter->save();
        painter->setClipRect(rect);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette().color(QPalette::WindowText));
        painter->drawPolygon(points.data(), static_cast<int>(points.size()));
        painter->restore();
    }
};

class GridView final : public QTableView {
public:
    GridView() : model_{*new GridModel{*this}}, delegate_{*new CellDelegate{*this, model_}}
    {
        setVerticalHeader(new MarkerHeader);
        setModel(&model_);
        setItemDelegate(&delegate_);
        setSelectionMode(SingleSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollMode(ScrollPerItem);
        setWordWrap(true);
        setTextElideMode(Qt::ElideRight);
        setAlternatingRowColors(false);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setSectionsClickable(false);
        verticalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        set_row_lines(1);

        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
            if (settling_ || !current.isValid() || !model_.table())
                return;
            const Table table = *model_.table();
            const int recno = model_.recno(current.row());
            if (table.recno() != recno)
                handle_input(*this, [table, recno] { table.go(recno); });
        });
        // The marker follows the current line, however it moved.
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { verticalHeader()->viewport()->update(); });
        on_refresh(
            *this, [this] { settle(); }, RefreshOrder::tables);
    }

    /// Reads the table, and puts the current line where its pointer is.
    void settle()
    {
        const ScopedValue settling{settling_, true};
        const bool other_lines = model_.reload();
        const std::optional<Table>& table = model_.table();
        const int line = table ? model_.line_of(table->recno()) : -1;
        if (line < 0) {
            clearSelection();
            selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
        } else if (currentIndex().row() != line) {
            const int column = std::max(currentIndex().column(), 0);
            selectionModel()->setCurrentIndex(model_.index(line, column),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(model_.index(line, column));
        }
        // Rows whose values have grown since the columns were fitted are fitted again, as new rows would be: a window
        // that is opened on them shows them at the same widths, and so at the same size and place, whatever the
        // rows held when it appeared.
        if (other_lines || !fitted_ || values_outgrow_columns())
            fit_columns();
    }

    /// A value of a line in view is wider than its column was fitted for.
    bool values_outgrow_columns() const
    {
        const std::vector<GridColumn>& columns = model_.columns();
        if (model_.rowCount() == 0 || std::ssize(fitted_widths_) != std::ssize(columns))
            return false;
        const int first = std::max(rowAt(0), 0);
        const int last = rowAt(viewport()->height() - 1) < 0 ? model_.rowCount() - 1 : rowAt(viewport()->height() - 1);
        for (int at = 0; at < std::ssize(columns); ++at) {
            if (columns[at].wraps || columns[at].characters > 0)
                continue;
            for (int line = first; line <= last; ++line)
                if (sizeHintForIndex(model_.index(line, at)).width() + 4 > fitted_widths_[at])
                    return true;
        }
        return false;
    }

    void fit_columns()
    {
        fitted_ = true;
        const std::vector<GridColumn>& columns = model_.columns();
        bool any_wraps = false;
        fitted_widths_.assign(columns.size(), 0);
        for (int at = 0; at < std::ssize(columns); ++at) {
            const GridColumn& column = columns[at];
            any_wraps |= column.wraps;
            horizontalHeader()->setSectionResizeMode(at, column.wraps ? QHeaderView::Stretch : QHeaderView::Fixed);
            if (column.characters > 0)
                fitted_widths_[at] = characters_wide(column.characters);
            else if (!column.wraps)
                fitted_widths_[at] = std::max(sizeHintForColumn(at), horizontalHeader()->sectionSizeHint(at)) + 4;
            if (fitted_widths_[at] > 0)
                setColumnWidth(at, fitted_widths_[at]);
        }
        stretches_ = !any_wraps;
        keep_columns_in_reach(cramped());
        updateGeometry();
    }

    /// Where the columns fit, the room left goes to the wrapped columns, or else to the last one: a wrapped column
    /// gives up room and breaks its text into more lines. Where they do not, every column keeps the width it asks for
    /// and the grid scrolls sideways to it: squeezed further, the stretched ones would shrink to nothing.
    void keep_columns_in_reach(bool cramped)
    {
        cramped_ = cramped;
        const std::vector<GridColumn>& columns = model_.columns();
        QHeaderView& header = *horizontalHeader();
        for (int at = 0; at < std::ssize(columns); ++at) {
            if (!columns[at].wraps)
                continue;
            header.setSectionResizeMode(at, cramped ? QHeaderView::Fixed : QHeaderView::Stretch);
            if (cramped)
                setColumnWidth(at, asked_width_of(at));
        }
        header.setStretchLastSection(stretches_ && !cramped);
        if (cramped && stretches_ && !columns.empty())
            setColumnWidth(static_cast<int>(columns.size()) - 1, asked_width_of(static_cast<int>(columns.size()) - 1));
    }

    void set_row_lines(int lines)
    {
        row_lines_ = lines;
        fit_rows();
    }

    QSize sizeHint() const override
    {
        const QSize widest = largest_window - QSize{40, 120};
        const int marker = verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width();
        const int width = 2 * frameWidth() + marker + verticalScrollBar()->sizeHint().width() + asked_width();
        // A grid wider than the widest window scrolls sideways, and its scroll bar takes the room of its own.
        const int scroll_bar = width > widest.width() ? horizontalScrollBar()->sizeHint().height() : 0;
        return QSize{width, height_for(rows_asked_) + scroll_bar}.boundedTo(widest);
    }
    /// Several grids may share a window, which then gives each of them fewer rows than it asks for.
    QSize minimumSizeHint() const override { return {120, height_for(std::min(rows_asked_, 2))}; }

    GridModel& model_;
    CellDelegate& delegate_;
    int rows_asked_ = 6;

protected:
    /// Heights and widths measured in the font that the grid had before it came into its window would not be those
    /// of its text.
    void changeEvent(QEvent* event) override
    {
        QTableView::changeEvent(event);
        if (event->type() != QEvent::FontChange)
            return;
        // Qt hands a new font down to the children in turn, and a scroll bar that the headers' new sizes bring up moves
        // among them: a header after it would keep its former font.
        horizontalHeader()->setFont({});
        verticalHeader()->setFont({});
        fit_rows();
        if (fitted_)
            fit_columns();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        if (const bool now = cramped(); now != cramped_)
            keep_columns_in_reach(now);
    }

private:
    void fit_rows()
    {
        const int height = fontMetrics().lineSpacing() * row_lines_ + 8;
        verticalHeader()->setMinimumSectionSize(std::min(height, 18));
        verticalHeader()->setDefaultSectionSize(height);
        updateGeometry();
    }

    /// Not the width of a last column that has taken the room left to it: the grid would ask for that room and its
    /// scroll bar's, and its window would widen by a scroll bar at every reading.
    int asked_width_of(int at) const
    {
        const GridColumn& column = model_.columns()[at];
        if (column.wraps)
            return characters_wide(column.characters > 0 ? column.characters : wrapped_characters);
        return at < std::ssize(fitted_widths_) ? fitted_widths_[at] : columnWidth(at);
    }

    /// The columns do not fit, not even with their wrapped ones at the least width that they can do with.
    bool cramped() const
    {
        int width = 0;
        for (int at = 0; at < std::ssize(model_.columns()); ++at)
            width += model_.columns()[at].wraps ? characters_wide(least_wrapped_characters) : asked_width_of(at);
        return width > viewport()->width();
    }

    int asked_width() const
    {
        int width = 0;
        for (int at = 0; at < std::ssize(model_.columns()); ++at)
            width += asked_width_of(at);
        return width;
    }

    int height_for(int rows) const
    {
        return 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
               rows * verticalHeader()->defaultSectionSize();
    }

    int characters_wide(int characters) const
    {
        return fontMetrics().horizontalAdvance('0') * characters + cell_padding;
    }

    int row_lines_ = 1;
    bool settling_ = false;
    bool fitted_ = false;
    /// The last column takes the room that the others leave, there being no wrapped column to take it.
    bool stretches_ = false;
    /// The columns are wider than the grid, and keep their widths.
    bool cramped_ = false;
    /// The width that each column was given for its content, before a last column takes the room left to it.
    std::vector<int> fitted_widths_;
};

GridView& view_of(const Grid& grid)
{
    return static_cast<GridView&>(*grid);
}

} // namespace

GridColumn GridColumn::width(int characters) const
{
    GridColumn changed = *this;
    changed.characters = characters;
    return changed;
}

GridColumn GridColumn::centred() const
{
    GridColumn changed = *this;
    changed.alignment = Qt::AlignHCenter;
    return changed;
}

GridColumn GridColumn::right_aligned() const
{
    GridColumn changed = *this;
    changed.alignment = Qt::AlignRight;
    return changed;
}

GridColumn GridColumn::centred_heading() const
{
    GridColumn changed = *this;
    changed.heading = Qt::AlignHCenter;
    return changed;
}

GridColumn GridColumn::mask(const QString& mask) const
{
    GridColumn changed = *this;
    changed.number_mask = mask;
    return changed;
}

GridColumn GridColumn::wrapped() const
{
    GridColumn changed = *this;
    changed.wraps = true;
    return changed;
}

GridColumn GridColumn::check() const
{
    GridColumn changed = *this;
    changed.ticks = true;
    return changed;
}

Value GridColumn::of(const TableRow& row) const
{
    return value ? value(row) : row[field];
}

GridColumn column(const QString& header, const QString& field)
{
    return GridColumn{.header = header, .field = field};
}

GridColumn column(const QString& header, CellValue value)
{
    return GridColumn{.header = header, .value = std::move(value)};
}

CellValue trimmed(const QString& field)
{
    return [field](const TableRow& row) { return Value{row[field].trimmed()}; };
}

Grid::Grid(const QString& name) : Control{new GridView, Qt::Horizontal | Qt::Vertical}
{
    named(name);
}

Grid::Grid(const QString& name, const RecordSource& source, std::vector<GridColumn> columns) : Grid{name}
{
    bind(source, std::move(columns));
}

void Grid::bind(const RecordSource& source, std::vector<GridColumn> columns) const
{
    model().bind(source, std::move(columns));
    view_of(*this).settle();
}

Grid Grid::read_only() const
{
    model().read_only_ = true;
    (*this)->setSelectionBehavior(QAbstractItemView::SelectRows);
    (*this)->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return *this;
}

Grid Grid::row_lines(int lines) const
{
    view_of(*this).set_row_lines(lines);
    return *this;
}

Grid Grid::visible_rows(int rows) const
{
    view_of(*this).rows_asked_ = rows;
    (*this)->updateGeometry();
    return *this;
}

Grid Grid::row_colours(RowColour colour) const
{
    model().colour_ = std::move(colour);
    return *this;
}

Grid Grid::row_marker() const
{
    (*this)->verticalHeader()->show();
    (*this)->updateGeometry();
    return *this;
}

Grid Grid::lines(Qt::Orientations directions) const
{
    (*this)->setShowGrid(directions == (Qt::Horizontal | Qt::Vertical));
    view_of(*this).delegate_.lines_under_rows = directions == Qt::Horizontal;
    return *this;
}

Grid Grid::follows(const Grid& parent, const QString& field, const QString& parent_field) const
{
    model().link_ = GridModel::Link{&*parent, field, parent_field};
    view_of(*this).settle();
    return *this;
}

Grid Grid::on_choose(Action action) const
{
    QTableView* view = operator->();
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, [view, action](const QModelIndex& index) {
        if (index.isValid())
            handle_input(*view, action);
    });
    return on_key(Qt::Key_Return, std::move(action));
}

std::optional<Table> Grid::table() const
{
    return model().table();
}

int Grid::line_count() const
{
    return model().rowCount();
}

QString Grid::text(int line, int column) const
{
    return model().data(model().index(line, column), Qt::DisplayRole).toString();
}

GridModel& Grid::model() const
{
    return view_of(*this).model_;
}

Grid grid(const QString& name, const RecordSource& source, std::vector<GridColumn> columns)
{
    return {name, source, std::move(columns)};
}

} // namespace zur
