#include "platform/tables/workspace.h"
#include "tests/transport/transport_fixture.h"
#include "transport/sender_window.h"

namespace zur {
namespace {

using namespace std::chrono_literals;
using standin::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The smallest sender: a key of 0 is a local error, any other number starts step 1, which asks for a customer and
/// takes the result as the location windows do. `pause_in_step` makes step 1 wait and then arm step 2.
class Probe final : public SenderWindow {
public:
    // The constructor is private, so windows come from make, which gives back an empty pointer
    // when no panel can supply an identity.
    static std::unique_ptr<Probe> create(Workstation& workstation) { return make<Probe>(workstation); }

    // Must be filled in before DO, since a step sends it as it is.
    Request request;
    std::vector<int> steps;
    bool pause_in_step = false;

protected:
    // Covers the three ways a start can go. Text as a key is refused, 0 sets an error and sends
    // nothing, and any other number arms step 1 after 100 ms.
    Start begin(const Value& key) override
    {
        if (!key.is_number())
            return Start::refused();
        if (key.integer() == 0) {
            // Code and text have to be set before returning, because nothing_to_send carries no
            // error of its own.
            ErrCode = -97;
            ErrMessage = "Vozidlo nebylo nalezeno";
            return Start::nothing_to_send();
        }
        return Start::work(1, 100ms);
    }

    void step(int akce) override
    {
        steps.push_back(akce);
        if (akce == 1 && pause_in_step) {
            // Cleared first, so the pause happens once and a later step goes on to send.
            pause_in_step = false;
            // Timers fire during the pause: the step must not run again meanwhile.
            workstation.desktop.pause(3s);
            // Returns without finishing. The window stays at work until step 2 has sent the
            // request and called finish.
            arm(2, 100ms);
            return;
        }
        take_result(call(request, {}));
        finish();
    }

private:
    // Lets make in the base class reach the private constructor.
    friend class SenderWindow;
    Probe(Workstation& workstation, const Connection& panel) : SenderWindow{workstation, panel, "probe", "Zkouška"}
    {
        set_body(frame_body(label("Odesílá se zákazník.")));
    }
};

class SenderWindowTest : public TransportTest {
protected:
    // Makes a window ready to send, in batch mode unless told otherwise.
    std::unique_ptr<Probe> probe(bool automat = true)
    {
        std::unique_ptr<Probe> window = Probe::create(workstation);
        window->Automat = automat;
        window->request = request(operations::GetCustomerDetail, [](XmlWriter& xml) {
            xml.empty("Zur:CustomerSet", {{"CustId", "700102"}});
        });
        return window;
    }
};

TEST_F(SenderWindowTest, TakesItsIdentityFromTheHostPanelElseTheFleetPanelElseIsNotMade)
{
    // Declared before the window that is made from it, so the panel outlives that window.
    Connection fleet{host.system};
    fleet.Country = "SVK";
    fleet.BID = "260";
    fleet.Language = "SK";
    fleet.Parametry->OrgId = "40001";
    fleet.Parametry->ClientId = "F1";
    panel.BID = "401";

    EXPECT_EQ(probe()->identity.BID, "401");
    EXPECT_EQ(probe()->identity.OrgId, "20417");

    workstation.goZURFleet = &fleet;
    // The fleet panel counts only once the host panel is gone. With neither, no window is made at
    // all.
    workstation.goZUR = nullptr;
    const auto from_fleet = probe();
    EXPECT_EQ(from_fleet->identity.Country, "SVK");
    EXPECT_EQ(from_fleet->identity.Language, "SK");
    EXPECT_EQ(from_fleet->identity.OrgId, "40001");
    EXPECT_EQ(from_fleet->identity.ClientId, "F1");

    workstation.goZURFleet = nullptr;
    EXPECT_FALSE(Probe::create(workstation));
}

TEST_F(SenderWindowTest, ShowsTheTestLabelInTestModeOnly)
{
    EXPECT_TRUE(probe()->lblTest->isHidden());
    // The flag is read when a window is made, so each check makes its own.
    host.system.ZUR_TEST = true;
    EXPECT_FALSE(probe()->lblTest->isHidden());
}

TEST_F(SenderWindowTest, BatchModeReturnsWithoutTheUserInteractiveModeAfterKonec)
{
    // A key of the wrong kind: never shown.
    const auto refused = probe();
    // A refused key is the one case here in which DO returns false. A local error still returns
    // true and has to be read from ErrCode.
    EXPECT_FALSE(refused->DO("12"));
    EXPECT_EQ(refused->ErrCode, 0);
    EXPECT_THAT(user.windows(), IsEmpty());

    // A local error in batch mode: hidden without ever having been shown.
    const auto batch = probe();
    EXPECT_TRUE(batch->DO(0));
    EXPECT_EQ(batch->ErrCode, -97);
    EXPECT_EQ(batch->lblVal->text(), "-97");
    EXPECT_THAT(user.windows(), IsEmpty());

    // The same interactively: shown with the error until the user leaves it.
    QString seen;
    // In interactive mode DO comes back only after the user leaves, so the handler that clicks the
    // way out must be in place before DO is called.
    user.on("probe", [&](Window& window) {
        seen = window.findChild<QLabel*>("lblMessage")->text();
        window.way_out()->click();
    });
    const auto interactive = probe(false);
    EXPECT_TRUE(interactive->DO(0));
    EXPECT_EQ(seen, "Vozidlo nebylo nalezeno");
    EXPECT_FALSE(interactive->isVisible());
    EXPECT_THAT(user.unmet(), IsEmpty());
    EXPECT_THAT(service.operations(), IsEmpty());

    // Work in batch mode: the step sends, and the window hides itself.
    const auto works = probe();
    EXPECT_TRUE(works->DO(5));
    EXPECT_TRUE(works->Odeslani_OK);
    EXPECT_THAT(service.operations(), ElementsAre("GetCustomerDetail"));
    // Of four windows only two were shown, the interactive one and the one that had work. The
    // third name is the transport window opened by the call.
    EXPECT_THAT(user.windows(), ElementsAre("probe", "probe", "frmkomunik016"));
}

// The pause of 3 s is thirty times the 100 ms of the timer. A timer that kept running would enter
// step 1 again and again; the expected record is 1 and then 2, with a single request sent by step
// 2.
TEST_F(SenderWindowTest, AStepRunsOnceForEachArming)
{
    const auto window = probe();
    window->pause_in_step = true;
    EXPECT_TRUE(window->DO(5));
    EXPECT_THAT(window->steps, ElementsAre(1, 2));
    EXPECT_EQ(window->Akce, 2);
    EXPECT_THAT(service.operations(), ElementsAre("GetCustomerDetail"));
}

// A reply without a return code counts as success with code 0. A transport that cannot be made
// also leaves code 0, so Odeslani_OK is what tells the two apart.
TEST_F(SenderWindowTest, TheResultIsZursCodeUnlessTheTransportFailedOrRefused)
{
    const struct {
        const char* what;
        std::function<void()> arrange;
        bool Odeslani_OK;
        int ErrCode;
        QString ErrMessage;
    } cases[] = {
        {"a success", [&] { service.script(Response::code(0, "OK")); }, true, 0, "OK"},
        {"a reply without a return code",
         [&] { service.script(Response::document(R"(<Zur:ROOT xmlns:Zur="urn:zur"/>)")); }, true, 0, ""},
        {"a refusal", [&] { service.script(Response::code(-101, "Zákazník neexistuje")); }, false, -101,
         "Zákazník neexistuje"},
        {"a service that gives no reply", [&] { service.script(Response::empty()); }, false, -99,
         "Služba neodpověděla"},
        {"a transport that refuses to be made", [&] { panel.Parametry->Certificat.clear(); }, false, 0, ""},
    };
    for (const auto& [what, arrange, Odeslani_OK, ErrCode, ErrMessage] : cases) {
        SCOPED_TRACE(what);
        service.clear_received();
        // Restored before arrange runs, because the last case clears it again. The other way
        // round, that case would get a working transport.
        panel.Parametry->Certificat = certificate_name;
        arrange();
        const auto window = probe();
        EXPECT_TRUE(window->DO(5));
        EXPECT_EQ(window->Odeslani_OK, Odeslani_OK);
        EXPECT_EQ(window->ErrCode, ErrCode);
        EXPECT_EQ(window->ErrMessage, ErrMessage);
        EXPECT_FALSE(window->covered());
        // Skips the one case with code 0 and no success, in which no result was taken and the
        // label has nothing to show.
        if (ErrCode != 0 || Odeslani_OK) {
            EXPECT_EQ(window->lblVal->text(), QString::number(ErrCode));
        }
    }
}

TEST_F(SenderWindowTest, LeavingSelectsTheCallersTableAgainWhenItIsStillOpen)
{
    Workspace& workspace = workstation.workspace();
    const OpenTable cars = workspace.own(workspace.create("Vozidla", Layout{fields::text("VIN", 17)}));
    const OpenTable other = workspace.own(workspace.create("jine", Layout{fields::text("x", 1)}));
    // Has to be selected before the window is made, since the window notes the caller's table at
    // that moment and not when it is shown.
    workspace.select("Vozidla");

    const auto window = probe(false);
    workspace.select("jine");
    window->show();
    window->way_out()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(workspace.selected_alias(), "Vozidla");

    // The caller's table has gone meanwhile: the selection stays.
    const auto second = probe(false);
    workspace.select("jine");
    workspace.close("Vozidla");
    second->show();
    second->way_out()->click();
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(workspace.selected_alias(), "jine");

    // Nothing was selected: nothing is selected by the window.
    workspace.select_area(workspace.lowest_free_area());
    {
        // The block ends the window's life before the check, so its destruction may not select
        // anything either.
        const auto third = probe(false);
        third->show();
        third->way_out()->click();
    }
    EXPECT_EQ(workspace.selected_alias(), "");
}

} // namespace
} // namespace zur
