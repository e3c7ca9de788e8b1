#include "queries/car_queries.h"

#include "queries/requests.h"
#include "queries/viewers/car_detail_viewer.h"
#include "queries/viewers/description_viewer.h"
#include "queries/viewers/order_info_viewer.h"
#include "queries/viewers/price_detail_viewer.h"

namespace zur {

QString main_table(CarLookUp look_up)
{
    switch (look_up) {
    case CarLookUp::detail:
        return "x_GetCarDetail";
    case CarLookUp::price_detail:
        return "x_GetCarPriceDetail";
    case CarLookUp::description:
        return "x_GetCarDescriptionSet";
    case CarLookUp::order_info:
        return "x_GetCarOrdInfSet";
    }
    return {};
}

Request car_look_up(const RequestContext& context, CarLookUp look_up, const QString& vin, Encoding encoding)
{
    const FrameOverrides frame{.encoding = encoding};
    switch (look_up) {
    case CarLookUp::detail:
        return car_detail(context, vin, frame);
    case CarLookUp::price_detail:
        return car_price_detail(context, vin, frame);
    case CarLookUp::description:
        return car_description(context, vin);
    case CarLookUp::order_info:
        break;
    }
    return car_order_info(context, vin);
}

std::optional<Answer> ask_about_car(QueryWindow& window, CarLookUp look_up, const QString& vin,
                                    const CarQueryStyle& style)
{
    if (!is_full_vin(vin))
        return std::nullopt;
    const Request request = car_look_up(window.context(), look_up, vin, style.encoding);

    // `ask` raises nothing, so the cover comes off on every way out.
    if (style.covered)
        window.cover.shape_on();
    const Answer answer =
        window.query(request, {._odesilat = style.logs_failure && reports_this_attempt(window.workstation())});
    if (style.covered)
        window.cover.shape_off();
    if (!answer.asked)
        return std::nullopt;
    if (answer.made(main_table(look_up))) {
        const Table table = window.tables().table(main_table(look_up));
        window.tables().select(main_table(look_up));
        table.go_top();
        show_car_viewer(window.workstation(), look_up, window.tables());
    }
    return answer;
}

void show_car_viewer(Workstation& workstation, CarLookUp look_up, const Workspace& tables)
{
    switch (look_up) {
    case CarLookUp::detail:
        frm_getcardetail{workstation, tables}.show_modal();
        return;
    case CarLookUp::price_detail:
        frm_getcarpricedetail{workstation, tables}.show_modal();
        return;
    case CarLookUp::description:
        if (const auto viewer = frm_getcardescriptionset::create(workstation, tables))
            viewer->show_modal();
        return;
    case CarLookUp::order_info:
        frm_getcarorderinfoset{workstation, tables}.show_modal();
        return;
    }
}

} // namespace zur
