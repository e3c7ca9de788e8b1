#pragma once

#include "platform/core/clock.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;

namespace zur {

class Notice;

using Action = std::function<void()>;

/// The picture in a message box.
enum class Icon { none, information, question, exclamation, stop };

struct MenuEntry {
    QString caption;
    Action action;
};

/// One workstation's screen: its message boxes and pauses, and what is open on it.
class Desktop final : private QObject {
public:
    explicit Desktop(Clock& clock);
    ~Desktop() override;

    Clock& clock() const { return clock_; }

    /// Names the host's main screen. Our windows take its icon, and it does not count as an open window.
    void set_main_screen(QWidget& screen);
    QWidget* main_screen() const { return main_screen_; }

    /// Returns when the user has dismissed the box or its time-out, if it has one, has passed.
    void message(const QString& text, Icon icon, const QString& title, Duration timeout = {});
    /// True for "Ano". A box that closes by its time-out counts as "Ne".
    bool question(const QString& text, const QString& title, Duration timeout = {});
    /// Shows a text in the middle of the screen and returns at once. The next key, click or notice takes it away.
    void notice(const QString& text);
    /// Takes the notice away, if one is shown.
    void remove_notice();
    /// Offers the entries at the mouse pointer, and runs the chosen one after the menu has closed. The menu opens
    /// downwards when it fits below `clicked` (the pointer when none is given), and upwards from the pointer
    /// otherwise, so that it opens on the same side wherever on `clicked` the click fell.
    void shortcut_menu(const std::vector<MenuEntry>& entries, const QWidget* clicked = nullptr);

    /// Runs something that the user asked for, and shows what it raises in a message box.
    void attempt(const Action& action);

    /// Waits while windows go on being painted. Keys and clicks are thrown away meanwhile.
    void pause(Duration length);
    /// A pause that a key or a click ends early.
    void pause_until_input(Duration longest);
    /// In the midst of long work: paints what has changed, and throws away the keys and clicks that have piled up.
    void catch_up();
    /// Timers fire during a pause, the host's too. Work that must not begin inside other work asks this first.
    bool paused() const { return pause_ != nullptr; }

    /// Our visible windows and the host's, in the order they were opened.
    std::vector<QWidget*> open_windows() const;
    /// The open window that the user is in; null when that is the main screen or another program.
    QWidget* active_window() const;

private:
    struct Pause {
        /// The loop that a key or a click ends, if any.
        QEventLoop* ended_by_input;
        /// A box that is opened during the pause is not this one, and must still get its input.
        QWidget* modal_window;
    };

    void wait(Duration length, bool until_input);
    bool eventFilter(QObject* target, QEvent* event) override;

    Clock& clock_;
    QPointer<QWidget> main_screen_;
    std::vector<QPointer<QWidget>> shown_;
    std::unique_ptr<Notice> notice_;
    const Pause* pause_ = nullptr;
};

} // namespace zur
