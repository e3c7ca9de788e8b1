#pragma once

#include "host/system_object.h"
#include "platform/core/error.h"
#include "platform/http/client.h"
#include "workstation/settings.h"

#include <optional>

namespace zur {

/// The outcome of a log-on to the vehicle-check service.
struct LogOn {
    static constexpr int accepted = 0;
    static constexpr int exchange_failed = -1;
    static constexpr int refused = -2;
    static constexpr int not_supported = -3;

    int n_Result = accepted;
    QString c_interfaceURL;             ///< the service's endpoint
    int n_Interface = -1;               ///< 1 when the establishment uses the service
    std::optional<HttpClient> o_Server; ///< the client of an accepted log-on, for the caller to go on with
    QString c_User;                     ///< the accepted user
    std::optional<QString> c_Password;  ///< always null: the password is never handed back
    QString c_Description;              ///< what the service says of the accepted user
    QString c_Report;                   ///< why the result is `refused` or `not_supported`
    std::optional<Error> o_Exception;   ///< why the exchange failed
};

/// Logs users on to Varnholt, another firm's service for checking vehicles.
class Login {
public:
    Login(SystemObject& gokh, const Settings& settings, const HttpClient& http)
        : gokh_{gokh}, settings_{settings}, http_{http}
    {
    }

    /// Takes the user name and the password, and blocks until the service has answered. It shows nothing.
    LogOn login(const QString& tcUzivatel, const QString& tcHeslo) const;

private:
    void log_on(const QString& user, const QString& password, LogOn& result) const;

    SystemObject& gokh_;
    const Settings& settings_;
    const HttpClient& http_;
};

} // namespace zur
