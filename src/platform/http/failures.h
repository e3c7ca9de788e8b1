#pragma once

#include <QString>

namespace zur {

/// The failures of a post that its user can do something about, each with a description of its own. Any other failure
/// is told by a general lead and the library's own words.
enum class HttpFailure {
    unresolved,           ///< the server's name gives no address
    unreachable,          ///< nothing takes the connection
    connect_overdue,      ///< the connection, its handshake included, is not made in time
    send_overdue,         ///< the request is not sent in time
    receive_overdue,      ///< the reply does not come in time
    untrusted_server,     ///< the server's certificate is not trusted, or is not the server's
    refused_certificate,  ///< the server refuses the client certificate, or wants one
    unusable_certificate, ///< the client certificate or its key cannot be loaded
    dropped,              ///< the connection ends before a whole reply has come
};

/// The description of that failure, as its user reads it.
QString describe(HttpFailure failure);

/// How a failed transfer is told to its user: the description of the failure that libcurl's result `code` and its
/// `message` stand for, or, for one not foreseen, a general lead followed by the message.
QString describe_transfer_failure(int code, const QString& message);

} // namespace zur
