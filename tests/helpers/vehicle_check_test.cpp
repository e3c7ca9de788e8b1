/*
 * Runs the login against a real HTTP server on the local machine, so that both the request as sent
 * and the reading of the answer are tested. The fixture starts the server in its own thread before
 * each test. A test puts the answer into reply, calls login, then looks at the result and at the
 * recorded requests. Since login waits for the answer, the two threads take turns with reply and
 * requests and need no lock.
 */
#include "helpers/vehicle_check.h"
#include "platform/xml/document.h"
#include "tests/support/printing.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace zur {
namespace {

struct Establishment : SystemObject {
    // Brand 411 is the one supported, until a test clears uses_service.
    int znacPodp(int brand) override { return uses_service && brand == 411; }
    void znacPodpProv(qint64, int) override {}

    bool uses_service = true;
};

std::string result_of(const std::string& items)
{
    // The first IsValid lies outside the logon result and is true: a reader that took the first
    // one it found would accept a refused user.
    return R"(<s:Envelope xmlns:s="urn:s"><s:Body><IsValid>true</IsValid><LogOnResponse xmlns="urn:check/">)"
           R"(<a:LogOnResult xmlns:a="urn:a">)" +
           items + "</a:LogOnResult></LogOnResponse></s:Body></s:Envelope>";
}

struct VehicleCheck : testing::Test {
    VehicleCheck()
    {
        server.Post("/check", [this](const httplib::Request& request, httplib::Response& response) {
            requests.push_back(request);
            response.set_content(reply, "text/xml");
        });
        // The system picks the port, so it must be bound before the address can be written.
        settings.vcheck_url = QString{"http://127.0.0.1:%1/check"}.arg(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread{[this] { server.listen_after_bind(); }};
        // Without this wait a short test could call stop before the server runs, and the listener
        // might then not end.
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Ends the listening call; otherwise the join of listener would wait for ever.
    ~VehicleCheck() override { server.stop(); }

    LogOn login(const QString& user, const QString& password)
    {
        return Login{gokh, settings, http}.login(user, password);
    }

    Establishment gokh;
    Settings settings{.vcheck_namespace = "urn:check/", .vcheck_host = "check.example"};
    HttpClient http;
    std::string reply;
    std::vector<httplib::Request> requests;
    httplib::Server server;
    // Declared last so that it is joined first, while the server and the data its handler uses
    // still exist.
    std::jthread listener;
};

TEST_F(VehicleCheck, AnAcceptedUserGetsTheClient)
{
    // Spaces and mixed case do not spoil the value, and elements are found with a prefix or
    // without one.
    reply = result_of("<a:IsValid> tRue </a:IsValid><Description>Vítejte</Description>");

    const LogOn result = login(" Žák & syn ", " a<b ");

    EXPECT_EQ(result.n_Result, 0);
    EXPECT_EQ(result.n_Interface, 1);
    EXPECT_EQ(result.c_interfaceURL, settings.vcheck_url);
    EXPECT_EQ(result.c_User, "Žák & syn");
    EXPECT_EQ(result.c_Description, "Vítejte");
    EXPECT_TRUE(result.o_Server);
    EXPECT_FALSE(result.c_Password);

    const httplib::Request& request = requests.at(0);
    EXPECT_EQ(request.get_header_value("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(request.get_header_value("SOAPAction"), "urn:check/LogOn");
    EXPECT_EQ(request.get_header_value("Host"), "check.example");
    // The length counts bytes, not characters: Ž and á take two each in UTF-8.
    EXPECT_EQ(request.get_header_value("Content-Length"), std::to_string(request.body.size()));
    // Parsing the body shows that & and < were escaped on the way out.
    const XmlDocument sent = XmlDocument::from_bytes(QByteArray::fromStdString(request.body)).value();
    EXPECT_EQ(sent.root().attribute("xmlns:tem"), "urn:check/");
    EXPECT_EQ(sent.first("tem:userName").value().text(), "Žák & syn");
    EXPECT_EQ(sent.first("tem:password").value().text(), "a<b");
}

TEST_F(VehicleCheck, RefusalsAndFailuresAreResults)
{
    // Code -2 is a refusal, -1 an answer that cannot be used. The standard message appears when
    // ErrorInfo is absent; an empty element gives an empty report.
    const std::tuple<std::string, int, QString> cases[] = {
        {result_of("<IsValid>1</IsValid>"), -2, "Autorizace se nezdařila"},
        {result_of("<IsValid>false</IsValid><ErrorInfo> Účet je zamčen</ErrorInfo>"), -2, " Účet je zamčen"},
        {result_of("<IsValid>false</IsValid><ErrorInfo/>"), -2, ""},
        {result_of(""), -1, ""},
        {"Bad gateway", -1, ""},
    };
    for (const auto& [body, code, report] : cases) {
        reply = body;
        const LogOn result = login("novak", "heslo");
        EXPECT_EQ(result.n_Result, code) << body;
        EXPECT_EQ(result.c_Report, report);
        EXPECT_EQ(result.o_Exception.has_value(), code == -1);
        EXPECT_FALSE(result.o_Server);
    }
    // With the server stopped, the failure comes from the connection and not from the answer.
    server.stop();
    EXPECT_EQ(login("novak", "heslo").o_Exception.value().number, 1429);
}

TEST_F(VehicleCheck, NothingIsSentWithoutAUserAPasswordOrTheService)
{
    // Both are blank here and the user is reported, so the user is checked first.
    EXPECT_EQ(login("  ", "").c_Report, "Uživatelské jméno pro server Varnholt nezadáno");
    EXPECT_EQ(login("novak", " ").c_Report, "Uživatelské heslo nezadáno");
    gokh.uses_service = false;
    const LogOn result = login("novak", "heslo");
    EXPECT_EQ(result.n_Result, -3);
    EXPECT_EQ(result.n_Interface, -1);
    EXPECT_EQ(result.c_Report, "Značka Varnholt není podporována");
    EXPECT_TRUE(requests.empty());
}

} // namespace
} // namespace zur
