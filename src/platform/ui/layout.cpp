/*
 * Turns nested items into Qt grid layouts, from the inside out: an inner row or column is complete
 * before the container around it places it. `Arrangement` does the placing for each container and
 * reports through the item's place whether the content grows, so that stretch travels outwards
 * level by level. Captions travel outwards too: a row hands on its first item's caption, and the
 * outer grid lifts it into its own caption column. `CaptionLink` then keeps such a caption's
 * visibility in step with its control and the rows around it.
 */
#include "platform/ui/layout.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace zur {
namespace {

constexpr int gap_across = 6;
constexpr int gap_down = 5;
/// Sets a caption off from the box before it, to which it does not belong.
constexpr int caption_indent = 8;

/// A widget whose window has not appeared yet is hidden too, but not on purpose.
bool hidden_on_purpose(const QWidget& widget)
{
    // Qt sets this attribute once show or hide has been called on the widget itself.
    return widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

/// Shows a caption only while its control, and every row that the caption was lifted out of, is shown.
class CaptionLink final : public QObject {
public:
    static void link(QLabel& caption, QWidget& owner)
    {
        const QObjectList& children = caption.children();
        // A caption has one link, kept as its child and found again when an outer row lifts the
        // caption. The cast relies on the link being the caption's first child, so nothing else
        // may be parented to a caption before it.
        auto* link = children.isEmpty() ? new CaptionLink{caption} : static_cast<CaptionLink*>(children.first());
        link->owners_.emplace_back(&owner);
        owner.installEventFilter(link);
        if (hidden_on_purpose(owner))
            caption.hide();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto is_hidden = [](const QWidget* owner) { return owner && hidden_on_purpose(*owner); };
        // These two events reach a widget that is itself shown or hidden, even while its window is
        // not visible, so the caption is right when the window appears.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            static_cast<QWidget*>(parent())->setHidden(std::ranges::any_of(owners_, is_hidden));
        return false;
    }

private:
    explicit CaptionLink(QLabel& caption) : QObject{&caption} {}

    // An owner that has been destroyed turns null here and no longer counts as hidden.
    std::vector<QPointer<QWidget>> owners_;
};

std::vector<LayoutItems> one_to_a_row(const LayoutItems& items)
{
    std::vector<LayoutItems> rows;
    for (const LayoutItem& item : items)
        rows.push_back({item});
    return rows;
}

bool only_buttons(const std::vector<LayoutItems>& rows)
{
    const auto is_button = [](const LayoutItem& item) {
        // Gaps and stretches have no widget and do not spoil a block of buttons.
        return !item.widget() || qobject_cast<QPushButton*>(item.widget());
    };
    return std::ranges::all_of(rows, [&](const LayoutItems& row) { return std::ranges::all_of(row, is_button); });
}

} // namespace

/// Lays rows of items out in a grid that has two columns for each of theirs: one for captions and one for controls.
class Arrangement {
public:
    Arrangement(QWidget& container, const std::vector<LayoutItems>& rows, int margin)
        : grid_{*new QGridLayout{&container}},
          rows_{static_cast<int>(rows.size())},
          equal_widths_{rows.size() > 1 && only_buttons(rows)}
    {
        grid_.setContentsMargins(margin, margin, margin, margin);
        grid_.setHorizontalSpacing(gap_across);
        grid_.setVerticalSpacing(gap_down);
        for (const LayoutItems& row : rows)
            columns_ = std::max(columns_, static_cast<int>(row.size()));
        // This loop needs the final `columns_`, since the last item of a short row spans up to it.
        for (int row = 0; row < rows_; ++row)
            for (int column = 0; column < std::ssize(rows[row]); ++column)
                add(rows[row][column].place(), row, column, column + 1 == std::ssize(rows[row]));
        take_up_slack();
    }

    /// Arranges `rows` inside `container`, which then grows as its content does.
    static void nest(const LayoutItem& container, const std::vector<LayoutItems>& rows, int margin = 0)
    {
        // `grows_` is complete once the constructor has run. Passing it on lets the outer grid
        // give its stretch to this container. The container fills its cell both ways in any case,
        // and its own grid decides where spare room goes.
        container.place().grows |= Arrangement{*container.widget(), rows, margin}.grows_;
        container.place().fills = Qt::Horizontal | Qt::Vertical;
    }

    static void share_caption(const LayoutItem& row, const LayoutItem& first)
    {
        // Runs after the row has been arranged, so the caption already stands in the row's own
        // grid and stays there unless an outer arrangement lifts it.
        row.place().caption = first.place().caption;
    }

private:
    void add(const LayoutItem::Place& item, int row, int column, bool last)
    {
        if (!item.widget) {
            // A stretch asks for both directions but gets one: sideways among several columns or
            // in a single row, downwards in a single column of several rows. An empty item `{}`
            // merely leaves its cell free.
            if (item.grows)
                stretch(columns_ > 1 || rows_ == 1 ? Qt::Horizontal : Qt::Vertical, row, column);
            return;
        }
        if (item.caption)
            add_caption(item, row, column);

        const Qt::Orientations fills = item.grows | item.fills;
        Qt::Alignment alignment;
        if (!(fills & Qt::Horizontal) && !equal_widths_)
            alignment |= Qt::AlignLeft;
        // A widget whose height depends on its width, such as a wrapped label, gets the full
        // height of its cell.
        if (!(fills & Qt::Vertical) && !item.widget->hasHeightForWidth())
            alignment |= Qt::AlignVCenter;
        // With three columns, a captioned item in column 1 starts at grid column 3, after its
        // caption in 2; without a caption it starts at 2. If it is the last of its row it runs up
        // to grid column 6, exclusive.
        const int from = 2 * column + (item.caption ? 1 : 0);
        const int to = last ? 2 * columns_ : 2 * column + 2;
        grid_.addWidget(item.widget, row, from, 1, to - from, alignment);
        // The last item's stretch goes to the last column that it spans.
        stretch(item.grows, row, last ? columns_ - 1 : column);
    }

    void add_caption(const LayoutItem::Place& item, int row, int column)
    {
        // A caption that already sits in an inner row must leave that row's layout before it joins
        // this one.
        if (QWidget* former_row = item.caption->parentWidget())
            former_row->layout()->removeWidget(item.caption);
        const bool beside_several_lines = item.grows & Qt::Vertical;
        item.caption->setContentsMargins(column > 0 ? caption_indent : 0, beside_several_lines ? 4 : 0, 0, 0);
        // Beside a control that grows downwards, the caption stays level with its first line
        // instead of its middle.
        grid_.addWidget(item.caption, row, 2 * column, beside_several_lines ? Qt::AlignTop : Qt::AlignVCenter);
        CaptionLink::link(*item.caption, *item.widget);
    }

    void stretch(Qt::Orientations directions, int row, int column)
    {
        if (directions & Qt::Horizontal)
            grid_.setColumnStretch(2 * column + 1, 1);
        if (directions & Qt::Vertical)
            grid_.setRowStretch(row, 1);
        grows_ |= directions;
    }

    /// Room that nothing asks for stays at the right and at the bottom.
    void take_up_slack()
    {
        // Two columns occupy grid columns 0 to 3, so the slack goes to an extra column 4. A single
        // column takes it in its control column instead, where controls that do not fill stay at
        // the left.
        if (!(grows_ & Qt::Horizontal))
            grid_.setColumnStretch(columns_ == 1 || equal_widths_ ? 2 * columns_ - 1 : 2 * columns_, 1);
        if (equal_widths_)
            for (int column = 0; column < columns_; ++column)
                grid_.setColumnStretch(2 * column + 1, 1);
        // A single row of several items gets no spare row below, so its items stay centred in
        // whatever height it is given.
        if (!(grows_ & Qt::Vertical) && (rows_ > 1 || columns_ == 1))
            grid_.setRowStretch(rows_, 1);
    }

    QGridLayout& grid_;
    int rows_;
    int columns_ = 1;
    /// A block of buttons looks ragged unless they are all as wide as their cells.
    bool equal_widths_;
    Qt::Orientations grows_;
};

Row::Row(const LayoutItems& items) : Control{new QWidget}
{
    Arrangement::nest(*this, {items});
    if (!items.empty())
        Arrangement::share_caption(*this, items.front());
}

Column::Column(const LayoutItems& items) : Control{new QWidget}
{
    Arrangement::nest(*this, one_to_a_row(items));
}

Cells::Cells(std::initializer_list<std::initializer_list<LayoutItem>> rows)
    : Cells(std::vector<LayoutItems>(rows.begin(), rows.end()))
{
}

Cells::Cells(const std::vector<LayoutItems>& rows) : Control{new QWidget}
{
    Arrangement::nest(*this, rows);
}

Stretch::Stretch() : LayoutItem{nullptr, Qt::Horizontal | Qt::Vertical} {}

Group::Group(const QString& title, const LayoutItem& body) : Control{new QGroupBox{title}, Qt::Horizontal}
{
    // The title's type and colour would be inherited by the content, were it not given the ordinary ones back.
    const Column content = Column{body}.bold(false).colour(QPalette{}.color(QPalette::WindowText));
    bold().colour(colours::heading);
    Arrangement::nest(*this, {{content}}, 7);
}

Banner::Banner(const LayoutItem& body) : Control{new QFrame, Qt::Horizontal}
{
    static_cast<QFrame*>(widget())->setFrameShape(QFrame::StyledPanel);
    background(QColor{Qt::white});
    Arrangement::nest(*this, {{body}}, 5);
}

Pages::Pages(const QString& name, const std::vector<Page>& pages)
    : Control{new QTabWidget, Qt::Horizontal | Qt::Vertical}
{
    named(name);
    for (const Page& page : pages) {
        auto* sheet = new QWidget;
        fill(*sheet, page.body, 8);
        (*this)->addTab(sheet, page.caption);
    }
}

void fill(QWidget& container, const LayoutItem& body, int margin)
{
    // What the content grows by is dropped here, because a plain container has no place in an
    // outer grid.
    Arrangement{container, {{body}}, margin};
}

} // namespace zur
