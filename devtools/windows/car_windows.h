#pragma once

// The test windows that put one VIN to ZUR: the price detail, the car set and the car detail with its description
// and service contracts.

#include "devtools/windows/test_window.h"
#include "queries/viewers/building_blocks.h"

namespace zur {

/// "GetCarPriceDetail": the whole price detail of one car, on the price pages of the staff's viewer.
class frm_test_getcarpricedetail final : public VinTestWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_test_getcarpricedetail> create(Workstation& workstation);

    /// "Odeslat".
    void send();
    /// Binds the pages to the result tables as they are open now.
    void grdnastav();

    PricePages prices;

private:
    frm_test_getcarpricedetail(Workstation& workstation, Identity identity);
};

/// "GetCarSet": the first car that ZUR finds for one VIN.
class frm_test_getcarset final : public VinTestWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_test_getcarset> create(Workstation& workstation);

    /// "Odeslat".
    void send();

private:
    frm_test_getcarset(Workstation& workstation, Identity identity);
};

/// "GetCarDetail": one car's master data, and from the same VIN its description ("Info") and its service contracts
/// ("Order") in the staff's viewers. All three requests declare UTF-8. It has no close box: "Konec" closes it.
class frm_test_getcardetail final : public VinTestWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_test_getcardetail> create(Workstation& workstation);

    /// "Odeslat", "Info" and "Order".
    void send();
    void info();
    void order();

    /// The GetCarDescriptionSet and GetCarOrderInfoSet of this window.
    static Request description_request(const RequestContext& context, const QString& vin);
    static Request order_request(const RequestContext& context, const QString& vin);

private:
    frm_test_getcardetail(Workstation& workstation, Identity identity);

    Grid grdCars_;
};

} // namespace zur
