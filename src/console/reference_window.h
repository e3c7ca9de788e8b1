#pragma once

// What the windows of ZUR's reference data share: the identity that a window copies from a panel when it is made, the
// tables it owns, and the result pair of its last request with the two labels that show it.

#include "helpers/used_cursor.h"
#include "platform/ui/window.h"
#include "transport/ask.h"

namespace zur {

class ReferenceWindow : public Window {
public:
    // The identity of the requests, copied from the host panel, else from the fleet panel.
    QString Country = "CZE";
    QString BID = "260";
    QString Language = "CZ";
    QString OrgId;
    QString ClientId;
    /// The result pair of the last request.
    QString rcval;
    QString rcmsg;
    /// The result tables that the window owns, closed with it.
    zur::UsedCursor UsedCursor;

protected:
    /// Needs a panel: the window's `create` makes none without one.
    ReferenceWindow(Workstation& workstation, const QString& name, const QString& caption);

    RequestContext context() const;
    /// Sends through a transport window and takes over its outcome: the result pair, shown in the labels with the
    /// first 200 characters of the message, and the tables it made. When the transport refuses, nothing changes.
    Answer send(const Request& request, bool _odesilat);
    /// The return code beside the message, which breaks into lines.
    LayoutItem result_line() const;

    Workstation& workstation_;
    /// What the message label shows.
    QString message_;
};

} // namespace zur
