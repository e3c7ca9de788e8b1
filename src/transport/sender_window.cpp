/*
 * Runs a modal window that sends one record and keeps the result for its caller. `DO` asks the
 * derived window's `begin` what to do, arms the step timer and blocks in the modal loop, where the
 * steps build requests with `context`, send them through `call` and store the outcome with
 * `take_pair` or `take_result`. The caller's selected table is noted at construction and selected
 * again when the window is left or destroyed.
 */
#include "transport/sender_window.h"

#include "helpers/logos.h"
#include "platform/core/decimal.h"

namespace zur {

SenderWindow::SenderWindow(Workstation& workstation, const Connection& panel, const QString& name,
                           const QString& caption, const LayoutItems& error_buttons)
    : Window{workstation.desktop, name, caption},
      BusyCover{static_cast<Window&>(*this), error_buttons},
      identity{panel.identity()},
      UsedCursor{workstation.workspace()},
      OldAlias{workstation.workspace().selected_alias()},
      lblTest{label("lblTest", "TESTOVACÍ SERVER").bold().colour(QColor{255, 0, 0})},
      lblChyba{label("lblChyba", [this] { return Chyba; }).wrapped().colour(QColor{151, 0, 0})},
      workstation{workstation}
{
    // Wide enough for a message of a few words on one line.
    setMinimumWidth(420);
    if (!workstation.gokh().ZUR_TEST)
        lblTest->hide();
    lblChyba.visible_when([this] { return !Chyba.isEmpty(); });
}

SenderWindow::~SenderWindow()
{
    // Closing the window's own tables comes first, so that the caller's table is what remains
    // selected.
    UsedCursor.closdataall();
    if (!OldAlias.isEmpty())
        workstation.workspace().select(OldAlias);
}

bool SenderWindow::DO(const Value& key)
{
    const Start start = begin(key);
    switch (start.kind) {
    case Start::Kind::refused:
        return false;
    case Start::Kind::work:
        // The timer must be armed first: `show_modal` returns only once the window is hidden, and
        // the step runs in between.
        arm(start.step, start.delay);
        show_modal();
        return true;
    case Start::Kind::nothing_to_send:
        _refresh_error();
        // In batch mode the window is hidden without ever having been shown.
        if (!Automat)
            show_modal();
        return true;
    }
    return false;
}

void SenderWindow::arm(int akce, Duration delay)
{
    Akce = akce;
    // The step number is read from `Akce` at the tick, so a change made before then decides which
    // step runs.
    arm_step(delay, [this] { step(Akce); });
}

void SenderWindow::finish()
{
    if (Automat)
        hide();
}

Answer SenderWindow::call(const Request& request, const Call& how)
{
    shape_on();
    // `ask` raises nothing, so the cover always comes off.
    Answer answer = ask(workstation, request, {._odesilat = how._odesilat});
    shape_off();
    // Tables kept here are closed by the destructor; otherwise they are only in the returned
    // answer.
    if (answer.asked && how.keep_tables)
        UsedCursor.add(answer.UsedCursor);
    return answer;
}

bool SenderWindow::take_pair(const Answer& answer)
{
    if (!answer.asked)
        return false;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    ErrCode = static_cast<int>(leading_integer(rcval.trimmed()));
    ErrMessage = rcmsg;
    // A transport failure replaces the whole pair: `lnchyba` -99 gives `rcval` "-99" and `ErrCode`
    // -99, with `lcchyba` as both messages.
    if (answer.lnchyba != 0) {
        rcval = QString::number(answer.lnchyba);
        ErrCode = static_cast<int>(answer.lnchyba);
        rcmsg = ErrMessage = answer.lcchyba;
    }
    return true;
}

void SenderWindow::take_result(const Answer& answer)
{
    if (!take_pair(answer))
        return;
    Odeslani_OK = ErrCode == 0;
    _refresh_error();
}

RequestContext SenderWindow::context() const
{
    // The clock is read anew for each context, while the settings are held by reference.
    return {workstation.settings, identity, workstation.clock.now()};
}

LayoutItem SenderWindow::frame_body(const LayoutItem& own, const LayoutItems& hidden_buttons)
{
    LayoutItems bottom{Stretch{}};
    for (const LayoutItem& button : hidden_buttons) {
        button.widget()->hide();
        bottom.push_back(button);
    }
    bottom.push_back(exit_button());
    const Label ours{picture(zur_logo(workstation.host).scaledToHeight(28, Qt::SmoothTransformation))};
    const Label brand{picture(brand_logo(workstation.host).scaledToHeight(28, Qt::SmoothTransformation))};
    return Column{Banner{Row{ours, Stretch{}, lblTest, brand}},
                  lblChyba,
                  own,
                  message_line(),
                  Row{bottom},
                  errors.cntErrors,
                  warnings.cntVystraha};
}

// `finish` hides the window without coming through here, which is why the destructor selects the
// table as well.
void SenderWindow::leave()
{
    // A table that the caller has closed meanwhile is passed over.
    if (!OldAlias.isEmpty())
        workstation.workspace().select(OldAlias);
    hide();
}

} // namespace zur
