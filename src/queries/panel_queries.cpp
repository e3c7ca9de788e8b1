#include "queries/panel_queries.h"

#include "platform/core/text.h"
#include "queries/car_queries.h"

namespace zur::panel_queries {
namespace {

RequestContext context_of(const Workstation& workstation, const Connection& panel)
{
    return {workstation.settings, panel.identity(), workstation.clock.now()};
}

Answer send(Workstation& workstation, PanelQueries& state, const Request& request, const QStringList& positioned)
{
    state.rcval.clear();
    state.rcmsg.clear();
    Answer answer = ask(workstation, request);
    if (answer.asked) {
        state.rcval = answer.rcval;
        state.rcmsg = answer.rcmsg;
        if (state.Close_Cursor)
            state.used_tables.add(answer.UsedCursor);
    }
    // The operation's main result table comes first in the list.
    const Workspace& workspace = workstation.workspace();
    if (state.positioning == Positioning::each_open || workspace.find(positioned.front())) {
        for (const QString& alias : positioned) {
            if (const auto table = workspace.find(alias))
                table->go_top();
        }
    }
    return answer;
}

} // namespace

bool get_car_det(Workstation& workstation, const Connection& panel, PanelQueries& state, const QString& vin)
{
    send(workstation, state, car_detail(context_of(workstation, panel), vin), {"x_GetCarDetail"});
    return true;
}

bool get_car_set(Workstation& workstation, const Connection& panel, PanelQueries& state, const QString& vin)
{
    send(workstation, state, car_set(context_of(workstation, panel), vin), {"x_GetCarSet"});
    return true;
}

bool get_cars_on_road(Workstation& workstation, const Connection& panel, PanelQueries& state)
{
    send(workstation, state, cars_on_road(context_of(workstation, panel), panel.identity()), {"x_GetCarsOnRoad"});
    return true;
}

bool get_car_price_detail(Workstation& workstation, const Connection& panel, PanelQueries& state, const QString& vin)
{
    if (is_blank(vin))
        return true;
    send(workstation, state, car_price_detail(context_of(workstation, panel), vin),
         {"x_GetCarPriceDetail", "x_GetCarPackets", "x_GetErrors", "x_GetWarnings", "x_GetCustomers"});
    return true;
}

bool get_car_service_packet_set(Workstation& workstation, const Connection& panel, PanelQueries& state,
                                const std::optional<PacketCriteria>& criteria)
{
    if (!criteria) {
        state.ErrorCode = -99;
        state.ErrorMessage = "Nepředán parametr vozidla";
        return false;
    }
    send(workstation, state, car_service_packets(context_of(workstation, panel), *criteria), {"x_GetCarSerPacSet"});
    return true;
}

bool get_config_or_commission_detail(Workstation& workstation, const Connection& panel, PanelQueries& state,
                                     const QString& configuration)
{
    send(workstation, state, configuration_detail(context_of(workstation, panel), configuration),
         {"x_GetConOrComDet", "x_GetConCarPackets", "x_GetErrors", "x_GetWarnings"});
    return true;
}

bool get_car_description_set(Workstation& workstation, const Connection& panel, PanelQueries& state,
                             const QString& configuration)
{
    send(workstation, state, car_description_of_configuration(context_of(workstation, panel), configuration),
         {"x_GetCarDescriptionSet"});
    return true;
}

bool get_car_orde_info_set(Workstation& workstation, const Connection& panel, PanelQueries& state, const QString& vin)
{
    const Answer answer =
        send(workstation, state, car_order_info(context_of(workstation, panel), vin), {"x_GetCarOrdInfSet"});
    if (answer.made("x_GetCarOrdInfSet"))
        show_car_viewer(workstation, CarLookUp::order_info, workstation.workspace());
    return true;
}

bool close_usedcursor(PanelQueries& state)
{
    state.used_tables.closdataall();
    return true;
}

} // namespace zur::panel_queries
