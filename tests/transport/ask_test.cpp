#include "standin/service/samples.h"
#include "tests/transport/transport_fixture.h"
#include "transport/ask.h"

#include <atomic>

namespace zur {
namespace {

using standin::Response;
using testing::ElementsAre;
using testing::IsEmpty;

using Ask = TransportTest;

TEST_F(Ask, HandsBackTheOutcomeWithTheCallersChanges)
{
    service.script(Response::empty());
    // The callback alters the route before the request leaves, which shows in the header that the
    // service receives.
    const Asking asking{._odesilat = true, .route = [](Route& route) { route.SOAPAction = "urn:zur/GetDealers"; }};

    const Answer answer = ask(workstation, request(operations::GetDealers), asking);

    EXPECT_TRUE(answer.asked);
    // Asked but not completed: the request did arrive, yet its reply was empty. The failure is
    // reported twice, as the text "-99" in `rcval` and as a number in `lnchyba`.
    EXPECT_FALSE(answer.completed());
    EXPECT_EQ(answer.result, -1);
    EXPECT_EQ(answer.rcval, "-99");
    EXPECT_EQ(answer.rcmsg, "Služba neodpověděla");
    EXPECT_EQ(answer.lnchyba, -99);
    EXPECT_EQ(answer.lcchyba, "Služba neodpověděla");
    EXPECT_THAT(answer.UsedCursor, IsEmpty());
    EXPECT_EQ(service.last().header("SOAPAction"), "urn:zur/GetDealers");
    EXPECT_EQ(host.log.records.size(), 1U);
    EXPECT_TRUE(desktop.open_windows().empty());
}

TEST_F(Ask, NothingIsAskedWhenTheTransportRefuses)
{
    panel.NEFUNGUJE = true;

    const Answer answer = ask(workstation, request(operations::GetDealers));

    EXPECT_FALSE(answer.asked);
    EXPECT_FALSE(answer.completed());
    // The codes stay empty here instead of turning to -99, which tells a refusal before sending
    // from a call that got no answer.
    EXPECT_EQ(answer.rcval, "");
    EXPECT_EQ(answer.lcchyba, "");
    EXPECT_THAT(service.received(), IsEmpty());
}

TEST_F(Ask, KnowsTheTablesOfThisCallByName)
{
    const Answer answer{.asked = true, .result = 0, .UsedCursor = {"x_GetCarDetail"}};
    // Names compare without regard to case but in full: the same name one letter short does not
    // match.
    EXPECT_TRUE(answer.made("X_GETCARDETAIL"));
    EXPECT_FALSE(answer.made("x_GetCarDetai"));
    EXPECT_TRUE(answer.completed());
}

TEST_F(Ask, OnlyTheTablesOfThisCallCountAndTheyAreTheCallers)
{
    const auto customer = [&](qint64 id) {
        return request(operations::GetCustomerDetail, [id](XmlWriter& xml) {
            xml.empty("Zur:CustomerSet", {{"CustId", QString::number(id)}});
        });
    };
    Workspace callers;

    const Answer found = ask(workstation, customer(standin::samples::firm.id), {.workspace = &callers});

    EXPECT_TRUE(found.completed());
    EXPECT_EQ(found.rcval, "0");
    EXPECT_TRUE(found.made("x_CustDetailSet"));
    const Table details = callers.table("x_CustDetailSet");
    ASSERT_EQ(details.count(), 1);
    details.go_top();
    EXPECT_EQ(details["FirmName"].text().trimmed(), standin::samples::firm.firm_name);
    // The tables go to the workspace passed in, not to the host's own.
    EXPECT_FALSE(host.tables.is_open("x_CustDetailSet"));

    const Answer unknown = ask(workstation, customer(42), {.workspace = &callers});

    // An unknown customer still completes the call. The service's refusal is in `rcval`, so a
    // caller has to look at both.
    EXPECT_TRUE(unknown.completed());
    EXPECT_EQ(unknown.rcval, "-101");
    EXPECT_FALSE(unknown.made("x_CustDetailSet"));
    // The first call's row is still there. An open table therefore does not prove that the latest
    // call made it; `made` does.
    EXPECT_EQ(callers.table("x_CustDetailSet").count(), 1);
}

TEST_F(Ask, TheTestServerRuleSendsToProductionOutOfTestMode)
{
    panel.endpoints = Endpoints::test(workstation.settings);
    // Atomic, so that the hook may set it from a thread of the service while the test waits in
    // `ask`.
    std::atomic<bool> test_mode_while_asked = false;
    service.set_hook([&](const standin::Received&) {
        test_mode_while_asked = host.system.ZUR_TEST;
        return std::nullopt;
    });
    const struct {
        bool test_mode;
        bool marker;
        standin::Port reached;
    } cases[] = {
        {false, false, standin::Port::test},
        {true, false, standin::Port::production},
        {true, true, standin::Port::test},
    };
    const QString marker = file(join_path(host.folder, "TestServer.inf"));
    for (const auto& [test_mode, marked, reached] : cases) {
        SCOPED_TRACE(testing::Message{} << test_mode << marked);
        host.system.ZUR_TEST = test_mode;
        // The cast gives both branches the type void, which the conditional operator needs here.
        marked ? write_file(marker, "") : void(remove_file(marker));

        const Answer answer = ask(workstation, request(operations::GetCarPriceDetail),
                                  {.production = production_servlet(workstation.settings)});

        EXPECT_TRUE(answer.asked);
        EXPECT_EQ(service.last().port, reached);
        EXPECT_EQ(service.last().path, reached == standin::Port::test ? "/zur/cdbservlet" : "/zur/cdbservice");
        // For the diverted call test mode is off while the service is being asked, and the next
        // check finds it restored.
        EXPECT_EQ(test_mode_while_asked, test_mode && marked);
        EXPECT_EQ(host.system.ZUR_TEST, test_mode);
    }

    // Without the rule, the panel's endpoints and test mode stand.
    host.system.ZUR_TEST = true;
    // The last case left the marker in place. It goes, so that test mode without a marker is tried
    // again, this time with no production endpoint passed.
    remove_file(marker);
    ask(workstation, request(operations::GetCarSet));
    EXPECT_EQ(service.last().port, standin::Port::test);
    EXPECT_TRUE(test_mode_while_asked);
}

} // namespace
} // namespace zur
