#pragma once

// The query buttons of the car windows: each asks ZUR about the window's car by its VIN and opens the viewer of the
// reply. The windows differ in the encoding they declare, in whether a failure may reach the host's web-service log,
// and in whether the query runs under the busy cover.

#include "queries/query_window.h"

namespace zur {

enum class CarLookUp {
    detail,       ///< GetCarDetail, and the car detail viewer
    price_detail, ///< GetCarPriceDetail, and the price-detail viewer
    description,  ///< GetCarDescriptionSet, and the car description viewer
    order_info,   ///< GetCarOrderInfoSet, and the order-information viewer
};

/// How one window sends its car look-ups.
struct CarQueryStyle {
    /// Declared by GetCarDetail and GetCarPriceDetail.
    Encoding encoding = Encoding::windows_1250;
    /// A failure may go to the host's web-service log, while the panel sends a fresh event or a last attempt.
    bool logs_failure = false;
    /// The query runs under the window's busy cover.
    bool covered = false;
};

/// The main result table of the look-up, whose making counts as an answer with data.
QString main_table(CarLookUp look_up);

/// The request of the look-up for the VIN; `encoding` is declared by GetCarDetail and GetCarPriceDetail.
Request car_look_up(const RequestContext& context, CarLookUp look_up, const QString& vin,
                    Encoding encoding = Encoding::windows_1250);

/// One query button. A VIN that is not 17 characters once blanks, hyphens and slashes are taken out sends nothing.
/// The viewer opens, modal, only over a table that this call made; it is gone when this returns. Returns the answer,
/// or nothing when nothing was asked.
std::optional<Answer> ask_about_car(QueryWindow& window, CarLookUp look_up, const QString& vin,
                                    const CarQueryStyle& style = {});

/// Opens the viewer of the look-up over the tables in `tables`, shows it modally and lets it go. The description
/// viewer refuses without all of its tables.
void show_car_viewer(Workstation& workstation, CarLookUp look_up, const Workspace& tables);

} // namespace zur
