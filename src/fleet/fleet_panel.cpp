/*
 * Carries the fleet operations from the host's call to ZUR and leaves their outcome in the panel's
 * fields. The offer state, the offer and the commission go through `send`, which turns an answer,
 * or a refusal by the transport, into `rcval`, `rcmsg`, `ErrorCode` and `ErrorMessage`; the cars
 * on the road call `ask` directly because they need a route of their own. An offer and a
 * commission are checked first, so a refused one never reaches the transport. The operations share
 * these fields, so a caller has to read them before starting the next one.
 */
#include "fleet/fleet_panel.h"

#include "console/console_window.h"
#include "fleet/contract_list_window.h"
#include "helpers/logos.h"
#include "platform/core/text.h"

namespace zur {
namespace {

const QString not_sent = "Požadavek nebyl odeslán";

} // namespace

cdbfleet_info::cdbfleet_info(Workstation& workstation)
    : PanelBase{workstation,
                {.not_ours = "Provozovna není Ferok Fleet",
                 .brand_settings = false,
                 .bid401 = false,
                 .mount = &Workstation::goZURFleet,
                 .positioning = Positioning::each_open}},
      lblZUR{label("lblZUR", "ZUR FLEET")},
      Image1{picture(zur_logo(workstation.host).scaledToHeight(22, Qt::SmoothTransformation))},
      lblPocet{label("lblPocet", "")}
{
    // The qualified name matters: inside the constructor a plain `open_console` would name the
    // member that is being assigned.
    open_console = [&workstation](int page) { zur::open_console(workstation, page); };
    setObjectName("goZURFleet");
    Image1->setObjectName("Image1");
    lblZUR.bold();
    Image1.on_click([this] { Image1_Click(); });
    lblPocet.size(7);
    fill(*this, Row{Image1, lblZUR, Stretch{}, lblPocet}, 3);
    setFixedSize(150, 30);

    place_on_screen();
    set_state_colour(panel_colours::normal);
}

cdbfleet_info* cdbfleet_info::create(Workstation& workstation)
{
    // The private constructor rules out `make_unique`. Until `release` this pointer owns the
    // panel, so a failed `Init` destroys it before it is ever mounted.
    std::unique_ptr<cdbfleet_info> panel{new cdbfleet_info{workstation}};
    panel->hide();
    if (!panel->Init())
        return nullptr;
    // The fleet programme's test dealer is the test organisation itself.
    if (workstation.gokh().ZUR_TEST)
        panel->Parametry->p_korvel = workstation.settings.test_org_id.trimmed();
    panel->mount();
    return panel.release();
}

void cdbfleet_info::_refresh()
{
    // The count rises and is shown even when the return below is taken, so it climbs past 31 while
    // a window is active. With no such window it runs up to 31, is reset to 0 once that is shown,
    // and starts again at 1.
    lblPocet->setText(QString::number(++_pocet));
    Desktop& desktop = workstation.desktop;
    const std::vector<QWidget*> windows = desktop.open_windows();
    if (!windows.empty() && (desktop.active_window() || windows.front()->objectName() == "PRN_SET"))
        return;
    if (_pocet > 30)
        _pocet = 0;
}

bool cdbfleet_info::_is_test() const
{
    const QString& maker = workstation.settings.maker_company_code;
    // Any string starts with an empty one, so without the emptiness check an unset maker code
    // would turn every establishment into a test one.
    return (!maker.isEmpty() && workstation.gokh().ckodfirmy.startsWith(maker)) || Parametry->wants_test_server();
}

// NOLINTNEXTLINE(readability-make-member-function-const): a click acts, as on the host panel
void cdbfleet_info::Image1_Click(int plPages)
{
    if (open_console)
        open_console(plPages == 2 ? 2 : 1);
}

RequestContext cdbfleet_info::context() const
{
    return {workstation.settings, identity(), workstation.clock.now()};
}

// Both paths overwrite all four outcome fields, so `get_offer_state` need not clear them first.
// The answer is returned as well for what the fields do not hold, such as the commission rows.
Answer cdbfleet_info::send(const Request& request, const QString& table)
{
    Answer answer = ask(workstation, request);
    if (!answer.asked) {
        // Nothing went out: that must not read as an offer accepted.
        rcval = "-1";
        rcmsg = ErrorMessage = not_sent;
        ErrorCode = -1;
        return answer;
    }
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    ErrorCode = answer.lnchyba;
    ErrorMessage = answer.lcchyba;
    if (Close_Cursor)
        UsedCursor.add(answer.UsedCursor);
    // The table may be absent after a request, so it is looked up first; one that is found is left
    // on its first row.
    if (const auto found = workstation.workspace().find(table))
        found->go_top();
    return answer;
}

void cdbfleet_info::get_offer_state(const Value& offer)
{
    send(offer_state_request(context(), offer), "x_GetOfferState");
}

void cdbfleet_info::insert_update_offer(const FleetOffer& toOffer)
{
    rcval.clear();
    rcmsg.clear();
    ErrorMessage.clear();
    ErrorCode = 0;
    // A missing count and a count of 0 are refused alike. `offer_request` would write a missing
    // count as 0, so this check is what keeps such an offer from going out.
    if (!toOffer.OfferedCarCount || *toOffer.OfferedCarCount == 0) {
        rcval = "-88";
        rcmsg = ErrorMessage = "Není zadán počet kusů v nabídce";
        ErrorCode = -88;
        return;
    }
    send(offer_request(context(), toOffer, offer_email(workstation.gokh().ouzivatel)), "x_InsUpdOffer");
}

void cdbfleet_info::insertcommission(const FleetOffer& toOffer)
{
    rcval.clear();
    rcmsg.clear();
    ErrorMessage.clear();
    ErrorCode = 0;
    // A failed order must not show the numbers of the order before it.
    workstation.workspace().close("x_InsertComm");
    // Reset before the date check, so that a refusal for want of a date also leaves no rows of an
    // earlier order.
    oInsertCommission.reset();
    if (!toOffer.PlanWeek.is_date()) {
        rcval = "-1";
        rcmsg = ErrorMessage = "Nepředán datum plánu výroby";
        ErrorCode = -1;
        return;
    }
    const SystemObject& gokh = workstation.gokh();
    const Answer answer =
        send(commission_request(context(), toOffer, plan_week(toOffer.PlanWeek.date()), {gokh.uzi_jmeno, gokh.uzi_ID}),
             "x_InsertComm");
    // An answer without rows leaves the optional empty instead of storing an empty vector: when it
    // has a value, there is at least one row.
    if (!answer.commissions.empty())
        oInsertCommission = answer.commissions;
}

void cdbfleet_info::get_cars_on_road2()
{
    // An unsent request shows here only by `rcval` and `rcmsg` staying empty, not by the -1 of
    // `send`. `ErrorCode` and `ErrorMessage` are not touched and still belong to an earlier
    // operation.
    rcval.clear();
    rcmsg.clear();
    const Settings& settings = workstation.settings;
    Asking asking;
    // In test mode ZUR's car service is asked in production, with the test identity.
    asking.production = [&settings](Route& route) {
        route.ServerSOAP = settings.prod_soap_base_443;
        route.SOAPAction = settings.portal_uri + "/ZURCarService/GetCarsOnRoad";
        route.HostSOAP = settings.prod_soap_host_443;
    };
    const Answer answer = ask(workstation, cars_on_road2(context()), asking);
    if (!answer.asked)
        return;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    if (Close_Cursor)
        UsedCursor.add(answer.UsedCursor);
    if (const auto found = workstation.workspace().find("x_GetCarsOnRoad"))
        found->go_top();
}

void cdbfleet_info::get_fleet_smlouva(const Value& contract)
{
    // The result is tested before it is moved, so a window left without a choice does not wipe the
    // contract chosen earlier.
    if (std::optional<FleetContract> chosen = choose_fleet_contract(workstation, contract.integer()))
        oZUR_FLEET_Smlouva = std::move(chosen);
}

} // namespace zur
