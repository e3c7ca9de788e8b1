#include "queries/requests.h"

#include "helpers/escaping.h"
#include "platform/core/text.h"

namespace zur {
namespace {

/// A VIN in a request: trimmed, its punctuation as references.
Escaped vin_value(const QString& vin)
{
    return convtrans(trim(vin));
}

WriteData one(const QString& element, XmlAttributes attributes)
{
    return [element, attributes = std::move(attributes)](XmlWriter& xml) { xml.empty(element, attributes); };
}

Request by_car(const RequestContext& context, const ServletOperation& operation, const QString& element,
               const XmlAttributes& attributes, const FrameOverrides& frame)
{
    return servlet_request(context, operation, one(element, attributes), frame);
}

} // namespace

Request car_set(const RequestContext& context, const QString& vin, const FrameOverrides& frame)
{
    return by_car(context, operations::GetCarSet, "Zur:CarSet", {{"VIN", vin_value(vin)}}, frame);
}

Request car_detail(const RequestContext& context, const QString& vin, const FrameOverrides& frame)
{
    return by_car(context, operations::GetCarDetail, "Zur:CarSet", {{"VIN", vin_value(vin)}}, frame);
}

Request car_detail_by_commission(const RequestContext& context, const QString& commission, const FrameOverrides& frame)
{
    return by_car(context, operations::GetCarDetail, "Zur:CarSet", {{"CommissionId", trim(commission)}}, frame);
}

Request car_price_detail(const RequestContext& context, const QString& vin, const FrameOverrides& frame)
{
    return by_car(context, operations::GetCarPriceDetail, "Zur:CarPriceDetail",
                  {{"VIN", vin_value(vin)}, {"Recalculate", "1"}}, frame);
}

Request car_description(const RequestContext& context, const QString& vin)
{
    return by_car(context, operations::GetCarDescriptionSet, "Zur:CarDescriptionSet", {{"VIN", vin_value(vin)}}, {});
}

Request car_description_of_configuration(const RequestContext& context, const QString& configuration)
{
    return by_car(context, operations::GetCarDescriptionSet, "Zur:CarDescriptionSet",
                  {{"IDConfiguration", trim(configuration)}}, {});
}

Request car_order_info(const RequestContext& context, const QString& vin)
{
    return by_car(context, operations::GetCarOrderInfoSet, "Zur:CarOrderInfo",
                  {{"VIN", vin_value(vin)}, {"Language", "CZ"}}, {});
}

Request cars_on_road(const RequestContext& context, const Identity& dealer)
{
    return by_car(context, operations::GetCarsOnRoad, "Zur:GetCarsOnRoadSet",
                  {{"BID", trim(dealer.BID)}, {"Country", trim(dealer.Country)}, {"OrgId", trim(dealer.OrgId)}}, {});
}

Request cars_on_road2(const RequestContext& context)
{
    const Identity& identity = context.identity;
    return soap_request(context, operations::GetCarsOnRoad2, [&](XmlWriter& xml) {
        xml.element("BID", identity.BID);
        xml.element("DealerCountry", identity.Country);
        xml.element("DealerId", identity.OrgId);
    });
}

Request car_service_packets(const RequestContext& context, const PacketCriteria& criteria)
{
    const bool by_vin = !is_blank(criteria.VIN);
    const auto criterion = [by_vin](const QString& value) { return by_vin ? QString{} : trim(value); };
    const XmlAttributes attributes{
        {"Brand", "C"},
        {"VIN", by_vin ? vin_value(criteria.VIN) : Escaped{}},
        {"ModelKey", criterion(criteria.ModelKey)},
        {"Fuel", criterion(criteria.Fuel)},
        {"EngineCode", criterion(criteria.EngineCode)},
        {"ProdYearFrom", criterion(criteria.ProdYearFrom)},
        {"ProdYearTo", criterion(criteria.ProdYearTo)},
        {"ModelYearFrom", criterion(criteria.ModelYearFrom)},
        {"ModelYearTo", criterion(criteria.ModelYearTo)},
        {"KDNR", criterion(criteria.KDNR)},
        {"Category", criterion(criteria.Category)},
    };
    return by_car(context, operations::GetCarServicePacketSet, "Zur:CarServicePacketSet", attributes, {});
}

Request configurations(const RequestContext& context, const ConfigurationSearch& search, const FrameOverrides& frame)
{
    const bool by_name = search.by_name();
    const XmlAttributes attributes{
        {"Number", "0"},
        {"IDConfiguration", by_name ? QString{} : trim(search.IDConfiguration)},
        {"CustName", by_name ? trim(search.CustName) : QString{}},
        {"DateConfigFrom", by_name ? iso(search.DateConfigFrom) : QString{}},
        {"DateConfigTo", by_name ? iso(search.DateConfigTo) : QString{}},
        {"CommissionBID", search.CommissionBID},
        {"CommissionYear", ""},
        {"CommissionId", ""},
        {"CustId", ""},
    };
    return by_car(context, operations::GetConfigOrCommissionSet, "Zur:ConfigOrCommissionSet", attributes, frame);
}

Request configuration_detail(const RequestContext& context, const QString& configuration, const FrameOverrides& frame)
{
    const XmlAttributes attributes{{"IDConfiguration", trim(configuration)},
                                   {"CarId", ""},
                                   {"CommissionBID", ""},
                                   {"CommissionYear", ""},
                                   {"CommissionId", ""}};
    return by_car(context, operations::GetConfigOrCommissionDetail, "Zur:ConfigOrCommissionDetail", attributes, frame);
}

Request dealers(const RequestContext& context)
{
    return by_car(context, operations::GetDealers, "Zur:DealersSet",
                  {{"BID", "260"},
                   {"OrgId", ""},
                   {"Country", "CZE"},
                   {"OrganizationTyp", "D"},
                   {"Language", "CZ"},
                   {"History", "0"}},
                  {});
}

Request customer_detail(const RequestContext& context, qint64 customer, const FrameOverrides& frame)
{
    return by_car(context, operations::GetCustomerDetail, "Zur:CustomerSet", {{"CustId", customer}}, frame);
}

Request agreement(const RequestContext& context, qint64 customer)
{
    return by_car(context, operations::GetAgreement, "Zur:GetAgreementSet", {{"CustId", customer}}, {});
}

Request prepaid_services(const RequestContext& context, const QString& vin, Date today)
{
    return soap_request(context, operations::GetPrepaidServiceBusinessCase, [&](XmlWriter& xml) {
        if (is_blank(vin))
            return xml.element("Date", iso(today));
        const auto car = xml.open("Car");
        xml.element("VIN", vin_value(vin));
    });
}

QString cleaned_vin(const QString& vin)
{
    return without(vin, u" -/");
}

bool is_full_vin(const QString& vin)
{
    return cleaned_vin(vin).size() == 17;
}

} // namespace zur
