/*
 * Shows one service contract from the opener's tables and marks its end date when the contract
 * runs past today. The constructor decides the mark once from the current row and the
 * workstation's clock, then builds the boxes with the colours that follow from it.
 */
#include "queries/viewers/order_info_viewer.h"

namespace zur {

// The comparison is strict: with today at 10 June, a contract to 11 June counts and one to 10 June
// does not. A missing end date counts as not running on.
bool contract_runs_on(Date DateTo, Date today)
{
    return !DateTo.isNull() && DateTo > today;
}

frm_getcarorderinfoset::frm_getcarorderinfoset(Workstation& workstation, const Workspace& tables)
    : Window{workstation.desktop, "frm_getcarorderinfoset", "GetCarOrderInfoSet"}
{
    const RecordSource contract{tables, "x_GetCarOrdInfSet"};
    // With no table or no current row the mark keeps its initial false, and the end date is shown
    // in ordinary colours.
    if (const auto table = contract.table(); table && !table->eof())
        marked_ = contract_runs_on(table->row()["DateTo"].date(), workstation.clock.now().date());
    // A default QColor is invalid and names no colour, unlike black; it stands here for an
    // unmarked box.
    const QColor background = marked_ ? QColor{255, 0, 0} : QColor{};
    const QColor text = marked_ ? QColor{255, 255, 255} : QColor{};

    allow_close();
    set_body(Column{
        viewer_banner(workstation.host, "Servisní smlouvy"),
        Cells{
            {box("txtVIN", "VIN", contract["VIN"]).disabled()},
            {box("txtDateTo", "Platnost smlouvy do", contract["DateTo"]).disabled().background(background).colour(text),
             box("txtKmTo", "km", contract["KmTo"]).disabled()},
            {box("txtCreateDate", "Datum založení smlouvy", contract["CreateDate"]).disabled()},
            {box("txtContractTy", "Kód smlouvy", contract["ContractTy"]).disabled(),
             box("txtDescriptio", contract["Descriptio"]).disabled().width(40)},
            {box("txtDealerNr", "Dealer", contract["DealerNr"]).disabled()},
        },
        Stretch{},
        Row{Stretch{}, exit_button().as_default()},
    });
}

} // namespace zur
