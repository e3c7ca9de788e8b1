#pragma once

// The one face of a window that waits for its requests: the busy cover while it waits, the message line with the
// outcome, and the error and warnings panels that the customer and car senders bring into view.

#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace zur {

/// The columns of `grdWarning`, over a table of warnings: the number, the text and the code, headers and cells centred.
std::vector<GridColumn> warning_columns();

/// A window carries one as a member, or as a base after `Window` so that `ErrCode` and the rest are the window's own,
/// and places the labels and panels in its body, the panels last, below everything else, hidden until they are
/// brought into view:
///
///     set_body(Column{..., cover.message_line(), Row{Stretch{}, exit_button()}, cover.errors.cntErrors,
///                     cover.warnings.cntVystraha});
class BusyCover {
public:
    struct ErrorPanel {
        /// The bordered panel, hidden at first.
        Group cntErrors;
        /// The code of the error that the service returned.
        Label lblErrCode;
        /// Its text: the panel's own, not the window's message.
        Label lblMessage;
    };
    struct WarningPanel {
        Group cntVystraha;
        Label lblWarning;
        Grid grdWarning;
    };

    /// The cover lies over the whole of `window`, hidden and behind its controls. `error_buttons` stand in the error
    /// panel beside its texts.
    explicit BusyCover(Window& window, const LayoutItems& error_buttons = {});
    ~BusyCover();
    BusyCover(const BusyCover&) = delete;
    BusyCover& operator=(const BusyCover&) = delete;

    /// Lays the cover over the window just before a wait. The controls show through it, but the pointer cannot reach
    /// them. Nothing is counted: one `shape_off` ends any number of these.
    void shape_on();
    /// Takes the cover away, on every way out of the wait.
    void shape_off();
    bool covered() const;

    /// Shows `ErrCode` and the first 200 characters of `ErrMessage` in the message line, at once, and keeps that line
    /// readable in front of the cover.
    void _refresh_error();
    /// The result pair of a request, by the same rule: `rcval` as it came back, the first 200 characters of `rcmsg`.
    void show_result(const QString& rcval, const QString& rcmsg);
    /// `lblVal` beside `lblMessage`, which breaks into lines. Called once.
    LayoutItem message_line() const;

    /// Brings the error panel into view, growing the window when the panel is out of sight. The caller fills the
    /// panel's labels and chooses its buttons first.
    void grdnastaverror();
    /// Brings the warnings panel into view as `grdnastaverror` does, binds its grid to `warnings` (a table of the
    /// warnings that came back with a saved customer or car) and makes the first warning the current row.
    void grdnastavwarning(const RecordSource& warnings);
    /// Returns the window to `Height`, re-centred, so that the next panel grows it again.
    void back_to_height();

    /// Error code of the window; 0 means no error.
    int ErrCode = 0;
    /// Error text of the window.
    QString ErrMessage;
    /// The height to which the window's own code returns it: the one it had when it first appeared.
    int Height = 0;
    /// Added to the window's height when a panel comes into view.
    int Posun = 0;

    /// The message line: its text and its code.
    Label lblMessage;
    Label lblVal;
    ErrorPanel errors;
    WarningPanel warnings;

private:
    class Hatching;

    void bring_into_view(QWidget& panel);

    Window& window_;
    Hatching* shpEnabled_;
};

} // namespace zur
