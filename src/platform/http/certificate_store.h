#pragma once

#include "platform/core/dates.h"

#include <QString>

#include <optional>
#include <vector>

namespace zur {

/// The public side of one certificate of the store.
struct Certificate {
    /// The simple names: the common name, or the last part of a name that has none.
    QString subject_name;
    QString issuer_name;
    /// The full names: "CN=Autocentrum Brno, O=Ferok, C=CZ".
    QString subject;
    QString issuer;
    /// In local time.
    DateTime valid_from;
    DateTime valid_to;
    /// The SHA-1 digest, as 40 hexadecimal capitals.
    QString thumbprint;
    /// Where it lies together with its key.
    QString file;
};

/// The user's personal certificates: a folder, readable by its owner only, of PEM files that each hold a certificate
/// and its key. It is only ever read, and read anew for every question.
class CertificateStore {
public:
    explicit CertificateStore(QString folder) : folder_{std::move(folder)} {}

    /// Whether this workstation has a store at all.
    bool exists() const;

    /// In the order of their file names, leaving out files that hold no certificate. Raises an `Error` when the folder
    /// is missing or cannot be read.
    std::vector<Certificate> certificates() const;

    /// The certificate that a configured name selects: the last whose `subject_name` begins with it, valid or not.
    /// An empty name selects none. Raises as `certificates` does.
    std::optional<Certificate> find(const QString& name) const;

private:
    QString folder_;
};

} // namespace zur
