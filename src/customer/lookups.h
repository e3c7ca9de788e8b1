#pragma once

// The query buttons of the customer look-up windows: each asks ZUR about one ZUR customer and opens the viewer of the
// reply over the tables that this call made.

#include "queries/query_window.h"

namespace zur {

enum class CustomerLookUp {
    detail, ///< GetCustomerDetail, and the customer detail viewer
    cars,   ///< GetCarsForCustomer, and the cars viewer
};

/// GetCarsForCustomer: the cars that ZUR ties to the customer.
Request customer_cars(const RequestContext& context, qint64 CustId);

/// One query button. A customer id of 0 sends nothing. A failure may go to the host's web-service log while the panel
/// sends a fresh event or a last attempt. The viewer opens only over a table that this call made.
void ask_about_customer(QueryWindow& window, CustomerLookUp look_up, qint64 CustId);

} // namespace zur
