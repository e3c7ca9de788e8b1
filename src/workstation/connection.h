#pragma once

#include "host/system_object.h"
#include "workstation/settings.h"

#include <memory>

namespace zur {

/// Who is asking: the values that head every request.
struct Identity {
    QString Country = "CZE";
    QString BID = "260"; ///< ZUR's id of the brand
    QString Language = "CZ";
    QString OrgId;
    QString ClientId;
};

/// Where requests go.
struct Endpoints {
    static Endpoints production(const Settings& settings);
    static Endpoints test(const Settings& settings);

    QString HTTPServer;     ///< the servlet
    QString HTTPServerSOAP; ///< the base of the SOAP services, to which a service's name is appended
    QString HTTPHostSOAP;   ///< the Host header of requests to them
};

/// The attempt count from which a failing queue row is given up.
constexpr int attempt_limit = 20;

/// What a mounted panel publishes. The transport and the windows see a panel as no more than this.
class Connection {
public:
    /// Speaks for the market of the host's national setting.
    explicit Connection(const SystemObject& gokh);
    virtual ~Connection() = default;

    Identity identity() const { return {Country, BID, Language, Parametry->OrgId, Parametry->ClientId}; }
    /// Whether the queue row being sent is at its first attempt or at the attempt limit: only then may a failure go
    /// to the host's web-service log.
    bool at_first_or_last_attempt() const { return Poradi == 0 || Poradi == attempt_limit; }

    QString Country;
    QString BID = "260";
    QString Language;
    /// The establishment's settings; never null.
    std::shared_ptr<SettingsRecord> Parametry = std::make_shared<SettingsRecord>();
    Endpoints endpoints;
    /// "Does not work": the certificate test failed, so events are queued but nothing is sent.
    bool NEFUNGUJE = false;
    /// The attempts already counted for the queue row that is being sent; 0 for a fresh event.
    int Poradi = 0;
};

} // namespace zur
