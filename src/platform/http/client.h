#pragma once

#include "platform/core/clock.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zur {

namespace errors {
/// Whatever goes wrong between resolving the name and the last byte of the reply.
constexpr int http_failure = 1429;
/// The client could not be set up; nothing was posted.
constexpr int http_client_missing = 1733;
} // namespace errors

/// How long each stage of a post may take, in real time. `connect` includes the TLS handshake.
struct HttpTimeouts {
    Duration resolve = 5s;
    Duration connect = 5s;
    Duration send = 90s;
    Duration receive = 90s;
};

struct HttpHeader {
    QString name;
    QString value;
};

struct HttpRequest {
    QString url;
    /// "Content-Length" is always added, and "Host" unless it is among these.
    std::vector<HttpHeader> headers;
    QByteArray body;
    HttpTimeouts timeouts;
    /// The `file` of the client certificate to present; none is presented when it is empty.
    QString certificate_file;
};

struct HttpReply {
    int status = 0;
    QString content_type;
    QByteArray body;
};

/// A blocking HTTP and HTTPS client. It runs no event loop, follows no redirect, and always verifies the server.
class HttpClient {
public:
    /// The library behind the client, for messages.
    static constexpr auto component = "libcurl";

    /// Trusts the authorities in that PEM file and no others, or the system's when no file is named.
    explicit HttpClient(QString ca_file = {}) : ca_file_{std::move(ca_file)} {}

    /// Any complete reply is handed back, whatever its status; anything else raises an `Error` with one of the numbers
    /// above, whose message tells the failure as failures.h does.
    HttpReply post(const HttpRequest& request) const;

private:
    QString ca_file_;
};

} // namespace zur
