/*
 * Carries one request through a newly made transport window and copies the outcome into an Answer.
 * The endpoints are settled before sending, and a query under the test-server rule runs inside a
 * ProductionRedirect that switches the host's test flag off and on again.
 */
#include "transport/ask.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <algorithm>

namespace zur {

bool Answer::made(const QString& table) const
{
    return std::ranges::any_of(UsedCursor, [&](const QString& name) { return same_name(name, table); });
}

Answer ask(Workstation& workstation, const Request& request, const Asking& asking)
{
    const std::unique_ptr<frmkomunik016> window = frmkomunik016::create(workstation);
    if (!window)
        return {};
    window->_odesilat = asking._odesilat;
    if (asking.workspace)
        window->workspace = asking.workspace;
    if (asking.route)
        asking.route(window->route);
    window->show();

    Answer answer{.asked = true};
    {
        // Confined to this block so that test mode returns as soon as DO is over. The production
        // callback runs after asking.route, so its endpoints win.
        std::optional<ProductionRedirect> redirect;
        if (asking.production) {
            redirect.emplace(workstation, asking.marker_file);
            if (redirect->active())
                asking.production(window->route);
        }
        answer.result = window->DO(request.operation, request.text, request.service);
    }
    answer.rcval = window->rcval;
    answer.rcmsg = window->rcmsg;
    answer.lnchyba = window->lnchyba;
    answer.lcchyba = window->lcchyba;
    answer.UsedCursor = window->UsedCursor;
    answer.commissions = window->commissions;
    return answer;
}

std::function<void(Route&)> production_servlet(const Settings& settings)
{
    // The server is read when the function is made, not when it is called.
    return [server = Endpoints::production(settings).HTTPServer](Route& route) { route.Server = server; };
}

ProductionRedirect::ProductionRedirect(Workstation& workstation, bool marker_file)
    : gokh_{workstation.gokh()},
      active_{gokh_.ZUR_TEST &&
              !(marker_file && file_exists(join_path(workstation.host.working_folder(), "testserver.inf")))}
{
    if (active_)
        gokh_.ZUR_TEST = false;
}

ProductionRedirect::~ProductionRedirect()
{
    // A guard made inside an active one finds ZUR_TEST already false, stays inactive, and so does
    // not restore test mode too early.
    if (active_)
        gokh_.ZUR_TEST = true;
}

} // namespace zur
