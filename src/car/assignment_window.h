#pragma once

// `_assigncartocustomer`: tells ZUR who holds a host car and, on a valid lease, which leasing company uses it
// (AssignCarToCustomer), and writes their ZUR customer ids into the host car record once ZUR has accepted them. The
// panel sends its "ACC" rows through it.

#include "car/host_car.h"
#include "transport/sender_window.h"

namespace zur {

/// A car is on a valid lease when it has a user of kind 1 (leasing) and the lease has no end, or `today` lies within
/// it, both days included. A lease without a start began before every date.
bool on_valid_lease(const Record& car, Date today);

/// One `Zur:AssignCarToCustomer` of the request.
struct Assignment {
    qint64 CustId = 0;
    /// "1" for the holder of a leased car, "0" otherwise.
    QString TypeId;
};

/// The assignments for a car: holder and leasing company on a valid lease with both, the leasing company alone on a
/// valid lease without a holder's id, the holder (0 for none) otherwise.
std::vector<Assignment> assignments(bool leasing, qint64 holder, qint64 lessor);

/// The AssignCarToCustomer request for the car's VIN.
Request assignment_request(const RequestContext& context, const QString& VIN, const std::vector<Assignment>& list);

class _assigncartocustomer final : public SenderWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<_assigncartocustomer> create(Workstation& workstation, const Value& V_ID = {});

    qint64 V_ID = 0;
    /// Taken from the record, trimmed.
    QString VIN;
    /// The number that `V_KEY` holds.
    qint64 ZUR_CarID = 0;
    /// Handed back to the caller; always 0.
    qint64 ZUR_CustId = 0;
    /// ZUR customer ids of the holder (`V_Z_ID`) and of the leasing company (`V_L_ID`).
    qint64 Dunel_CustId_D = 0;
    qint64 Dunel_CustId_L = 0;
    std::optional<Record> oVozidlo;
    /// The car is on a valid lease.
    bool IsLeasing = false;

    bool nactiobjektvozu();
    void nactiiddrzitele();
    /// Writes the accepted ids into `v_Custcard` and `v_Vozidlo`.
    void zapis_zur_carid();
    /// The send step.
    void cmdAssignCarToCustomer();

private:
    friend class SenderWindow;
    _assigncartocustomer(Workstation& workstation, const Connection& panel, const Value& V_ID);

    Start begin(const Value& key) override;
    void step(int akce) override;

    HostCarRegister cars_;
    qint64 shown_V_ID_ = 0;
    Button send_button_;
};

} // namespace zur
