/*
 * Logs a user on to a SOAP service and turns the outcome into a LogOn record. login first checks
 * that the establishment uses the interface, then runs log_on inside guarded, so that a raised
 * Error lands in the result. log_on turns down empty credentials before any request is sent, posts
 * the envelope and looks up the answer by local element names. Refusals are written straight into
 * the result, while an unusable reply travels as an exception.
 */
#include "helpers/vehicle_check.h"

#include "platform/core/text.h"
#include "platform/xml/document.h"
#include "platform/xml/namespaces.h"
#include "platform/xml/writer.h"

namespace zur {
namespace {

HttpRequest log_on_request(const Settings& settings, const QString& user, const QString& password)
{
    XmlWriter xml;
    {
        // These objects keep their elements open while they live. The inner block ends them in
        // reverse order, LogOn before Body before Envelope, so the text read below it is complete.
        const auto envelope = xml.open("soapenv:Envelope", {{"xmlns:soapenv", namespaces::soap_envelope},
                                                            {"xmlns:tem", settings.vcheck_namespace}});
        xml.empty("soapenv:Header");
        const auto body = xml.open("soapenv:Body");
        const auto log_on = xml.open("tem:LogOn");
        xml.element("tem:userName", user);
        xml.element("tem:password", password);
    }
    return {.url = settings.vcheck_url,
            .headers = {{"Content-Type", "text/xml; charset=utf-8"},
                        {"SOAPAction", settings.vcheck_namespace + "LogOn"},
                        {"Host", settings.vcheck_host}},
            .body = xml.text().toUtf8(),
            .timeouts = {300s, 300s, 300s, 300s}};
}

XmlDocument read_reply(const QByteArray& body)
{
    QString why;
    if (auto reply = XmlDocument::from_bytes(body, &why))
        return *reply;
    throw Error{errors::invalid_argument, "Odpověď serveru Varnholt není XML: " + why};
}

/// The text of the first LogOnResponse/LogOnResult/`name`, whatever their prefixes.
std::optional<QString> result_text(const XmlDocument& reply, const QString& name)
{
    // Only direct children count: an item nested deeper inside LogOnResult is not found. Nothing
    // means that the element is absent.
    for (const XmlElement& response : reply.all_local("LogOnResponse"))
        for (const XmlElement& result : response.children())
            for (const XmlElement& item : result.children())
                if (result.local_name() == "LogOnResult" && item.local_name() == name)
                    return item.text();
    return std::nullopt;
}

void refuse(LogOn& result, const QString& report)
{
    result.n_Result = LogOn::refused;
    result.c_Report = report;
}

} // namespace

LogOn Login::login(const QString& tcUzivatel, const QString& tcHeslo) const
{
    LogOn result{.c_interfaceURL = settings_.vcheck_url,
                 .n_Interface = gokh_.znacPodp(brands::vehicle_check) == 1 ? 1 : -1};
    if (result.n_Interface != 1) {
        result.n_Result = LogOn::not_supported;
        result.c_Report = "Značka Varnholt není podporována";
        return result;
    }
    // Trimming comes before the checks in log_on, so a password made only of spaces counts as not
    // entered.
    result.o_Exception = guarded([&] { log_on(trim(tcUzivatel), trim(tcHeslo), result); });
    if (result.o_Exception)
        result.n_Result = LogOn::exchange_failed;
    return result;
}

void Login::log_on(const QString& user, const QString& password, LogOn& result) const
{
    if (user.isEmpty())
        return refuse(result, "Uživatelské jméno pro server Varnholt nezadáno");
    if (password.isEmpty())
        return refuse(result, "Uživatelské heslo nezadáno");

    const XmlDocument reply = read_reply(http_.post(log_on_request(settings_, user, password)).body);
    const auto is_valid = result_text(reply, "IsValid");
    if (!is_valid)
        throw Error{errors::invalid_argument, "Odpověď serveru Varnholt neobsahuje IsValid"};
    // Case and surrounding blanks are ignored: " true " is accepted, "1" is refused. The default
    // text stands in only when ErrorInfo is absent.
    if (upper(is_valid->trimmed()) != "TRUE")
        return refuse(result, result_text(reply, "ErrorInfo").value_or("Autorizace se nezdařila"));

    // Reached only on acceptance, with n_Result still at its initial value, accepted. The caller
    // gets its own copy of the client.
    result.c_User = user;
    result.c_Description = result_text(reply, "Description").value_or("");
    result.o_Server = http_;
}

} // namespace zur
