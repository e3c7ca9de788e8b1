#pragma once

#include "platform/core/dates.h"

#include <QString>

#include <memory>

namespace zur::standin {

/// In local time. The default is wide enough for the real clock and for any date that a clock is set to.
struct Validity {
    DateTime from{2000, 1, 1, 12, 0, 0};
    DateTime to{2060, 12, 31, 12, 0, 0};
};

/// A certificate authority with a fresh key, which lives in memory only. Copies share the key.
///
/// Files are PEM, and their folders are made when missing. A file that holds a key is readable by its owner only, and
/// so is a folder made for it. A failure raises an `Error`.
class Authority {
public:
    explicit Authority(const QString& name = "Ferok Dealer CA");

    /// Writes the authority's own certificate, for clients and servers to trust.
    void write_certificate(const QString& file) const;

    /// Issues a server certificate for that host name, and writes it with its key into one file.
    void issue_server(const QString& file, const QString& host = "localhost") const;
    /// Issues a client certificate with that common name, and writes it with its key into one file.
    void issue_client(const QString& file, const QString& name, const Validity& validity = {}) const;

private:
    struct Credential;
    std::shared_ptr<const Credential> own_;
};

} // namespace zur::standin
