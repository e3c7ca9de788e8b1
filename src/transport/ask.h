#pragma once

// How callers talk to ZUR:
//
//     const Answer answer = ask(workstation, servlet_request(context, operations::GetCarDetail, write_vin));
//     if (answer.made("x_GetCarDetail"))
//         ...

#include "transport/request.h"
#include "transport/transport_window.h"

namespace zur {

/// The outcome of one request. When the transport window refused to be made, nothing was sent and everything is empty.
struct Answer {
    /// Whether the request went to the transport window at all.
    bool asked = false;
    /// What `DO` returned: 0 completed, -1 failed, -999 refused in test mode.
    int result = -1;
    /// The result pair: ZUR's return code and message, or after a failure its number and text.
    QString rcval;
    QString rcmsg;
    /// The failure pair.
    qint64 lnchyba = 0;
    QString lcchyba;
    /// The result tables this call made, each once. They are the caller's to close.
    QStringList UsedCursor;
    /// The commissions of an InsertCommission reply.
    std::vector<CommissionRow> commissions;

    /// Whether this call made the result table of that name. One left open by an earlier call does not count.
    bool made(const QString& table) const;
    bool completed() const { return asked && result == 0; }
};

/// What a caller changes about the transport window before it sends.
struct Asking {
    /// A failure may go to the host's web-service log.
    bool _odesilat = false;
    /// Changes the endpoints that the window took from the panel.
    std::function<void(Route&)> route;
    /// Where the result tables are made, when not in the host's default workspace.
    Workspace* workspace = nullptr;
    /// Puts the query under the test-server rule (`ProductionRedirect`): when the rule holds, this points the window at
    /// production ZUR just before the request is sent.
    std::function<void(Route&)> production;
    /// Whether the marker file keeps a query under the rule on the panel's endpoints. Some windows ask production ZUR
    /// in test mode whatever the working folder holds.
    bool marker_file = true;
};

/// Makes a transport window for the request, shows it, sends, and hands back the outcome. It never raises.
Answer ask(Workstation& workstation, const Request& request, const Asking& asking = {});

/// For `Asking::production`: the production servlet, whatever the panel's mode.
std::function<void(Route&)> production_servlet(const Settings& settings);

/// The test-server rule of some queries. In test mode, unless the host's working folder holds the marker
/// testserver.inf, such a query goes to production ZUR, and for as long as it runs the host is out of test mode.
/// The guard takes the host out of test mode when the rule holds, and puts it back when it ends.
///
/// Make it after the transport window: making the window would put the host back into test mode.
class [[nodiscard]] ProductionRedirect {
public:
    explicit ProductionRedirect(Workstation& workstation, bool marker_file = true);
    ~ProductionRedirect();

    ProductionRedirect(const ProductionRedirect&) = delete;
    ProductionRedirect& operator=(const ProductionRedirect&) = delete;

    /// Whether the rule holds, and the query is to go to production.
    bool active() const { return active_; }

private:
    SystemObject& gokh_;
    bool active_;
};

} // namespace zur
