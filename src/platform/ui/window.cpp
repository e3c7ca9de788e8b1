#include "platform/ui/window.h"

#include "platform/core/scoped.h"
#include "platform/ui/window_manager.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace zur {
namespace {

/// Layouts learn of changes from the event loop, innermost first; this lets them know now.
void settle_layouts(QWidget& widget)
{
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        settle_layouts(*child);
    if (QLayout* layout = widget.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

} // namespace

Window::Window(Desktop& desktop, const QString& name, const QString& caption)
    : QWidget{nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint}, desktop_{desktop}
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(window_font());
    setPalette(window_palette());
    setAttribute(Qt::WA_QuitOnClose, false);
    if (const QWidget* main_screen = desktop.main_screen())
        setWindowIcon(main_screen->windowIcon());
    step_timer_.setSingleShot(true);
    connect(&step_timer_, &QTimer::timeout, this, &Window::run_step);
}

Window::~Window()
{
    hide();
}

void Window::set_body(const LayoutItem& body)
{
    fill(*this, body, 10);
}

Button Window::exit_button(const QString& name, const QString& caption)
{
    Button exit = button(name, caption, [this] { leave(); });
    way_out_ = &*exit;
    return exit;
}

void Window::allow_close()
{
    setWindowFlag(Qt::WindowCloseButtonHint);
}

void Window::keep_on_top()
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void Window::show()
{
    refresh();
    if (!isVisible()) {
        ensurePolished();
        wanted_ = wanted_size();
        resize(within_screen(wanted_));
        appearing_ = true;
        placed_by_code_ = testAttribute(Qt::WA_Moved);
        // A place given before the window exists is that of its frame, and so is every later one. Given after, the
        // first one would be taken for the place of the window's inside, below a title bar that is not yet known.
        if (!placed_by_code_ && !testAttribute(Qt::WA_WState_Created))
            place(appearing_place());
        // Without an owner, a window that a modal one opens would get no keys and clicks.
        const QWidget* owner = desktop_.active_window() ? desktop_.active_window() : desktop_.main_screen();
        create();
        windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
        windowHandle()->installEventFilter(this);
        offer_frame_buttons(*this);
    }
    QWidget::show();
    start_step_timer();
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || !std::exchange(appearing_, false))
        return;
    // The controls are laid out now, at the window's size, and a control whose height follows its width asks for what
    // it needs at that width. The window takes it before it is on the screen, not at the first handler.
    wanted_ = wanted_size();
    resize(within_screen(wanted_));
    // Once placed, by us, by its code or by the user, a window that appears again keeps its place.
    place(placed_by_code_ ? pos() : appearing_place());
}

void Window::appear_at_top(int top)
{
    top_on_appearing_ = top;
}

QPoint Window::appearing_place() const
{
    const QPoint centre = centred(size());
    return {centre.x(), top_on_appearing_.value_or(centre.y())};
}

void Window::show_modal()
{
    QEventLoop loop;
    const ScopedValue modal{modal_loop_, &loop};
    setWindowModality(Qt::ApplicationModal);
    show();
    loop.exec(QEventLoop::DialogExec);
    hide();
    if (const auto error = std::exchange(step_error_, std::nullopt))
        throw *error;
}

void Window::arm_step(Duration delay, Action step)
{
    step_timer_.stop();
    step_ = Step{delay, std::move(step)};
    start_step_timer();
}

bool Window::eventFilter(QObject* target, QEvent* event)
{
    if (target == windowHandle() && event->type() == QEvent::Expose)
        start_step_timer();
    return false;
}

void Window::start_step_timer()
{
    // A window manager that has not yet framed and shown the window would take the size that it had before the step
    // for the one that the step gave it.
    if (step_ && isVisible() && windowHandle()->isExposed() && !running_ && !step_timer_.isActive())
        step_timer_.start(desktop_.clock().begin_wait(step_->delay));
}

void Window::run_step()
{
    // When a handler is running, its end starts the timer again.
    if (running_ || !step_)
        return;
    const Action step = std::exchange(step_, std::nullopt)->run;
    if (!modal_loop_)
        return handle(step);

    step_error_ = guarded([&] { run(step); });
    if (step_error_)
        hide();
    start_step_timer();
}

void Window::handle(const Action& action)
{
    if (running_)
        return;
    desktop_.attempt([&] { run(action); });
    start_step_timer();
}

void Window::run(const Action& action)
{
    const ScopedValue running{running_, true};
    // The user may have moved or resized the window since it was last placed.
    if (isVisible())
        placed_ = {pos(), size()};
    action();
    if (isVisible()) {
        refresh();
        grow();
    }
}

void Window::refresh()
{
    refresh_controls(*this);
}

QSize Window::wanted_size()
{
    settle_layouts(*this);
    QSize size = sizeHint().expandedTo(minimumSize()).boundedTo(largest_window);
    if (hasHeightForWidth()) {
        const int height = heightForWidth(isVisible() ? std::max(width(), size.width()) : size.width());
        size.setHeight(std::min(height, largest_window.height()));
    }
    return size.expandedTo(minimumSize());
}

void Window::grow()
{
    const QSize formerly_wanted = std::exchange(wanted_, wanted_size());
    QSize larger = size();
    if (wanted_.width() > formerly_wanted.width())
        larger.setWidth(std::max(width(), wanted_.width()));
    if (wanted_.height() > formerly_wanted.height())
        larger.setHeight(std::max(height(), wanted_.height()));
    // Qt itself widens a window whose controls need more room than it has, from its left edge: that too is centred.
    if (larger != placed_.size())
        resize_and_centre(larger);
}

void Window::fit_height()
{
    refresh();
    wanted_ = wanted_size();
    const QSize fitted{std::max(width(), wanted_.width()), wanted_.height()};
    if (fitted != placed_.size())
        resize_and_centre(fitted);
}

void Window::set_height(int height)
{
    // A control that has just been hidden must not keep the window as tall as it was.
    settle_layouts(*this);
    resize_and_centre({width(), height});
}

void Window::resize_and_centre(QSize size)
{
    // Twice the horizontal centre where the window was placed, so that halving loses nothing.
    const QRect from = pos() == placed_.topLeft() ? placed_ : QRect{pos(), this->size()};
    const int centre = 2 * from.x() + from.width();
    resize(within_screen(size));
    if (isVisible())
        place({(centre - width()) / 2, centred_top(height())});
}

QSize Window::within_screen(QSize size) const
{
    const QMargins frame = frame_margins();
    return size.boundedTo(screen()->availableGeometry().size() -
                          QSize{frame.left() + frame.right(), frame.top() + frame.bottom()});
}

QMargins Window::frame_margins() const
{
    // The frame's edges as the window manager draws them, once it has told them; until then, as it drew the last one.
    static QMargins last_drawn;
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    const QMargins drawn{inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                         frame.bottom() - inside.bottom()};
    if (drawn.isNull())
        return last_drawn;
    last_drawn = drawn;
    return drawn;
}

QPoint Window::centred(QSize size) const
{
    const QMargins frame = frame_margins();
    return {horizontally_centred(size.width() + frame.left() + frame.right()), centred_top(size.height())};
}

int Window::horizontally_centred(int width) const
{
    const QRect usable = screen()->availableGeometry();
    return usable.left() + (usable.width() - width) / 2;
}

int Window::centred_top(int height) const
{
    const QRect usable = screen()->availableGeometry();
    const int title_bar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return usable.top() + std::max(0, (usable.height() - height) / 2 - title_bar);
}

void Window::place(QPoint top_left)
{
    const QRect usable = screen()->availableGeometry();
    const QMargins margins = frame_margins();
    const QSize frame = size().grownBy(margins);
    // A window larger than the screen shows its top left corner, where its caption and first controls are.
    const int left = std::max(usable.left(), std::min(top_left.x(), usable.x() + usable.width() - frame.width()));
    const int top = std::max(usable.top(), std::min(top_left.y(), usable.y() + usable.height() - frame.height()));
    move(left, top);
    // Until Qt has heard that the window manager has framed the window, a size or place that it asks for puts the
    // window's inside where its frame should be: a window that grows just as it appears would land a title bar higher
    // and a border further left. Asked for as the frame's place, it lands right either way.
    if (testAttribute(Qt::WA_WState_Created) && windowHandle())
        windowHandle()->setFramePosition({left, top});
    placed_ = {pos(), size()};
}

bool Window::waits_for_user() const
{
    return modal_loop_ && isVisible() && !running_ && !step_;
}

void Window::take_way_out()
{
    // Nothing while a request of the window is on its way, nor while it does anything else.
    if (running_)
        return;
    if (way_out_) {
        if (way_out_->isVisible() && way_out_->isEnabled())
            way_out_->click();
    } else if (windowFlags() & Qt::WindowCloseButtonHint) {
        handle([this] { leave(); });
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    // A window manager may draw a close box that the window has not asked for; it does what the exit button does.
    event->ignore();
    take_way_out();
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Nor has it asked for minimise and maximise buttons: what they did is undone.
    constexpr Qt::WindowStates not_offered = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & not_offered))
        QMetaObject::invokeMethod(
            this, [this, not_offered] { setWindowState(windowState() & ~not_offered); }, Qt::QueuedConnection);
}

void Window::hideEvent(QHideEvent* event)
{
    if (event->spontaneous())
        return;
    step_timer_.stop();
    step_.reset();
    if (modal_loop_)
        modal_loop_->quit();
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape)
        take_way_out();
    else if (QPushButton* button = enter ? button_for_enter() : nullptr)
        button->click();
    else
        QWidget::keyPressEvent(event);
}

QPushButton* Window::button_for_enter() const
{
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
        return focused;
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

} // namespace zur
