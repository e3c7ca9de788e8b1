#pragma once

#include "platform/core/dates.h"
#include "standin/service/node.h"
#include "standin/service/samples.h"

#include <map>

namespace zur::standin {

/// The codes with which the stand-in turns something down.
namespace codes {
constexpr int customer_not_found = -101;
constexpr int case_not_found = -117;
constexpr int case_already_deleted = -118;
constexpr int case_already_exists = -119;
constexpr int other_customer_version = -155;
constexpr int car_not_found = -303;
constexpr int not_found = -401;
} // namespace codes

/// What became of a record that was sent.
struct Outcome {
    /// Of the stored record; it may be there although the code is not 0.
    int id = 0;
    int code = 0;
    QString message;
};

/// A customer's tie to a car.
struct Tie {
    enum Type { owner, user };

    QString vin;
    int customer;
    Type type;
};

/// How a dealer names one of its business cases.
struct CaseKey {
    QString type;
    QString order;
    QString row;

    bool operator==(const CaseKey&) const = default;
};

/// An offer under a fleet contract.
struct Offer {
    int contract;
    int version;
};

/// The stand-in's memory, which starts with the samples. A record under an id that it never gave out is taken as
/// sent, because a dealer's links outlive this memory.
class Ledger {
public:
    Ledger();

    /// By their ids, as `Zur:CustomerDetailSet` elements with their consents inside.
    const std::map<int, Node>& customers() const { return customers_; }
    /// The empty node for an unknown id.
    Node customer(int id) const;
    /// An update must name the stored version unless it is forced. A customer sent as new for a second time gets the
    /// id of the first.
    Outcome store_customer(const Node& sent, DateTime now);

    /// The first `Zur:CarDetailSet` with that value in that attribute; the empty node when there is none.
    Node car(const QString& attribute, const QString& value) const;
    /// Finds the car by its id, else by its VIN, and takes over the attributes sent.
    Outcome store_car(const Node& sent);

    std::vector<Tie> ties_of_car(const QString& vin) const;
    std::vector<Tie> ties_of_customer(int id) const;
    /// Replaces every tie of the car.
    void assign(const QString& vin, const std::vector<Tie>& ties);

    Outcome insert_case(const CaseKey& key);
    /// By its id when that is not 0. Otherwise by its key or, as a credit note has a row of its own, the newest case
    /// of that type and order.
    Outcome delete_case(int id, const CaseKey& key);

    /// By the dealer's number for them.
    std::map<int, Offer> offers{{samples::offer_number, {samples::fleet_contract_ids.front(), 1}}};
    int next_commission = 320001;

private:
    struct Case {
        int id = 0;
        CaseKey key;
        bool deleted = false;
    };

    int twin_of(const Node& customer) const;

    std::map<int, Node> customers_;
    std::map<int, Node> cars_;
    std::vector<Tie> ties_;
    std::vector<Case> cases_;
    int next_customer_id_ = samples::first_customer_id;
    int next_car_id_ = samples::first_car_id;
};

} // namespace zur::standin
