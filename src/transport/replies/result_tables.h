#pragma once

// The result tables that more than one operation makes, each in one layout. The table of the call that ran last in a
// workspace holds.

#include "platform/tables/layout.h"

namespace zur::result_tables {

/// The outcome of a stored customer: InsertUpdateCustomer, InsertBusinessCase2.
extern const Layout x_InsUpdCus;
/// The outcome of a stored car: InsertUpdateCar, InsertBusinessCase2.
extern const Layout x_InsUpdCar;
/// The errors and warnings of a price or a configuration: GetCarPriceDetail, GetConfigOrCommissionDetail.
extern const Layout x_GetErrors;
extern const Layout x_GetWarnings;
/// The cars on their way to the dealer: GetCarsOnRoad, GetCarsOnRoad2.
extern const Layout x_GetCarsOnRoad;

} // namespace zur::result_tables
