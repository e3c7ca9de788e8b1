#include "car/location_windows.h"
#include "platform/tables/workspace.h"
#include "tests/transport/transport_fixture.h"

namespace zur {
namespace {

using namespace std::chrono_literals;
using standin::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A payload as the panel writes it.
QString payload(const QString& vin, const QString& carid, const QString& OrgIdNew, const QString& actionid,
                Date stamp = {2024, 7, 2})
{
    // The new place is fixed to 401 and SVK, so a test varies just the car, the organisation, the
    // action and the stamp.
    return location_payload({.v_id = 12,
                             .VIN = vin,
                             .carid = carid,
                             .bidnew = "401",
                             .countrynew = "SVK",
                             .OrgIdNew = OrgIdNew,
                             .actionid = actionid},
                            stamp);
}

class LocationWindows : public TransportTest {
protected:
    /// Sends the payload through the window of `kind` in batch mode.
    std::unique_ptr<LocationWindow> sent(const LocationKind& kind, const Value& key)
    {
        std::unique_ptr<LocationWindow> window;
        // The kinds are told apart by address, so callers must pass location_update itself; a copy
        // of it would open the cancelling window.
        if (&kind == &location_update)
            window = _updatecarlocation::create(workstation);
        else
            window = _cancelupdatecarlocation::create(workstation);
        // Batch mode must be on before DO, which sends the request and returns when the exchange
        // is over.
        window->Automat = true;
        window->DO(key);
        return window;
    }

    QString sent_attribute(const LocationKind& kind, const QString& attribute) const
    {
        return service.last(kind.operation->name).attribute(kind.set_element, attribute);
    }
};

TEST_F(LocationWindows, SendTheChangeUnderTheirOwnIdentityInTheFixedOrder)
{
    panel.BID = "401";
    // The blanks around the VIN must be gone in the request. The empty OrgIdNew becomes 20417, the
    // same value as OrgId, because action 4 is one of the update's own actions.
    sent(location_update, payload(" TMBJJ7NE8L0123456 ", "7001", "", "4"));

    const QString inner = service.last("UpdateCarLocation").inner;
    EXPECT_THAT(inner.toStdString(), HasSubstr(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>)"));
    EXPECT_THAT(inner.toStdString(), HasSubstr(R"(SchemaDate="2002-03-28T16:00:00")"));
    EXPECT_THAT(inner.toStdString(), HasSubstr("https://zur.example/xsd/UpdateCarLocation-1.0.0.xsd"));
    EXPECT_THAT(inner.toStdString(),
                HasSubstr(R"(<Zur:UpdateCarLocation VersionMajor="1" VersionMinor="0" RequestID="30615" )"
                          R"(TimeStamp="2024-07-02T08:30:15">)"));
    // The whole element is compared as one text, so a changed order of attributes fails here even
    // when the values are right.
    EXPECT_THAT(inner.toStdString(),
                HasSubstr(R"(<Zur:UpdateCarLocationSet CommissionBID="" CommissionYear="" )"
                          R"(CommissionId="" VIN="TMBJJ7NE8L0123456" SerialNr="" CarId="7001" BID="401" )"
                          R"(Country="CZE" OrgId="20417" BIDNew="401" CountryNew="SVK" OrgIdNew="20417" )"
                          R"(ActionId="4" Stamp="2024-07-02"/>)"));
    EXPECT_THAT(inner.toStdString(), HasSubstr(R"(<Zur:ClientId Val="A1"/>)"));
}

TEST_F(LocationWindows, TakeTheOwnOrganisationOnlyForTheirOwnActionsAndAnEmptyOne)
{
    // An empty organisation is filled in for actions 1, 2 and 4 of the update, but just for 1 and
    // 2 of the cancellation. One given in the payload, such as 30550, goes out unchanged.
    const struct {
        const LocationKind& kind;
        QString OrgIdNew;
        QString actionid;
        QString sent;
    } cases[] = {
        {location_update, "", "1", "20417"}, {location_update, "", "2", "20417"},
        {location_update, "", "4", "20417"}, {location_update, "", "3", ""},
        {location_update, "", "0", ""},      {location_update, "30550", "1", "30550"},
        {location_cancel, "", "1", "20417"}, {location_cancel, "", "2", "20417"},
        {location_cancel, "", "4", ""},      {location_cancel, "30550", "2", "30550"},
    };
    // The field sent is bound to the name expected, which leaves the fixture's method sent
    // callable inside the loop.
    for (const auto& [kind, OrgIdNew, actionid, expected] : cases) {
        SCOPED_TRACE((kind.class_name + " " + actionid + " " + OrgIdNew).toStdString());
        const auto window = sent(kind, payload("TMBJJ7NE8L0123456", "7001", OrgIdNew, actionid));
        EXPECT_TRUE(window->Odeslani_OK);
        EXPECT_EQ(sent_attribute(kind, "OrgIdNew"), expected);
        EXPECT_EQ(sent_attribute(kind, "ActionId"), actionid);
    }
}

TEST_F(LocationWindows, SendEmptyValuesAsEmptyAttributes)
{
    // The car id "0" and a blank date stand for no value. They go out as empty attributes, so the
    // request keeps its full set of names.
    sent(location_cancel, payload("", "0", "", "0", Date{}));
    EXPECT_EQ(service.operations(), QStringList{"CancelUpdateCarLocation"});
    for (const char* attribute : {"VIN", "CarId", "Stamp", "OrgIdNew"})
        EXPECT_EQ(sent_attribute(location_cancel, attribute), "") << attribute;
    // The payload says 401, yet this request carries 260, so the cancellation does not take BIDNew
    // from the payload here.
    EXPECT_EQ(sent_attribute(location_cancel, "BIDNew"), "260");
}

TEST_F(LocationWindows, AnUnreadablePayloadSendsNothingAndFailsAsIfNoReplyCame)
{
    // The four texts fail in different ways: empty, no XML at all, XML without a c_UCL element,
    // and XML whose c_UCL is not closed.
    const QString unreadable[] = {
        "",
        "vozidlo 12",
        R"(<?xml version = "1.0" encoding="Windows-1252" standalone="yes"?><DunelData></DunelData>)",
        "<DunelData><c_UCL><vin>TMB</vin></DunelData>",
    };
    for (const QString& xml : unreadable) {
        SCOPED_TRACE(xml.toStdString());
        const auto window = sent(location_update, xml);
        EXPECT_FALSE(window->Odeslani_OK);
        // This is the same code that an empty reply gives, so a caller cannot tell the two apart
        // by ErrCode alone.
        EXPECT_EQ(window->ErrCode, -99);
        EXPECT_EQ(window->ErrMessage, "Není identifikováno vozidlo");
        EXPECT_EQ(window->XML, xml);
    }
    EXPECT_THAT(service.operations(), IsEmpty());
    EXPECT_THAT(user.windows(), IsEmpty()) << "hidden without being shown";

    // A key that is no text is refused before anything else.
    const auto window = _updatecarlocation::create(workstation);
    // A number is turned away before the window sets any result, which is why ErrCode is still 0
    // and not -99.
    EXPECT_FALSE(window->DO(12));
    EXPECT_EQ(window->ErrCode, 0);
}

TEST_F(LocationWindows, TakeZursCodeOrTheTransportsError)
{
    service.script("UpdateCarLocation", Response::code(-303, "Vozidlo neexistuje"));
    const auto refused = sent(location_update, payload("TMBJJ7NE8L0123456", "7001", "", "1"));
    EXPECT_FALSE(refused->Odeslani_OK);
    EXPECT_EQ(refused->ErrCode, -303);
    EXPECT_EQ(refused->ErrMessage, "Vozidlo neexistuje");
    // rcval is the code as text and has to follow ErrCode, for a refusal by ZUR as well as for a
    // failed transport.
    EXPECT_EQ(refused->rcval, "-303");

    // The service is down for this one send and is started again before the checks, which need
    // nothing but the values kept in the window.
    service.stop();
    const auto unreachable = sent(location_cancel, payload("TMBJJ7NE8L0123456", "7001", "", "1"));
    service.start();
    EXPECT_FALSE(unreachable->Odeslani_OK);
    EXPECT_EQ(unreachable->ErrCode, 1429);
    EXPECT_EQ(unreachable->rcval, "1429");
    // The wording comes from the transport, so the test asks just for some text and for the same
    // text in rcmsg.
    EXPECT_FALSE(unreachable->ErrMessage.isEmpty());
    EXPECT_EQ(unreachable->rcmsg, unreachable->ErrMessage);
}

TEST_F(LocationWindows, OnlyTheUpdateReportsAFailureToTheWebServiceLogAtTheEdgesOfTheRetries)
{
    const struct {
        const LocationKind& kind;
        int Poradi;
        // Poradi 0 and 20 are the two edges at which the update logs its failure; 3 lies between
        // them and must stay silent. The cancellation logs at neither edge.
        bool reported;
    } cases[] = {
        {location_update, 0, true},  {location_update, 20, true},  {location_update, 3, false},
        {location_cancel, 0, false}, {location_cancel, 20, false},
    };
    for (const auto& [kind, Poradi, reported] : cases) {
        SCOPED_TRACE((kind.class_name + " " + QString::number(Poradi)).toStdString());
        // The records pile up across the cases, so they are cleared first, or the count would
        // include earlier reports.
        host.log.records.clear();
        panel.Poradi = Poradi;
        // An empty reply makes the send fail with -99. It is scripted anew in each pass, so that
        // each send meets it.
        service.script(Response::empty());
        const auto window = sent(kind, payload("TMBJJ7NE8L0123456", "7001", "", "1"));
        EXPECT_EQ(window->ErrCode, -99);
        EXPECT_EQ(host.log.records.size(), reported ? 1u : 0u);
    }
}

TEST_F(LocationWindows, TheUpdateClosesItsWorkTableAndTheCancelLeavesIt)
{
    const Workspace& workspace = workstation.workspace();
    // The cancellation goes first because it leaves c_UCL open, and the rows can then be read to
    // see how the payload was taken over.
    sent(location_cancel, payload("TMBJJ7NE8L0123456", "7001", "", "1"));
    ASSERT_TRUE(workspace.is_open("c_UCL"));
    const TableRow row = workspace.table("c_UCL").row();
    EXPECT_EQ(row["VIN"].trimmed(), "TMBJJ7NE8L0123456");
    EXPECT_EQ(row["CarId"].integer(), 7001);
    EXPECT_EQ(row["BIDNew"].trimmed(), "401");
    EXPECT_EQ(row["Stamp"].date(), (Date{2024, 7, 2}));

    // The update has to close c_UCL even though the cancellation had left it open before.
    sent(location_update, payload("TMBJJ7NE8L0123456", "7001", "", "1"));
    EXPECT_FALSE(workspace.is_open("c_UCL"));
}

TEST_F(LocationWindows, InteractivelyStayUpWithTheResultUntilKonec)
{
    QString shown;
    user.on("_updatecarlocation", [&](Window& window) {
        // The label has to be read while the window is up, and before the click on the way out,
        // which lets DO return.
        shown = window.findChild<QLabel*>("lblVal")->text();
        window.way_out()->click();
    });
    const auto window = _updatecarlocation::create(workstation);
    window->DO(payload("TMBJJ7NE8L0123456", "7001", "", "1"));
    EXPECT_TRUE(window->Odeslani_OK);
    EXPECT_EQ(shown, "0");
    EXPECT_EQ(window->windowTitle(), "UpdateCarLocation");
    EXPECT_THAT(user.unmet(), IsEmpty());
    // The order matters: the window itself is shown first, and the communication window opens over
    // it when the request is sent.
    EXPECT_THAT(user.windows(), ElementsAre("_updatecarlocation", "frmkomunik016"));
}

} // namespace
} // namespace zur
