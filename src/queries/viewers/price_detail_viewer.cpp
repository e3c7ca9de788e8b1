/*
 * Rewinds whichever of the five reply tables the opener's workspace holds, then has the price
 * pages reckon from them and shows those pages between a banner and the exit button.
 */
#include "queries/viewers/price_detail_viewer.h"

namespace zur {

frm_getcarpricedetail::frm_getcarpricedetail(Workstation& workstation, const Workspace& tables)
    : Window{workstation.desktop, "frm_getcarpricedetail", "GetCarPriceDetail"}, pages_{tables}
{
    for (const char* alias :
         {"x_GetCarPriceDetail", "x_GetCarPackets", "x_GetCustomers", "x_GetWarnings", "x_GetErrors"}) {
        if (const auto table = tables.find(alias))
            table->go_top();
    }
    pages_.reckon();
    set_body(Column{
        viewer_banner(workstation.host, "Podrobnosti nákupu"),
        pages_.pages(),
        Row{Stretch{}, exit_button().as_default()},
    });
}

} // namespace zur
