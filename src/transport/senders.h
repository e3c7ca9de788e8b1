#pragma once

#include "platform/http/certificate_store.h"
#include "platform/http/client.h"
#include "transport/replies/reply.h"

namespace zur {

/// Where a request goes, and under whose certificate.
struct Route {
    QString Server;               ///< the servlet
    QString ServerSOAP;           ///< the base of the SOAP services
    QString HostSOAP;             ///< the Host header of requests to them
    QString SOAPAction = R"("")"; ///< the header of that name, in both styles
    QString Certificat;           ///< the configured name of the client certificate
};

/// The two ways of posting a request. Each leaves in `reply` either what came back or the failure pair.
struct Senders {
    /// "Send": to the servlet.
    void odeslat(const QString& request, Reply& reply) const;
    /// To the SOAP service of that name.
    void odeslatsoap(const QString& request, const QString& service, Reply& reply) const;

    const HttpClient& http;
    const CertificateStore& certificates;
    const Route& route;
};

/// Takes what the server answered into `reply`. A body that is not XML leaves the reply text empty.
void receive(const HttpReply& answer, Reply& reply);

} // namespace zur
