#pragma once

// The read-only look-ups of ZUR, one builder each. Windows, the query object and the panels send the same look-ups in
// frames that differ a little from caller to caller (the encoding declared, a fixed brand id); those differences are
// the builders' parameters, and the frame of each operation stays in the operation table.
//
//     ask(workstation, car_price_detail(context, vin, {.encoding = Encoding::windows_1250}));

#include "transport/request.h"

namespace zur {

// Cars

/// GetCarSet: `Zur:CarSet` by VIN.
Request car_set(const RequestContext& context, const QString& vin, const FrameOverrides& frame = {});
/// GetCarDetail: `Zur:CarSet` by VIN.
Request car_detail(const RequestContext& context, const QString& vin, const FrameOverrides& frame = {});
/// GetCarDetail: `Zur:CarSet` by the car's commission number.
Request car_detail_by_commission(const RequestContext& context, const QString& commission,
                                 const FrameOverrides& frame = {});
/// GetCarPriceDetail: `Zur:CarPriceDetail` by VIN, always recalculated.
Request car_price_detail(const RequestContext& context, const QString& vin, const FrameOverrides& frame = {});
/// GetCarDescriptionSet by the car's VIN.
Request car_description(const RequestContext& context, const QString& vin);
/// GetCarDescriptionSet by a configuration, whose id is sent as it is given, letter case and all.
Request car_description_of_configuration(const RequestContext& context, const QString& configuration);
/// GetCarOrderInfoSet: the car's service contracts. Their language is Czech, whatever the header says.
Request car_order_info(const RequestContext& context, const QString& vin);
/// GetCarsOnRoad: the cars on their way to the dealer `OrgId` of brand `BID` in `Country`.
Request cars_on_road(const RequestContext& context, const Identity& dealer);
/// GetCarsOnRoad2, of the car service: the same for the identity of the context.
Request cars_on_road2(const RequestContext& context);

/// What GetCarServicePacketSet looks for: a car by its VIN, or else packets by these criteria.
struct PacketCriteria {
    QString VIN;
    QString ModelKey;
    QString Fuel;
    QString EngineCode;
    QString ProdYearFrom;
    QString ProdYearTo;
    QString ModelYearFrom;
    QString ModelYearTo;
    QString KDNR;
    QString Category;
};

/// GetCarServicePacketSet. With a VIN every criterion is sent empty.
Request car_service_packets(const RequestContext& context, const PacketCriteria& criteria);

// Configurations

/// What GetConfigOrCommissionSet looks for: a configuration by its id, or the configurations of a customer's name
/// made within the dates.
struct ConfigurationSearch {
    QString IDConfiguration;
    QString CustName;
    Date DateConfigFrom;
    Date DateConfigTo;
    /// Sent only where the caller names the brand of the commission.
    QString CommissionBID;

    bool by_name() const { return !CustName.isEmpty(); }
};

Request configurations(const RequestContext& context, const ConfigurationSearch& search,
                       const FrameOverrides& frame = {});
/// GetConfigOrCommissionDetail of one configuration, whose id is sent as it is given.
Request configuration_detail(const RequestContext& context, const QString& configuration,
                             const FrameOverrides& frame = {});

// Dealers and customers

/// GetDealers: every dealer of the maker's Czech market.
Request dealers(const RequestContext& context);
/// GetCustomerDetail of a ZUR customer.
Request customer_detail(const RequestContext& context, qint64 customer, const FrameOverrides& frame = {});
/// GetAgreement: a ZUR customer's consents.
Request agreement(const RequestContext& context, qint64 customer);

// Prepaid service

/// GetPrepaidServiceBusinessCase: the prepaid services of a car, or without a VIN those recorded on `today`.
Request prepaid_services(const RequestContext& context, const QString& vin, Date today);

/// A VIN that passes the test of the car queries: 17 characters once blanks, hyphens and slashes are taken out.
bool is_full_vin(const QString& vin);
/// The VIN without blanks, hyphens and slashes.
QString cleaned_vin(const QString& vin);

} // namespace zur
