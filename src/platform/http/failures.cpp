#include "platform/http/failures.h"

#include <QRegularExpression>

#include <curl/curl.h>

#include <algorithm>

namespace zur {
namespace {

struct Description {
    HttpFailure failure;
    const char* text;
};

constexpr Description descriptions[] = {
    {HttpFailure::unresolved, "Název serveru nelze přeložit na adresu"},
    {HttpFailure::unreachable, "Nelze se spojit se serverem"},
    {HttpFailure::connect_overdue, "Spojení se serverem se nepodařilo navázat včas"},
    {HttpFailure::send_overdue, "Požadavek se nepodařilo odeslat včas"},
    {HttpFailure::receive_overdue, "Server neodpověděl včas"},
    {HttpFailure::untrusted_server, "Certifikát serveru není důvěryhodný"},
    {HttpFailure::refused_certificate, "Server odmítl klientský certifikát"},
    {HttpFailure::unusable_certificate, "Klientský certifikát nebo jeho klíč nelze načíst"},
    {HttpFailure::dropped, "Spojení se serverem bylo přerušeno"},
};

/// What comes before the library's own words for a failure that has no description.
constexpr auto unforeseen = "Chyba spojení se serverem: ";

struct Kind {
    CURLcode code;
    HttpFailure failure;
};

constexpr Kind kinds[] = {
    {CURLE_COULDNT_RESOLVE_HOST, HttpFailure::unresolved},
    {CURLE_COULDNT_CONNECT, HttpFailure::unreachable},
    {CURLE_PEER_FAILED_VERIFICATION, HttpFailure::untrusted_server},
    {CURLE_SSL_CERTPROBLEM, HttpFailure::unusable_certificate},
    {CURLE_GOT_NOTHING, HttpFailure::dropped},
    {CURLE_PARTIAL_FILE, HttpFailure::dropped},
    {CURLE_SEND_ERROR, HttpFailure::dropped},
    {CURLE_RECV_ERROR, HttpFailure::dropped},
};

/// A TLS alert by which the server turns the client's certificate down. It comes during the handshake, or, in TLS 1.3,
/// at the first read after it, so the library may report it as either.
bool refuses_certificate(const QString& message)
{
    static const QRegularExpression alert{
        R"(\balert (bad certificate|unsupported certificate|certificate \w+|unknown ca|access denied)\b)",
        QRegularExpression::CaseInsensitiveOption};
    return alert.match(message).hasMatch();
}

} // namespace

QString describe(HttpFailure failure)
{
    return std::ranges::find(descriptions, failure, &Description::failure)->text;
}

QString describe_transfer_failure(int code, const QString& message)
{
    if (refuses_certificate(message))
        return describe(HttpFailure::refused_certificate);
    if (const auto* kind = std::ranges::find(kinds, code, &Kind::code); kind != std::end(kinds))
        return describe(kind->failure);
    return unforeseen + message;
}

} // namespace zur
