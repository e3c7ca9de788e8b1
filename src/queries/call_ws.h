#pragma once

// `call_ws`: the query object, for code without a window of its own. Each method asks ZUR one read-only question and
// leaves the reply in result tables of the host's default workspace, each on its first row:
//
//     if (const auto query = call_ws::create(workstation)) {
//         query->get_car_det(vin);
//         ... query->rcval, and x_GetCarDetail
//     }

#include "helpers/used_cursor.h"
#include "queries/requests.h"
#include "transport/ask.h"

namespace zur {

class call_ws {
public:
    /// Resolves the establishment's settings and takes the identity of the panel that has a certificate. Null, after
    /// a message that closes by itself, when the establishment has no settings or they are incomplete outside test
    /// mode; null without a message when no panel has a certificate.
    static std::unique_ptr<call_ws> create(Workstation& workstation);
    /// `Destroy`: closes the tables of `UsedCursor`.
    ~call_ws() = default;

    call_ws(const call_ws&) = delete;
    call_ws& operator=(const call_ws&) = delete;

    /// GetCarsOnRoad for the dealer of `Parametry.OrgId`; `pcZelq` is not used.
    bool get_cars_on_road(const QString& pcZelq = {});
    bool get_car_set(const QString& pcVIN);
    /// By the commission number when the argument has exactly 6 characters, otherwise by VIN.
    bool get_car_det(const QString& pcVIN);
    /// An empty VIN sends nothing and leaves the result pair as it was.
    bool get_car_price_detail(const QString& pcVIN);
    /// Without criteria: `ErrorCode` -99, nothing sent, false.
    bool get_car_service_packet_set(const std::optional<PacketCriteria>& poParam);
    /// By the id when the name is empty, otherwise by the name within the dates: by default from 1 January of this
    /// year to today. A date that is no date counts as none.
    bool get_config_or_commission_set(const QString& pcCarConfId, const QString& pcJeJmeno, const Value& pcDatumOD,
                                      const Value& pcDatumDo);
    bool get_config_or_commission_detail(const QString& pcCarConfigId);
    /// Leaves `x_GetDealers` selected.
    bool get_dealer();
    /// An empty id sends nothing.
    bool get_customer_detail(const Value& pcCustId);
    /// An empty id clears the result pair and sends nothing.
    bool get_agreement(const Value& pcCustId);
    bool get_car_description_set(const QString& pcCarConfId);
    /// GetCarsOnRoad2 of the car service, always at production ZUR; `pcZelq` is not used.
    bool get_cars_on_road2(const QString& pcZelq = {});
    /// The car's service contracts, shown in the order-information viewer when this call found any. A VIN that is
    /// not 17 characters once blanks, hyphens and slashes are out sends nothing.
    bool get_car_order_info_set(const QString& pcVIN);
    /// Opens the prepaid-service window for the VIN; false, opening nothing, for an empty or non-text one.
    bool get_pre_ser_bus_case(const Value& pcVINPS);

    /// `UsedCursor`: the result tables that this object closes when it goes.
    UsedCursor used_tables;
    QString rcval;
    QString rcmsg;
    /// When false, a query's tables stay the caller's and outlive this object.
    bool Close_Cursor = true;
    QString Country;
    QString BID = "260";
    QString Language;
    /// The establishment's settings: the host's own record when it keeps brand settings, and then shared with it.
    std::shared_ptr<SettingsRecord> Parametry;
    /// The last local failure of `get_car_service_packet_set`.
    int ErrorCode = 0;
    QString ErrorMessage;

private:
    explicit call_ws(Workstation& workstation);

    /// Where the test-server rule sends a query under it.
    enum class Rule { none, production };

    /// Steps 2 to 9 of every query: clears the result pair, sends, takes the result pair and the tables over.
    Answer send(const Request& request, Rule rule = Rule::none, const Asking& more = {}, bool keep_tables = false);
    RequestContext context() const;
    /// Puts the tables on their first rows when the first of them is open.
    void position(const QStringList& aliases) const;

    Workstation& workstation_;
};

} // namespace zur
