#include "helpers/busy_cover.h"

#include <QEvent>
#include <QPainter>

namespace zur {
namespace {

constexpr int longest_message = 200;

} // namespace

/// Diagonal cross hatching over the whole window, with holes where the message line has been brought to the front.
class BusyCover::Hatching final : public QWidget {
public:
    explicit Hatching(Window& window) : QWidget{&window}, window_{window}
    {
        setObjectName("shpEnabled");
        setCursor(Qt::WaitCursor);
        hide();
        lower();
        window.installEventFilter(this);
    }

    void keep_in_front(QWidget& widget)
    {
        if (std::ranges::count(in_front_, &widget, &QPointer<QWidget>::data) == 0)
            in_front_.emplace_back(&widget);
        update();
    }

    /// Set by the window's first appearance.
    int* first_height = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QRegion hatched{rect()};
        for (const QWidget* widget : in_front_)
            if (widget && widget->isVisible())
                hatched -= QRect{widget->mapTo(&window_, QPoint{0, 0}), widget->size()};
        QPainter painter{this};
        painter.setClipRegion(hatched);
        painter.fillRect(rect(), QBrush{QColor{96, 102, 110, 110}, Qt::DiagCrossPattern});
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The cover keeps to the window's size, so that no control that a grown window shows lies outside it.
        if (event->type() == QEvent::Resize)
            setGeometry(window_.rect());
        else if (event->type() == QEvent::Show && first_height && *first_height == 0)
            *first_height = window_.height();
        return false;
    }

private:
    Window& window_;
    std::vector<QPointer<QWidget>> in_front_;
};

namespace {

BusyCover::ErrorPanel error_panel(const LayoutItems& buttons)
{
    const Label code = label("lblErrCode", "Chyba").bold();
    const Label message = label("lblMessage", "ErrMessage").wrapped();
    LayoutItems items{code, message};
    items.insert(items.end(), buttons.begin(), buttons.end());
    return {Group{{}, Row{items}}.named("cntErrors").hidden(), code, message};
}

BusyCover::WarningPanel warning_panel()
{
    const Label caption = label("lblWarning", "Výstrahy").bold();
    // A list to read, and the rows are tall enough for a few lines of text. A click takes no focus from the window's
    // controls, but Tab reaches the list, so that the keyboard can scroll through more warnings than it shows.
    const Grid warnings = Grid{"grdWarning"}.read_only().row_lines(3).visible_rows(4).lines(Qt::Horizontal);
    warnings->setFocusPolicy(Qt::TabFocus);
    return {Group{{}, Column{caption, warnings}}.named("cntVystraha").hidden(), caption, warnings};
}

} // namespace

BusyCover::BusyCover(Window& window, const LayoutItems& error_buttons)
    : lblMessage{label("lblMessage", QString{}).wrapped()},
      lblVal{label("lblVal", QString{})},
      errors{error_panel(error_buttons)},
      warnings{warning_panel()},
      window_{window},
      shpEnabled_{new Hatching{window}}
{
    shpEnabled_->first_height = &Height;
    shpEnabled_->setGeometry(window.rect());
}

BusyCover::~BusyCover() = default;

void BusyCover::shape_on()
{
    shpEnabled_->show();
    shpEnabled_->raise();
}

void BusyCover::shape_off()
{
    shpEnabled_->hide();
    shpEnabled_->lower();
}

bool BusyCover::covered() const
{
    return shpEnabled_->isVisible();
}

void BusyCover::_refresh_error()
{
    show_result(QString::number(ErrCode), ErrMessage);
}

void BusyCover::show_result(const QString& rcval, const QString& rcmsg)
{
    for (const auto& [line, text] : {std::pair{lblMessage, rcmsg.left(longest_message)}, std::pair{lblVal, rcval}}) {
        shpEnabled_->keep_in_front(*line);
        line->setText(text);
        line->repaint();
    }
}

LayoutItem BusyCover::message_line() const
{
    return Row{lblVal.bold(), lblMessage};
}

void BusyCover::grdnastaverror()
{
    bring_into_view(*errors.cntErrors);
}

std::vector<GridColumn> warning_columns()
{
    return {
        column("Číslo", "Number").centred(),
        column("Text", trimmed("WarningTex")).centred().wrapped(),
        column("Kód", "WarningCod").centred(),
    };
}

void BusyCover::grdnastavwarning(const RecordSource& warnings_table)
{
    bring_into_view(*warnings.cntVystraha);
    warnings.grdWarning.bind(warnings_table, warning_columns());
    if (const std::optional<Table> table = warnings_table.table())
        table->go_top();
    window_.refresh();
}

void BusyCover::back_to_height()
{
    window_.set_height(Height);
}

void BusyCover::bring_into_view(QWidget& panel)
{
    const int before = window_.height();
    panel.show();
    // The window has room for the panel when it is as tall as it asks to be with the panel shown.
    QSize wanted = window_.sizeHint();
    if (window_.hasHeightForWidth())
        wanted.setHeight(window_.heightForWidth(window_.width()));
    if (before < wanted.height())
        window_.set_height(std::max(before + panel.sizeHint().height() + Posun, wanted.height()));
}

} // namespace zur
