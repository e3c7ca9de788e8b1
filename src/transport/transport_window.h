#pragma once

// The one road to ZUR. Every request gets a transport window of its own, which decides whether it may be sent, shows a
// small status window while it runs, posts it, has the parse method of its operation read the reply, and reports the
// outcome in the result pair, the failure pair and the result tables:
//
//     if (const auto window = frmkomunik016::create(workstation)) {
//         window->show();
//         if (window->DO("GetCarDetail", request.text) == 0)
//             ...
//     }
//
// Most callers need none of that and use `ask` (transport/ask.h).

#include "platform/ui/window.h"
#include "transport/replies/reply.h"
#include "transport/senders.h"
#include "workstation/workstation.h"

#include <QPlainTextEdit>

namespace zur {

/// The developer's portal endpoint, to which servlet requests go in place of the panel's while the marker file
/// Server.par lies in the parent of the host's working folder; empty while they do not.
QString portal_endpoint(const Workstation& workstation);

/// "Communication with ZUR": the status window of one request. It cannot be closed by the user, and shows the error of
/// a failed call for a while before `DO` returns.
class frmkomunik016 final : public Window {
public:
    /// Null when nothing may be sent now: inside the sending block window, without a panel, without the panel's
    /// certificate name, or while the host panel has disabled sending. The caller then skips its request silently.
    static std::unique_ptr<frmkomunik016> create(Workstation& workstation);
    ~frmkomunik016() override;

    /// Shows the status window and returns at once.
    void show();

    /// "Do": sends the complete request of the operation, to the SOAP `service` for the seven operations of the SOAP
    /// services, and reads the reply. 0 when the call completed, -1 when it failed, -999 when it was refused in test
    /// mode. It never raises.
    int DO(const QString& operation, const QString& request, const QString& service = {});

    // What the caller may set before `DO`.

    /// A failure of this call may go to the host's web-service log: the queue sets it on a row's first attempt and on
    /// the attempt at the limit.
    bool _odesilat = false;
    /// Endpoints and certificate, as the panel has them; a caller that must reach another endpoint changes them.
    Route route;
    /// Where the result tables are made: the caller's, at first the host's default workspace.
    Workspace* workspace;
    /// "Show the error": after a failure, keep the window up with the error shown before returning.
    bool ukazerr = true;
    /// "Quiet mode": the error is shown for a tenth of a second only.
    bool _tichy_rezim = false;

    // The outcome of `DO`.

    /// The result pair: ZUR's return code and message, or after a failure its number and text.
    QString rcval;
    QString rcmsg;
    /// The failure pair: a text that is not empty makes the call a failure.
    qint64 lnchyba = 0;
    QString lcchyba;
    /// The names of the result tables the call made, each once.
    QStringList UsedCursor;
    /// The commissions of an InsertCommission reply. When there are any, the fleet panel publishes them as its
    /// `oInsertCommission`.
    std::vector<CommissionRow> commissions;

    // The state of the call, as the window shows it.

    /// The operation as the caller named it.
    QString lcsluzba;
    /// The progress line: the call under way, and once it has failed, the code that it returned.
    QString Info;
    /// "Test" while a developer's canned reply stands in for ZUR.
    QString _test;
    /// The operation's id in the host's web-service log; 0 keeps it out of that log.
    int lisluzba = 0;
    /// The host's web-service log is available.
    bool _wslog = false;
    /// The user's name, for the web-service log.
    QString _uzivatel;
    /// The archive's root, Service\ArchXML\ under the host's system folder.
    QString archpath;
    /// The operation's folder in the archive and among the canned replies.
    QString lcLogFile;
    /// The reply text that the parse method reads.
    QString _odpoved;

private:
    frmkomunik016(Workstation& workstation, const Connection& certified);

    void build();
    int dispatch(const QString& operation, const QString& request, const QString& service);
    /// Takes a developer's canned reply in place of ZUR's, when one lies ready for the operation.
    bool take_canned_reply(const QString& request, Reply& reply);
    /// `odeslat` and `odeslatsoap`: archives the request and posts it.
    void post(const QString& request, Reply& reply);
    void post_to_service(const QString& request, const QString& service, Reply& reply);
    void report_failure();
    void log_call(bool success, const QString& report);
    /// Shows the values now, while `DO` holds the event loop.
    void repaint_now();

    Workstation& workstation_;
    /// What `txtServer` shows.
    QString shown_server_;
    QString error_label_;
    QPointer<QWidget> host_window_;
    Label error_caption_;
    QPlainTextEdit* error_box_;
    Label progress_;
};

/// "Assign the service log id": the operation's id in the host's web-service log, whatever the letter case; 0 for none.
int _pridel_lisluzba(const QString& operation);

} // namespace zur
