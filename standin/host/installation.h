#pragma once

#include <QString>

namespace zur::standin {

/// Where the parts of an installation of Dunel lie: one folder holds the host's data, its system files, the user's
/// certificates and the component's settings.
class Installation {
public:
    explicit Installation(const QString& folder);

    /// Makes a sample installation in `folder`, which may be missing but must otherwise be empty: the settings, the
    /// tables with the sample dealer's rows, a fresh certificate authority with a server certificate for localhost,
    /// and the user's certificates. The production service is https://localhost:`port`, the test service the next
    /// port. Raises an `Error` when the folder holds anything or cannot be written.
    static Installation create(const QString& folder, int port);

    /// Raises an `Error` that says what is missing when the folder is no installation.
    void check() const;

    const QString& folder() const { return folder_; }
    /// The component's settings.
    QString settings_file() const;
    QString data_root() const;
    QString system_root() const;
    /// The user's personal certificates, readable by the user only.
    QString certificate_store() const;
    /// The service's certificate authority and its server certificate.
    QString pki_folder() const;
    /// The host's language tables.
    QString language_folder() const;
    /// The folder in which the host runs.
    QString program_folder() const;
    /// Where deliveries to import arrive.
    QString import_folder() const;
    QString temporary_folder() const;

private:
    QString folder_;
};

} // namespace zur::standin
