/*
 * Gives derived windows one route for a request: context() packs the copied identity, send() asks
 * and keeps the outcome, and the two labels read that outcome back through lambdas.
 */
#include "console/reference_window.h"

namespace zur {
namespace {

constexpr int longest_message = 200;

} // namespace

ReferenceWindow::ReferenceWindow(Workstation& workstation, const QString& name, const QString& caption)
    : Window{workstation.desktop, name, caption}, UsedCursor{workstation.workspace()}, workstation_{workstation}
{
    const Identity identity = workstation.panel()->identity();
    Country = identity.Country;
    BID = identity.BID;
    Language = identity.Language;
    OrgId = identity.OrgId;
    ClientId = identity.ClientId;
}

RequestContext ReferenceWindow::context() const
{
    // Built anew on every call, so each request carries the clock's current time, while the
    // identity stays the one copied in the constructor.
    return {workstation_.settings, {Country, BID, Language, OrgId, ClientId}, workstation_.clock.now()};
}

Answer ReferenceWindow::send(const Request& request, bool _odesilat)
{
    Answer answer = ask(workstation_, request, {._odesilat = _odesilat});
    if (!answer.asked)
        return answer;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    // Only the label's text is cut; rcmsg keeps the whole message.
    message_ = rcmsg.left(longest_message);
    UsedCursor.add(answer.UsedCursor);
    return answer;
}

LayoutItem ReferenceWindow::result_line() const
{
    return Row{label("lblVal", [this] { return rcval; }).bold(),
               label("lblMessage", [this] { return message_; }).wrapped()};
}

} // namespace zur
