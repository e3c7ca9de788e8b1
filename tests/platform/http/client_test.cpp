#include "platform/core/error.h"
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
using testing::HasSubstr;

struct HttpClientTest : testing::Test {
    QString make_pki() const
    {
        const standin::Authority authority;
        authority.write_certificate(root.filePath("ca.pem"));
        authority.issue_server(root.filePath("server.pem"));
        authority.issue_client(request.certificate_file, "Dealer");
        return root.path();
    }

    QString url(const QString& host = "localhost") const
    {
        return "https://" + host + ':' + QString::number(service.production_port()) + "/zur/cdbservice";
    }

    std::string failure(const QString& address)
    {
        request.url = address;
        const Error error = guarded([&] { client.post(request); }).value_or(Error{0, "no failure"});
        EXPECT_EQ(error.number, 1429) << error.what();
        return error.what();
    }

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
    EXPECT_THAT(failure(url("127.0.0.1")), HasSubstr("subject name"));

    standin::Authority{"Stranger"}.write_certificate(root.filePath("stranger.pem"));
    for (const QString& trusted : {root.filePath("stranger.pem"), QString{}}) {
        client = HttpClient{trusted};
        EXPECT_THAT(failure(url()), HasSubstr("certificate problem"));
    }
    EXPECT_TRUE(service.received().empty());
}

TEST_F(HttpClientTest, EveryOtherFailureHasTheSameNumber)
{
    // No name server is asked about a name with an empty label.
    EXPECT_THAT(failure(url("no..such.invalid")), HasSubstr("host not found"));
    failure("file://" + root.filePath("ca.pem"));
    service.script(Response::dropped());
    failure(url());
    standin::Authority{"Stranger"}.issue_client(request.certificate_file, "Dealer");
    failure(url());
    service.stop();
    EXPECT_THAT(failure(url()), HasSubstr("connect"));
}

TEST_F(HttpClientTest, EachStageHasItsOwnTimeOut)
{
    const DeafPort deaf;
    request.timeouts = {.connect = 50ms};
    EXPECT_EQ(failure(deaf.url("https")), "timed out while connecting");
    request.timeouts = {.receive = 50ms};
    EXPECT_EQ(failure(deaf.url("http")), "timed out while waiting for the reply");
    request.timeouts = {.send = 50ms};
    request.body = QByteArray(64'000'000, 'x');
    EXPECT_EQ(failure(deaf.url("http")), "timed out while sending the request");
}

} // namespace
} // namespace zur
