#pragma once

// The fleet programme's requests to the offer and car services: an offer made under a fleet contract, the maker's
// decision on it, the commission that orders its cars, and the cars on their way. Rules of values; the fleet panel
// (fleet/fleet_panel.h) sends them.

#include "host/system_object.h"
#include "platform/core/decimal.h"
#include "platform/tables/value.h"
#include "transport/request.h"

#include <optional>
#include <vector>

namespace zur {

/// An item of extra equipment of the offered car.
struct OfferEquipment {
    QString Code;
    QString Description;
    Decimal Price;
    Decimal PriceIncVat;
};

/// The configured car of an offer.
struct OfferModel {
    QString ModelKey;
    QString ModelDescr;
    Decimal ModelPrice;
    Decimal ModelPriceIncVat;
    /// Sent as text, whatever the host holds it as.
    Value ModelYear;
    Value ColourId;
    QString ColourDescr;
    Decimal ColourPrice;
    Decimal ColourPriceIncVat;
    QString InteriorId;
    QString InteriorDescr;
    /// `equipmentset`: none when the host gives none.
    std::vector<OfferEquipment> equipmentset;
    /// `accessoryset`: the accessories' codes.
    std::vector<QString> accessoryset;
};

/// `toOffer`: the host's showroom offer for a chosen fleet contract. Whole numbers lose any fraction on the wire.
struct FleetOffer {
    Decimal ContractId;
    Decimal ModelTermsId;
    Decimal OfferIdDMS; ///< the offer's id in the host
    Decimal OfferVersion;
    Date OfferMadeDate;
    Date OfferValidTo;
    Decimal CustomerId;
    /// Sent only when the host gives it.
    std::optional<Decimal> LeasingCustomerId;
    /// The cars offered; an offer without them is refused.
    std::optional<Decimal> OfferedCarCount;
    /// The cars to produce.
    Decimal CarCount;
    /// A day of the planned production week. Only a date will do: a date with a time of day is refused.
    Value PlanWeek;
    OfferModel Model;
};

/// The offer e-mail: the last e-mail address (type 40) among the user's contacts; empty when there is none.
QString offer_email(const std::vector<UserContact>& contacts);

/// The production week of the day as ZUR reads it: the ISO 8601 week-numbering year, "W" and the week with two
/// digits. 30.12.2024 lies in 2025W01, 1.1.2021 in 2020W53.
QString plan_week(Date day);

/// The user's first name and surname from the host's "surname first-name".
struct UserNames {
    QString UserName;
    QString UserLastName;
};
UserNames user_names(const QString& uzi_jmeno);

/// GetOfferState of one offer, for the organisation id of the context.
Request offer_state_request(const RequestContext& context, const Value& offer);
/// InsertUpdateOffer of the offer, for the organisation id of the context.
Request offer_request(const RequestContext& context, const FleetOffer& offer, const QString& email);

/// Who orders a commission in the host.
struct Orderer {
    QString uzi_jmeno;
    qint64 uzi_ID = 0;
};
/// InsertCommission of the offer's cars, to be produced in `week`. Its accessories are the commission's PR numbers.
Request commission_request(const RequestContext& context, const FleetOffer& offer, const QString& week,
                           const Orderer& orderer);

} // namespace zur
