#include "platform/ui/desktop.h"

#include "platform/core/scoped.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace zur {
namespace {

constexpr auto main_screen_mark = "isMainScreen";

bool is_press(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::MouseButtonPress;
}

bool is_input(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
        return true;
    case QEvent::Close:
        return event.spontaneous();
    default:
        return is_press(event);
    }
}

/// Menus, tool tips and notices are not windows to work in.
bool is_working_window(const QWidget& widget)
{
    return widget.windowType() == Qt::Window || widget.windowType() == Qt::Dialog;
}

} // namespace

Desktop::Desktop(Clock& clock) : clock_{clock}
{
    qApp->installEventFilter(this);
}

Desktop::~Desktop()
{
    qApp->removeEventFilter(this);
}

void Desktop::set_main_screen(QWidget& screen)
{
    main_screen_ = screen.window();
    main_screen_->setProperty(main_screen_mark, true);
}

void Desktop::message(const QString& text, Icon icon, const QString& title, Duration timeout)
{
    MessageBox{*this, {text, icon, title, timeout}}.ask();
}

bool Desktop::question(const QString& text, const QString& title, Duration timeout)
{
    return MessageBox{*this, {text, Icon::question, title, timeout}}.ask();
}

void Desktop::notice(const QString& text)
{
    notice_ = std::make_unique<Notice>(text, main_screen_);
    notice_->show();
}

void Desktop::remove_notice()
{
    notice_.reset();
}

void Desktop::shortcut_menu(const std::vector<MenuEntry>& entries, const QWidget* clicked)
{
    QMenu menu;
    menu.setFont(window_font());
    for (const MenuEntry& entry : entries)
        menu.addAction(entry.caption);
    // Measured before it is shown: left to find its own side, a menu that does not know its size yet would open
    // downwards to the screen's edge at its first showing and upwards at the next.
    menu.ensurePolished();
    const QSize size = menu.sizeHint();
    QPoint at = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(at);
    const QRect room = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    const int below = clicked ? clicked->mapToGlobal(QPoint{0, clicked->height()}).y() : at.y();
    if (below + size.height() > room.bottom() + 1)
        at.ry() = std::max(at.y() - size.height(), room.top());
    at.rx() = std::clamp(at.x(), room.left(), std::max(room.right() + 1 - size.width(), room.left()));
    if (QAction* chosen = menu.exec(at))
        entries[menu.actions().indexOf(chosen)].action();
}

void Desktop::attempt(const Action& action)
{
    if (const auto error = guarded(action))
        message(QString{"%1\n\n(chyba %2)"}.arg(error->message, QString::number(error->number)), Icon::stop, "Chyba");
}

void Desktop::pause(Duration length)
{
    wait(length, false);
}

void Desktop::pause_until_input(Duration longest)
{
    // What was typed before there was anything to read must not dismiss it.
    catch_up();
    wait(longest, true);
}

void Desktop::catch_up()
{
    const Pause pause{nullptr, QApplication::activeModalWidget()};
    const ScopedValue pausing{pause_, &pause};
    QCoreApplication::processEvents();
}

void Desktop::wait(Duration length, bool until_input)
{
    QEventLoop loop;
    const Pause pause{until_input ? &loop : nullptr, QApplication::activeModalWidget()};
    const ScopedValue pausing{pause_, &pause};
    QTimer end;
    end.setTimerType(Qt::PreciseTimer);
    end.callOnTimeout(&loop, &QEventLoop::quit);
    end.start(clock_.begin_wait(length));
    loop.exec();
}

std::vector<QWidget*> Desktop::open_windows() const
{
    std::vector<QWidget*> open;
    for (QWidget* widget : shown_) {
        if (!widget || !widget->isVisible() || widget->property(main_screen_mark).toBool())
            continue;
        const auto* ours = dynamic_cast<const Window*>(widget);
        if (!ours || &ours->desktop() == this)
            open.push_back(widget);
    }
    return open;
}

QWidget* Desktop::active_window() const
{
    const auto open = open_windows();
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (std::ranges::count(open, candidate) > 0)
            return candidate;
    return nullptr;
}

bool Desktop::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (auto* widget = qobject_cast<QWidget*>(target); widget && is_working_window(*widget)) {
            std::erase_if(shown_, [&](QWidget* known) { return !known || known == widget; });
            shown_.emplace_back(widget);
        }
    }
    if (notice_ && is_press(*event))
        notice_->hide();

    if (!pause_ || !is_input(*event))
        return false;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != pause_->modal_window)
        return false;
    if (pause_->ended_by_input && is_press(*event))
        pause_->ended_by_input->quit();
    event->ignore();
    return true;
}

} // namespace zur
