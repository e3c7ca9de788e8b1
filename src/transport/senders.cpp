/*
 * Posts request text over HTTP under a client certificate and turns the outcome into a `Reply`.
 * Both public senders only choose address, headers and timeouts; the shared `post` finds the
 * certificate, sends, and passes the answer to `receive`. Errors raised on the way become the
 * failure pair in the reply instead of reaching the caller.
 */
#include "transport/senders.h"

#include "platform/core/error.h"
#include "platform/xml/document.h"

namespace zur {
namespace {

constexpr HttpTimeouts servlet_timeouts{.resolve = 5s, .connect = 5s, .send = 90s, .receive = 90s};
constexpr HttpTimeouts soap_timeouts{.resolve = 9s, .connect = 9s, .send = 90s, .receive = 90s};

bool is_html_page(const HttpReply& answer)
{
    // Only the first 1024 bytes are searched, in lower case, so a page is recognised even when its
    // content type does not say HTML.
    const QByteArray head = answer.body.left(1024).toLower();
    return answer.content_type.contains("html", Qt::CaseInsensitive) || head.contains("<html") ||
           head.contains("<!doctype html");
}

QString certificate_file(const CertificateStore& store, const QString& name)
{
    if (const auto certificate = store.find(name))
        return certificate->file;
    throw Error{errors::http_failure, "V úložišti certifikátů chybí klientský certifikát " + name};
}

void post(const Senders& senders, HttpRequest request, Reply& reply)
{
    const auto error = guarded([&] {
        // The lookup stands inside the guard because a missing certificate throws.
        request.certificate_file = certificate_file(senders.certificates, senders.route.Certificat);
        receive(senders.http.post(request), reply);
    });
    if (!error)
        return;
    const bool no_client = error->number == errors::http_client_missing;
    // Every error but a missing client gets the number `http_failure`, whatever its own was; its
    // message is kept in the text.
    reply.lnchyba = no_client ? -91 : errors::http_failure;
    reply.lcchyba =
        no_client ? QString{"Error load class "} + HttpClient::component : "Error: 1429 - " + error->message;
}

} // namespace

void Senders::odeslat(const QString& request, Reply& reply) const
{
    const std::vector<HttpHeader> headers{{"Content-Type", "Text/xml"}, {"SOAPAction", route.SOAPAction}};
    post(*this, {route.Server, headers, request.toUtf8(), servlet_timeouts}, reply);
}

void Senders::odeslatsoap(const QString& request, const QString& service, Reply& reply) const
{
    const std::vector<HttpHeader> headers{
        {"Content-Type", "text/xml; charset=UTF-8"}, {"SOAPAction", route.SOAPAction}, {"Host", route.HostSOAP}};
    // The name is appended as it is, so `ServerSOAP` must end with the separator.
    post(*this, {route.ServerSOAP + service, headers, request.toUtf8(), soap_timeouts}, reply);
}

void receive(const HttpReply& answer, Reply& reply)
{
    reply.http_status = answer.status;
    reply.html_page = is_html_page(answer);
    // Only an empty body is a failure here. A body that cannot be rewritten as XML sets no failure
    // pair, but its status and HTML mark are already in the reply.
    if (answer.body.isEmpty()) {
        reply.lnchyba = -99;
        reply.lcchyba = "Služba neodpověděla";
    } else if (auto text = XmlDocument::rewrite(answer.body)) {
        reply._odpoved = std::move(*text);
    }
}

} // namespace zur
