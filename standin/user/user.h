#pragma once

#include "platform/ui/message_box.h"

#include <list>

class QMenu;

namespace zur::standin {

/// What the user does with a question. `none` lets its time-out pass.
enum class Choice { yes, no, none };

/// The person at the screen, who watches every window of the process for as long as this object lives.
///
/// Whatever waits for the user gets the first script that fits it. With no script left, a window is left by its exit
/// button, a question by "Ne" and a menu without a choice, so nothing ever hangs. Each script is used once.
class User : public QObject {
public:
    using Script = std::function<void(Window&)>;

    User();
    ~User() override;

    /// Runs `script` when a window of this class name or caption next waits for the user. When the window waits again,
    /// after any step that the script has set off, it gets its next script.
    void on(const QString& window, Script script);
    /// For the next question that contains `text`.
    void answer(const QString& text, Choice choice);
    /// For the next shortcut menu that has this entry.
    void choose(const QString& entry);

    /// Saves a PNG of every window, and of each of its pages, as it is left. The files are numbered in that order.
    void save_shots(const QString& folder, const QString& prefix = {});

    /// Every message box and notice so far. A notice has only its text.
    const std::vector<Message>& boxes() const { return boxes_; }
    QStringList box_texts() const;
    /// The class names of the other windows that have appeared, in order.
    const QStringList& windows() const { return windows_; }
    /// Scripts whose turn has not come, scripts that raised an error, and windows that could only be left by force.
    QStringList unmet() const;

    /// Told of each box and notice, and of each other window, as it appears.
    std::function<void(const Message&)> on_box;
    std::function<void(const Window&)> on_window;
    /// While set, the user looks on and does nothing.
    bool looking_on = false;

protected:
    /// Called for each window that is being hidden, message boxes aside.
    virtual void window_left(Window& window);
    /// Called for a window that waits for the user with no script left, just before the user leaves it.
    virtual void leaving(Window& /*window*/) {}

private:
    template <typename What>
    struct Plan {
        QString cue;
        What what;
    };

    bool eventFilter(QObject* target, QEvent* event) override;
    void note_shown(QObject& shown);
    QWidget* waiting() const;
    void attend();
    void attend_menu(QMenu& menu);
    void attend_box(MessageBox& box);
    void attend_window(Window& window);

    std::list<Plan<Script>> scripts_;
    std::list<Plan<Choice>> answers_;
    QStringList entries_;

    /// What a script is at work on, and boxes that are left to their time-out.
    std::vector<QPointer<QWidget>> attended_;
    std::vector<Message> boxes_;
    QStringList windows_;
    QStringList mishaps_;
    QString shot_stem_;
    int shots_ = 0;
};

/// Saves a picture of the window to `stem`.png, and one of each other page of its visible tab folders to
/// `stem`-pageN.png, N counting the pages of all its folders from 1; the folders are left on the pages they showed.
void save_pages(QWidget& window, const QString& stem);

} // namespace zur::standin
