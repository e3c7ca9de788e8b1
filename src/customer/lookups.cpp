/*
 * Sends one of two queries about a ZUR customer and shows the reply in its viewer. The choice
 * between detail and cars fixes the request, the expected table and the viewer together, so a new
 * kind of look-up has to extend all three.
 */
#include "customer/lookups.h"

#include "customer/detail_viewer.h"
#include "queries/requests.h"
#include "queries/viewers/cars_of_customer_window.h"

namespace zur {

Request customer_cars(const RequestContext& context, qint64 CustId)
{
    return servlet_request(context, operations::GetCarsForCustomer, [&](XmlWriter& xml) {
        xml.empty("Zur:CustomerSet", {{"CustId", CustId}});
    });
}

void ask_about_customer(QueryWindow& window, CustomerLookUp look_up, qint64 CustId)
{
    if (CustId == 0)
        return;
    const bool detail = look_up == CustomerLookUp::detail;
    const Request request =
        detail ? customer_detail(window.context(), CustId) : customer_cars(window.context(), CustId);
    const Answer answer = window.query(request, {._odesilat = reports_this_attempt(window.workstation())});
    const QString table = detail ? "x_CustDetailSet" : "x_GetCarForCus";
    if (!answer.made(table))
        return;
    // The viewers are handed the workstation and no table, so the reply is selected and put on its
    // first row before one is created.
    window.tables().select(table);
    window.tables().table(table).go_top();
    if (detail) {
        if (const auto viewer = frm_free_getcustomerdetail::create(window.workstation()))
            viewer->show_modal();
    } else if (const auto viewer = frm_free_getcarsforcustomer::create(window.workstation())) {
        viewer->show_modal();
    }
}

} // namespace zur
