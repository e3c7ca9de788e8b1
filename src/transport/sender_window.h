#pragma once

// The frame of the windows that send one host record or one host event to ZUR: the customer, car, assignment and
// location senders, and the business-case senders. The panel makes one for one queue row and reads its results once
// `DO` has returned:
//
//     if (const auto window = _updatecarlocation::create(workstation)) {
//         window->Automat = true;
//         window->DO(AddParam);
//         if (window->Odeslani_OK)
//             ...
//     }
//
// A sender window never reads or writes the queue itself.

#include "helpers/busy_cover.h"
#include "helpers/used_cursor.h"
#include "platform/tables/value.h"
#include "transport/ask.h"

namespace zur {

/// What `DO` makes of its key, as a window's `begin` decides it.
struct Start {
    enum class Kind {
        /// The key is not of the kind the window needs, or names nothing it can load: `DO` returns false, and the
        /// window is never shown.
        refused,
        /// The work begins: `step` runs `delay` after the window has appeared.
        work,
        /// Nothing may be sent; the window has set its local error. Hidden at once in batch mode, shown with the
        /// error otherwise.
        nothing_to_send,
    };

    static Start refused() { return {Kind::refused}; }
    static Start work(int step, Duration delay) { return {Kind::work, step, delay}; }
    static Start nothing_to_send() { return {Kind::nothing_to_send}; }

    Kind kind;
    int step = -99;
    Duration delay{};
};

/// The sender windows' common part. A window adds its own members, its `begin` and its `step`s, and places the frame's
/// controls in its body (`frame_body` puts them in the usual order around its own).
///
/// The window is modal: `DO` returns only when it has been hidden, by itself in batch mode or by "Konec". Its first
/// step runs from the one-shot step timer after it has appeared.
class SenderWindow : public Window, public BusyCover {
public:
    ~SenderWindow() override;

    /// "Do": starts the window's work on `key` and returns when the window has been hidden. False when the window
    /// refused the key without being shown.
    bool DO(const Value& key);

    /// Batch mode: the window starts its work by itself and hides itself when it is done. Set by the caller.
    bool Automat = false;
    /// The step that the timer runs at its next tick; -99 for none.
    int Akce = -99;
    /// The request was accepted and the window's own write-back is done.
    bool Odeslani_OK = false;
    /// The result pair of the window's last transport call.
    QString rcval;
    QString rcmsg;
    /// Who asks: copied from a panel when the window is made.
    Identity identity;
    /// A note for the user in `lblChyba`.
    QString Chyba;
    /// The result tables that the window owns, closed when it goes.
    zur::UsedCursor UsedCursor;
    /// The table selected in the caller's workspace when the window was made: selected again on exit and when the
    /// window goes. Empty when none was.
    QString OldAlias;

    /// "TESTOVACÍ SERVER", shown while the host runs the component in test mode.
    Label lblTest;
    Label lblChyba;

protected:
    /// `name` is the window's class, `caption` its title. `error_buttons` stand in the error panel.
    SenderWindow(Workstation& workstation, const Connection& panel, const QString& name, const QString& caption,
                 const LayoutItems& error_buttons = {});

    /// Makes a window of type `W` from a workstation, or none when neither panel is mounted to copy the request
    /// identity from.
    template <typename W, typename... Arguments>
    static std::unique_ptr<W> make(Workstation& workstation, Arguments&&... arguments)
    {
        const Connection* panel = workstation.panel();
        if (!panel)
            return nullptr;
        return std::unique_ptr<W>{new W{workstation, *panel, std::forward<Arguments>(arguments)...}};
    }

    /// Decides what `DO` does with its key; sets the window's local error for `nothing_to_send`.
    virtual Start begin(const Value& key) = 0;
    /// Runs one step of the timer. A step the window does not have does nothing.
    virtual void step(int akce) = 0;

    /// Sets `Akce` and arms the one-shot timer for it.
    void arm(int akce, Duration delay);
    /// Hides the window when it works in batch mode: the end of its work.
    void finish();

    /// What the window and the caller of its last `ask` are.
    struct Call {
        /// A failure may go to the host's web-service log.
        bool _odesilat = false;
        /// The result tables of the call become the window's own.
        bool keep_tables = true;
    };
    /// Sends `request` under the busy cover through a transport window of its own. The answer is `asked` false when
    /// the transport refused to be made: nothing was sent then.
    Answer call(const Request& request, const Call& how);
    /// Takes the result pair of a call into `rcval`, `rcmsg`, `ErrCode` and `ErrMessage`: ZUR's return code and
    /// message, unless the transport failed, whose number and text then win. False, and nothing taken, for a call that
    /// was not asked.
    bool take_pair(const Answer& answer);
    /// The result of a call as the assignment and location windows take it: the result pair, with `Odeslani_OK`
    /// exactly when the code is 0. Shows the result. A call that was not asked leaves the results alone.
    void take_result(const Answer& answer);
    /// Who asks, and when: the context of the window's next request.
    RequestContext context() const;

    /// The frame's controls around the window's own: the logos with the test label and the note at the top, the message
    /// line, the exit button (and `hidden_buttons`, which only the steps press) at the bottom, the error panels last.
    LayoutItem frame_body(const LayoutItem& own, const LayoutItems& hidden_buttons = {});

    /// "Konec": selects `OldAlias` again when it is still open, and hides the window.
    void leave() override;

    Workstation& workstation;
};

} // namespace zur
