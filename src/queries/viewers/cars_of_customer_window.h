#pragma once

#include "queries/query_window.h"

namespace zur {

/// "GetCarForCustomer": the ZUR cars of one ZUR customer, from the caller's `x_GetCarForCus`, which stays the caller's.
/// "Karta vozidla" fetches the detail of the car of the current row and shows it.
class frm_free_getcarsforcustomer final : public QueryWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_free_getcarsforcustomer> create(Workstation& workstation);

    /// The VIN of the current row, trimmed.
    QString VIN;

private:
    friend class QueryWindow;
    explicit frm_free_getcarsforcustomer(Workstation& workstation, Identity identity);
};

} // namespace zur
