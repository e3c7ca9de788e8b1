/*
 * Gives describe_transfer_failure() a libcurl code with its message and compares the Czech
 * sentence that comes back; no connection is made. For some codes the message decides as well,
 * since a refused client certificate shows itself just by the TLS alert named there. A failure of
 * no known kind is told as a Czech lead followed by the message unchanged.
 */
#include "platform/http/failures.h"
#include "tests/support/printing.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(HttpFailures, EachKindOfFailureHasItsCzechDescription)
{
    // One code can have several meanings: CURLE_RECV_ERROR with "alert unknown ca" is a refused
    // certificate, with "Connection reset by peer" a broken connection. CURLE_SSL_CONNECT_ERROR
    // with "alert protocol version" is neither and falls to the general sentence.
    const struct {
        CURLcode code;
        const char* message;
        // In the last two rows this repeats the message after the lead, so the two texts must be
        // changed together.
        QString told;
    } cases[] = {
        {CURLE_COULDNT_RESOLVE_HOST, "Could not resolve host: zur.example", "Název serveru nelze přeložit na adresu"},
        {CURLE_COULDNT_CONNECT, "Failed to connect to localhost port 18501 after 0 ms: Couldn't connect to server",
         "Nelze se spojit se serverem"},
        {CURLE_PEER_FAILED_VERIFICATION, "SSL certificate problem: unable to get local issuer certificate",
         "Certifikát serveru není důvěryhodný"},
        {CURLE_SSL_CERTPROBLEM, "unable to set private key file: 'client.pem' type PEM",
         "Klientský certifikát nebo jeho klíč nelze načíst"},
        // The server turns the certificate down during the handshake, or at the first read after a TLS 1.3 one.
        {CURLE_SSL_CONNECT_ERROR, "OpenSSL SSL_connect: error:0A000412:SSL routines::sslv3 alert bad certificate",
         "Server odmítl klientský certifikát"},
        {CURLE_RECV_ERROR, "OpenSSL SSL_read: error:0A00045C:SSL routines::tlsv13 alert certificate required, errno 0",
         "Server odmítl klientský certifikát"},
        {CURLE_RECV_ERROR, "OpenSSL SSL_read: error:0A000418:SSL routines::tlsv1 alert unknown ca, errno 0",
         "Server odmítl klientský certifikát"},
        {CURLE_SSL_CONNECT_ERROR, "OpenSSL SSL_connect: error:0A000416:SSL routines::sslv3 alert certificate unknown",
         "Server odmítl klientský certifikát"},
        {CURLE_RECV_ERROR, "Recv failure: Connection reset by peer", "Spojení se serverem bylo přerušeno"},
        {CURLE_SEND_ERROR, "Send failure: Broken pipe", "Spojení se serverem bylo přerušeno"},
        {CURLE_GOT_NOTHING, "Empty reply from server", "Spojení se serverem bylo přerušeno"},
        {CURLE_PARTIAL_FILE, "transfer closed with 120 bytes remaining to read", "Spojení se serverem bylo přerušeno"},
        // An alert about something else is no refusal of the certificate.
        {CURLE_SSL_CONNECT_ERROR, "OpenSSL SSL_connect: error:0A00042E:SSL routines::tlsv1 alert protocol version",
         "Chyba spojení se serverem: OpenSSL SSL_connect: error:0A00042E:SSL routines::tlsv1 alert protocol version"},
        {CURLE_WEIRD_SERVER_REPLY, "Unsupported HTTP version in response",
         "Chyba spojení se serverem: Unsupported HTTP version in response"},
    };
    // The message is printed on failure because the code alone does not identify the row.
    for (const auto& [code, message, told] : cases)
        EXPECT_EQ(describe_transfer_failure(code, message), told) << message;
}

} // namespace
} // namespace zur
