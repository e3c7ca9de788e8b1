#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/http/client.h"
#include "standin/pki/authority.h"
#include "standin/service/service.h"
#include "tests/support/deaf_port.h"
#include "tests/support/printing.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {
namespace {

using standin::Response;
using testing::AnyOf;
using testing::Eq;

struct HttpClientTest : testing::Test {
    // Writes the certificates of the authority, the server and the client, and returns their
    // folder for the service to start from. The client's goes to the path that the request already
    // names.
    QString make_pki() const
    {
        const standin::Authority authority;
        authority.write_certificate(root.filePath("ca.pem"));
        authority.issue_server(root.filePath("server.pem"));
        authority.issue_client(request.certificate_file, "Dealer");
        return root.path();
    }

    // The host can be changed to reach the same service under a name that its certificate does not
    // cover.
    QString url(const QString& host = "localhost") const
    {
        return "https://" + host + ':' + QString::number(service.production_port()) + "/zur/cdbservice";
    }

    /// The message of the failure of a post to `address`, which must have the client's one number.
    QString failure(const QString& address)
    {
        request.url = address;
        // A post that succeeds becomes error 0, so the test fails with "no failure" instead of
        // throwing on an empty optional.
        const Error error = guarded([&] { client.post(request); }).value_or(Error{0, "no failure"});
        EXPECT_EQ(error.number, 1429) << error.what();
        return error.message;
    }

    // The order of these fields matters, as they are initialised in the order of declaration:
    // make_pki() uses root and request, so both must stand before the service.
    QTemporaryDir root;
    HttpRequest request{.body = "<a/>", .certificate_file = root.filePath("client.pem")};
    standin::Service service{make_pki()};
    HttpClient client{root.filePath("ca.pem")};
};

TEST_F(HttpClientTest, PostsWithItsHeadersAndCertificateAndHandsBackAnyStatus)
{
    service.script(Response::raw("busy", 503));
    request.url = url();
    request.headers = {{"Content-Type", "Text/xml"}, {"SOAPAction", R"("")"}, {"Host", "zur.example:443"}};
    // For a large body libcurl would by default announce the request with an Expect header and
    // wait for an answer; the last check wants that header absent.
    request.body = QByteArray(2'000'000, 'x');

    const HttpReply reply = client.post(request);

    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(reply.body, "busy");
    EXPECT_EQ(reply.content_type, "text/xml; charset=UTF-8");
    const standin::Received received = service.last();
    EXPECT_TRUE(received.body == request.body);
    EXPECT_EQ(received.certificate, "Dealer");
    for (const auto& [name, value] : request.headers)
        EXPECT_EQ(received.header(name), value);
    EXPECT_EQ(received.header("Expect"), "");
}

TEST_F(HttpClientTest, NothingIsSentToAServerThatIsNotVerified)
{
    const QString untrusted = "Certifikát serveru není důvěryhodný";
    // The server's certificate is made out to localhost.
    EXPECT_EQ(failure(url("127.0.0.1")), untrusted);

    standin::Authority{"Stranger"}.write_certificate(root.filePath("stranger.pem"));
    // The empty path stands for no trusted authority given; the server must then be refused, not
    // accepted unchecked.
    for (const QString& trusted : {root.filePath("stranger.pem"), QString{}}) {
        client = HttpClient{trusted};
        EXPECT_EQ(failure(url()), untrusted);
    }
    EXPECT_TRUE(service.received().empty());
}

TEST_F(HttpClientTest, EachFailureIsToldInCzechUnderTheOneNumber)
{
    write_file(root.filePath("unreadable.pem"), "-----BEGIN CERTIFICATE-----\nnone\n-----END CERTIFICATE-----\n");
    // The cases share one fixture and their changes stay, so their order counts. Stopping the
    // service comes last because no later case could reach it; the unreadable certificate is still
    // set by then, but the connection fails first.
    const struct {
        const char* what;
        std::function<QString()> arrange;
        QString told;
    } cases[] = {
        // No name server is asked about a name with an empty label.
        {"an unknown name", [&] { return url("no..such.invalid"); }, "Název serveru nelze přeložit na adresu"},
        {"a connection closed without a reply",
         [&] {
             service.script(Response::dropped());
             return url();
         },
         "Spojení se serverem bylo přerušeno"},
        {"a client certificate that cannot be read",
         [&] {
             request.certificate_file = root.filePath("unreadable.pem");
             return url();
         },
         "Klientský certifikát nebo jeho klíč nelze načíst"},
        {"a closed port",
         [&] {
             service.stop();
             return url();
         },
         "Nelze se spojit se serverem"},
    };
    for (const auto& [what, arrange, told] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(failure(arrange()), told);
    }

    // What nobody foresaw keeps the library's own words after a Czech lead.
    EXPECT_EQ(failure("file://" + root.filePath("ca.pem")),
              R"(Chyba spojení se serverem: Protocol "file" not supported or disabled in libcurl)");
}

TEST_F(HttpClientTest, AServerThatRefusesTheClientCertificateSaysSo)
{
    // In TLS 1.3 the server judges the certificate after the handshake, while the request is already on its way; when
    // its closing resets the connection before its alert is read, all that can be told is the dropped connection.
    const auto refused = AnyOf(Eq("Server odmítl klientský certifikát"), Eq("Spojení se serverem bylo přerušeno"));
    const QString certificate = request.certificate_file;
    request.certificate_file.clear();
    EXPECT_THAT(failure(url()), refused) << "no certificate";
    request.certificate_file = certificate;
    // Overwrites the client's file, so the name is still "Dealer" and just the issuer is wrong.
    standin::Authority{"Stranger"}.issue_client(certificate, "Dealer");
    EXPECT_THAT(failure(url()), refused) << "one of another authority";
    EXPECT_TRUE(service.received().empty());
}

TEST_F(HttpClientTest, EachStageHasItsOwnTimeOut)
{
    const DeafPort deaf;
    // Each assignment replaces the whole set of time-outs, so the stages not named go back to
    // their defaults.
    request.timeouts = {.connect = 50ms};
    // The same port accepts a plain connection, as the next case shows; with https the handshake
    // gets no answer, and that still counts as connecting.
    EXPECT_EQ(failure(deaf.url("https")), "Spojení se serverem se nepodařilo navázat včas");
    request.timeouts = {.receive = 50ms};
    EXPECT_EQ(failure(deaf.url("http")), "Server neodpověděl včas");
    request.timeouts = {.send = 50ms};
    // The body must be larger than the socket buffers can take in, or sending would finish and the
    // wait would be for the reply.
    request.body = QByteArray(64'000'000, 'x');
    EXPECT_EQ(failure(deaf.url("http")), "Požadavek se nepodařilo odeslat včas");
}

} // namespace
} // namespace zur
