#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace zur {

class Workspace;

/// One commission that InsertCommission has made.
struct CommissionRow {
    qint64 CountSet = 0;
    qint64 Number = 0;
    /// The commission's number and year.
    qint64 ComId = 0;
    qint64 ComYea = 0;

    bool operator==(const CommissionRow&) const = default;
};

/// What passes between the transport window and a parse method during one call.
struct Reply {
    // Given to the parse method.

    /// Where the result tables are made. They stay open, and are the caller's to close.
    Workspace& workspace;
    /// Stores one stage of the reply under its kind letter ('O', 'R', 'T' or 'E'). It never fails.
    std::function<void(const QString& text, char kind)> savearch;
    /// The reply text: the body written out again as a document, or a canned reply. Empty when none came.
    QString _odpoved;
    /// 0 when no HTTP answer came, as with a canned reply.
    int http_status = 0;
    /// Whether the body was an HTML page, as a gateway sends in place of the service's answer.
    bool html_page = false;

    // Changed by the parse method.

    /// ZUR's return code and its message.
    QString rcval;
    QString rcmsg;
    /// The failure number and text, at first the sender's. A text that is not empty makes the call a failure.
    qint64 lnchyba = 0;
    QString lcchyba;
    /// The names of the result tables made, each once, in the order of their making.
    QStringList UsedCursor;
    /// The rows of an InsertCommission reply; when there are any, they become the fleet panel's `oInsertCommission`.
    std::vector<CommissionRow> commissions;
};

} // namespace zur
