#pragma once

#include "platform/core/error.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/layout.h"

#include <QTimer>

namespace zur {

/// The base of all our windows: centred, as large as its body asks for, without minimise and maximise buttons, and
/// without a close box unless `allow_close` gives it one. A hidden window stays readable until it is destroyed.
///
/// A window's place is that of its frame, with the title bar that a window manager draws, and so is every place that
/// its code gives it. A window lies within the usable part of its screen. Unless its code has placed it, it appears
/// centred: across, and with its top edge a title bar's height above the exact middle, by the same rule by which a
/// window that changes height centres itself again, so that centring it anew at its height does not move it. It changes
/// size only when its body asks for more room than before or its code asks for a height, and then keeps its horizontal
/// centre.
///
/// It is refreshed before it appears and after each of its handlers and steps, so these only change values.
class Window : public QWidget {
public:
    /// `name` is the name of the window's class, and becomes its `objectName`.
    Window(Desktop& desktop, const QString& name, const QString& caption);
    ~Window() override;

    Desktop& desktop() const { return desktop_; }

    /// Called once.
    void set_body(const LayoutItem& body);
    /// The button that runs `leave`.
    Button exit_button(const QString& name = "cmdExit", const QString& caption = "Konec");
    /// Gives the window a close box. Without an exit button, it and Escape then run `leave`.
    void allow_close();
    void keep_on_top();

    /// Shows the window and returns at once.
    void show();
    /// Shows the window and returns when it has been hidden. An error that a step raises hides the window and is
    /// raised again from here, so that the caller of an unattended window learns of it.
    void show_modal();

    /// Arms the one-shot step timer, in place of any step that has not run yet. The delay counts from when the window
    /// is on the screen and its running handler, if any, has returned. Hiding the window drops the step.
    void arm_step(Duration delay, Action step);
    /// Runs what the user has asked for. An error is shown in a box, and the window stays usable. Nothing is run
    /// while another handler or a step of this window is running.
    void handle(const Action& action);

    /// Reads anew everything that is bound: tables, variables, getters and conditions.
    void refresh();
    /// Takes the height that the visible controls ask for, smaller too, and centres itself vertically when that is a
    /// change. Growing needs no call: it follows every handler and step.
    void fit_height();
    /// Takes this height, keeps its width and its left edge, and centres itself vertically on the screen.
    void set_height(int height);

    /// Shown modally, with nothing running and no step to come.
    bool waits_for_user() const;
    /// The exit button, if it has one.
    QAbstractButton* way_out() const { return way_out_; }

protected:
    /// What the exit button and the close box do.
    virtual void leave() { hide(); }
    /// Moves the window's frame there, or as near as keeps it within the screen.
    void place(QPoint top_left);
    /// Lets the window appear centred across, with the top of its frame there.
    void appear_at_top(int top);

    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* target, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Step {
        Duration delay;
        Action run;
    };

    void run(const Action& action);
    void run_step();
    void start_step_timer();
    QSize wanted_size();
    void grow();
    /// Takes this size, keeps its horizontal centre and centres itself vertically.
    void resize_and_centre(QSize size);
    /// As much of the size as the screen has room for.
    QSize within_screen(QSize size) const;
    /// Where the left edge of a window of this width lies when it is centred, and the top edge of one of this height.
    int horizontally_centred(int width) const;
    int centred_top(int height) const;
    QPushButton* button_for_enter() const;
    /// What Escape and the close box do: a click on the exit button, or `leave` for a window with a close box and no
    /// exit button. Nothing while the window is at work.
    void take_way_out();
    /// The edges that the window manager draws around the window.
    QMargins frame_margins() const;
    /// Where the frame's top left corner lies when a window of this size is centred.
    QPoint centred(QSize size) const;
    /// Where the frame's top left corner lies when the window appears, unless its code has placed it.
    QPoint appearing_place() const;

    Desktop& desktop_;
    QPointer<QAbstractButton> way_out_;
    QTimer step_timer_;
    std::optional<Step> step_;
    std::optional<Error> step_error_;
    QEventLoop* modal_loop_ = nullptr;
    bool running_ = false;
    /// Shown, and not yet placed.
    bool appearing_ = false;
    /// It appears where it was placed before it was shown, by its code or on an earlier appearance.
    bool placed_by_code_ = false;
    std::optional<int> top_on_appearing_;
    /// The top left corner of the frame and the size that the window was last given, by itself or by the user.
    QRect placed_;
    /// What the body last asked for. The window grows only when that does, and so keeps a size that the user gave it.
    QSize wanted_;
};

} // namespace zur
