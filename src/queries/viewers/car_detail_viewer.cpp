/*
 * Builds the window's body from the shared banner and car boxes over the caller's
 * `x_GetCarDetail`, with the exit button as default.
 */
#include "queries/viewers/car_detail_viewer.h"

namespace zur {

frm_getcardetail::frm_getcardetail(Workstation& workstation, const Workspace& tables)
    : Window{workstation.desktop, "frm_getcardetail", "GetCarDetail"}
{
    set_body(Column{
        viewer_banner(workstation.host, "Karta vozidla v ZUR"),
        car_detail_boxes({tables, "x_GetCarDetail"}),
        Row{Stretch{}, exit_button().as_default()},
    });
}

} // namespace zur
