#include "queries/call_ws.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "queries/car_queries.h"
#include "queries/viewers/prepaid_services_window.h"

namespace zur {
namespace {

constexpr auto settings_table = "016\\free\\NastLirn.dbf";
constexpr auto no_settings = "Nebyl nalezen soubor parametrů spojení";
constexpr auto not_ferok = "Provozovna není Ferok";
constexpr auto unreadable = "Nepodařilo se načíst parametry spojení";

/// The establishment's row of the settings table. Without an establishment the first row is taken, and a table
/// without rows leaves every setting empty.
std::shared_ptr<SettingsRecord> read_settings(Workspace& workspace, const SystemObject& gokh, QString& failure)
{
    const QString path = native_path(join_path(gokh.cfn_dataroot, settings_table));
    if (!file_exists(path)) {
        failure = no_settings;
        return nullptr;
    }
    const auto selection = workspace.keep_selection();
    try {
        const OpenTable table = workspace.open(path, "NastLirn", {.sharing = Sharing::shared});
        const auto row = table.find_if(
            [&](const TableRow& candidate) { return gokh.f_id == 0 || candidate["f_id"].integer() == gokh.f_id; });
        if (!row && gokh.f_id == 0)
            return std::make_shared<SettingsRecord>();
        if (!row) {
            failure = not_ferok;
            return nullptr;
        }
        const auto text = [&](const char* field) { return row->has_field(field) ? (*row)[field].text() : QString{}; };
        const auto number = [&](const char* field) { return row->has_field(field) ? (*row)[field].integer() : 0; };
        return std::make_shared<SettingsRecord>(SettingsRecord{.f_id = number("f_id"),
                                                               .OrgId = text("OrgId"),
                                                               .ClientId = text("ClientId"),
                                                               .Certificat = text("Certificat"),
                                                               .p_korvel = text("p_korvel"),
                                                               .p_flags = number("p_flags"),
                                                               .npc = number("npc")});
    } catch (const Error&) {
        failure = unreadable;
        return nullptr;
    }
}

/// A date argument, or none when it is empty or no date.
Date date_of(const Value& value)
{
    if (value.is_date())
        return value.date();
    if (value.is_date_time())
        return value.date_time().date();
    return {};
}

} // namespace

std::unique_ptr<call_ws> call_ws::create(Workstation& workstation)
{
    std::unique_ptr<call_ws> query{new call_ws{workstation}};
    SystemObject& gokh = workstation.gokh();
    const auto refuse = [&](const QString& message) {
        workstation.desktop.message(message, Icon::stop, {}, std::chrono::seconds{3});
        return nullptr;
    };

    if (gokh.oBrandSettings) {
        const auto found = gokh.oBrandSettings->find({gokh.f_id, brands::ferok});
        if (found == gokh.oBrandSettings->end() || !found->second)
            return refuse(not_ferok);
        query->Parametry = found->second;
    } else {
        QString failure;
        query->Parametry = read_settings(workstation.workspace(), gokh, failure);
        if (!query->Parametry)
            return refuse(failure);
    }

    SettingsRecord& settings = *query->Parametry;
    if (settings.OrgId.trimmed().isEmpty() || settings.ClientId.trimmed().isEmpty()) {
        const bool test_mode = has_prefix(gokh.ckodfirmy, workstation.settings.maker_company_code) ||
                               settings.wants_test_server() || gokh.ZUR_TEST;
        if (!test_mode)
            return refuse(no_settings);
        settings.OrgId = workstation.settings.test_org_id;
        settings.ClientId = workstation.settings.test_client_id;
        gokh.ZUR_TEST = true;
    }
    settings.ClientId = trim(settings.ClientId);
    settings.OrgId = trim(settings.OrgId);
    settings.Certificat = trim(settings.Certificat);

    const auto with_certificate = [](const Connection* panel) {
        return panel && !trim(panel->Parametry->Certificat).isEmpty();
    };
    const Connection* panel = with_certificate(workstation.goZUR)        ? workstation.goZUR
                              : with_certificate(workstation.goZURFleet) ? workstation.goZURFleet
                                                                         : nullptr;
    if (!panel)
        return nullptr;
    settings.Certificat = trim(panel->Parametry->Certificat);
    settings.ClientId = trim(panel->Parametry->ClientId);
    settings.OrgId = trim(panel->Parametry->OrgId);
    query->BID = trim(panel->BID);
    settings.p_korvel = trim(panel->Parametry->p_korvel);
    return query;
}

call_ws::call_ws(Workstation& workstation)
    : used_tables{workstation.workspace()},
      Country{workstation.gokh().iNarodspec == 1 ? "CZE" : "SVK"},
      Language{workstation.gokh().iNarodspec == 1 ? "CZ" : "SK"},
      workstation_{workstation}
{
}

RequestContext call_ws::context() const
{
    return {workstation_.settings,
            {Country, BID, Language, Parametry->OrgId, Parametry->ClientId},
            workstation_.clock.now()};
}

Answer call_ws::send(const Request& request, Rule rule, const Asking& more, bool keep_tables)
{
    rcval.clear();
    rcmsg.clear();
    Asking asking = more;
    if (rule == Rule::production && !asking.production)
        asking.production = production_servlet(workstation_.settings);
    Answer answer = ask(workstation_, request, asking);
    if (!answer.asked)
        return answer;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    if (Close_Cursor || keep_tables)
        used_tables.add(answer.UsedCursor);
    return answer;
}

void call_ws::position(const QStringList& aliases) const
{
    Workspace& tables = workstation_.workspace();
    if (aliases.isEmpty() || !tables.is_open(aliases.front()))
        return;
    for (const QString& alias : aliases) {
        if (const auto table = tables.find(alias))
            table->go_top();
    }
}

bool call_ws::get_cars_on_road(const QString&)
{
    const Identity dealer{.Country = "CZE", .BID = "260", .OrgId = Parametry->OrgId};
    send(cars_on_road(context(), dealer), Rule::production);
    position({"x_GetCarsOnRoad"});
    return true;
}

bool call_ws::get_car_set(const QString& pcVIN)
{
    send(car_set(context(), pcVIN));
    position({"x_GetCarSet"});
    return true;
}

bool call_ws::get_car_det(const QString& pcVIN)
{
    send(pcVIN.size() == 6 ? car_detail_by_commission(context(), pcVIN) : car_detail(context(), pcVIN));
    position({"x_GetCarDetail"});
    return true;
}

bool call_ws::get_car_price_detail(const QString& pcVIN)
{
    if (is_blank(pcVIN))
        return true;
    send(car_price_detail(context(), pcVIN), Rule::production);
    position({"x_GetCarPriceDetail", "x_GetCarPackets", "x_GetErrors", "x_GetWarnings", "x_GetCustomers"});
    return true;
}

bool call_ws::get_car_service_packet_set(const std::optional<PacketCriteria>& poParam)
{
    if (!poParam) {
        ErrorCode = -99;
        ErrorMessage = "Nepředán parametr vozidla";
        return false;
    }
    send(car_service_packets(context(), *poParam));
    position({"x_GetCarSerPacSet"});
    return true;
}

bool call_ws::get_config_or_commission_set(const QString& pcCarConfId, const QString& pcJeJmeno, const Value& pcDatumOD,
                                           const Value& pcDatumDo)
{
    const Date today = workstation_.clock.now().date();
    ConfigurationSearch search{.CommissionBID = BID};
    if (trim(pcJeJmeno).isEmpty()) {
        search.IDConfiguration = pcCarConfId;
    } else {
        const Date from = date_of(pcDatumOD);
        const Date to = date_of(pcDatumDo);
        search.CustName = pcJeJmeno;
        search.DateConfigFrom = from.isNull() ? Date{today.year(), 1, 1} : from;
        search.DateConfigTo = to.isNull() ? today : to;
    }
    send(configurations(context(), search, {.encoding = Encoding::windows_1250}), Rule::production);
    position({"x_GetConfigCommissSet"});
    return true;
}

bool call_ws::get_config_or_commission_detail(const QString& pcCarConfigId)
{
    send(configuration_detail(context(), pcCarConfigId), Rule::production);
    position({"x_GetConOrComDet", "x_GetConCarPackets", "x_GetErrors", "x_GetWarnings"});
    return true;
}

bool call_ws::get_dealer()
{
    send(dealers(context()));
    position({"x_GetDealers", "x_Adress"});
    workstation_.workspace().select("x_GetDealers");
    return true;
}

bool call_ws::get_customer_detail(const Value& pcCustId)
{
    if (pcCustId.empty())
        return true;
    send(customer_detail(context(), pcCustId.number().to_integer(),
                         {.encoding = Encoding::windows_1250, .version = Version{1, 0}}));
    position({"x_CustDetailSet"});
    return true;
}

bool call_ws::get_agreement(const Value& pcCustId)
{
    rcval.clear();
    rcmsg.clear();
    if (pcCustId.empty())
        return true;
    send(agreement(context(), pcCustId.number().to_integer()));
    position({"x_AgreementSet"});
    return true;
}

bool call_ws::get_car_description_set(const QString& pcCarConfId)
{
    send(car_description_of_configuration(context(), pcCarConfId), Rule::production);
    position({"x_GetCarDescriptionSet"});
    return true;
}

bool call_ws::get_cars_on_road2(const QString&)
{
    const Settings& settings = workstation_.settings;
    Asking asking;
    asking.route = [&settings](Route& route) {
        route.ServerSOAP = settings.prod_soap_base_443;
        route.SOAPAction = settings.portal_uri + "/ZURCarService/GetCarsOnRoad";
        route.HostSOAP = settings.prod_soap_host_443;
    };
    // The endpoints are production's already: only the host's test flag goes for the call.
    asking.production = [](Route&) {};
    send(cars_on_road2(context()), Rule::none, asking);
    position({"x_GetCarsOnRoad"});
    return true;
}

bool call_ws::get_car_order_info_set(const QString& pcVIN)
{
    if (!is_full_vin(pcVIN))
        return true;
    const Answer answer = send(car_order_info(context(), pcVIN), Rule::none, {}, true);
    position({"x_GetCarOrdInfSet"});
    if (answer.made("x_GetCarOrdInfSet")) {
        workstation_.workspace().select("x_GetCarOrdInfSet");
        show_car_viewer(workstation_, CarLookUp::order_info, workstation_.workspace());
    }
    return true;
}

bool call_ws::get_pre_ser_bus_case(const Value& pcVINPS)
{
    if (!pcVINPS.is_text() || trim(pcVINPS.text()).isEmpty())
        return false;
    if (const auto window = frm_getprepaidservicebusinesscase::create(workstation_, trim(pcVINPS.text())))
        window->show_modal();
    return true;
}

} // namespace zur
