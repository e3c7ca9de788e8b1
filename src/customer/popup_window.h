#pragma once

// `frm_zur_cust`: the small window that the host's customer card opens for a host customer and its ZUR customer. It
// shows the ZUR id, and opens the ZUR detail, the ZUR cars and the synchronisation window of the customer.

#include "queries/query_window.h"

namespace zur {

class frm_zur_cust final : public QueryWindow {
public:
    /// None without a panel. Either id may be 0.
    static std::unique_ptr<frm_zur_cust> create(Workstation& workstation, qint64 CustId, qint64 Z_ID);
    ~frm_zur_cust() override;

    qint64 CustId = 0;
    qint64 Z_ID = 0;
    /// The table selected when the window was made, selected again when it goes.
    QString OldAlias;

    /// "Synchro nizace": the synchronisation window of `Z_ID`, in batch and view-only mode.
    void porovnat();

private:
    friend class QueryWindow;
    frm_zur_cust(Workstation& workstation, Identity identity, qint64 CustId, qint64 Z_ID);
};

/// `frm_getcustomertocar`: the ZUR customers of one ZUR car, asked for as soon as the window has appeared, with the
/// detail and the cars of the current one.
class frm_getcustomertocar final : public QueryWindow {
public:
    /// None for a car id of 0, or without a panel.
    static std::unique_ptr<frm_getcustomertocar> create(Workstation& workstation, qint64 CarId);

    qint64 CarId = 0;
    /// The customer of the current row.
    qint64 CustId = 0;

    /// "Odeslat dotaz": GetCustomerToCar, once.
    void send();

private:
    friend class QueryWindow;
    frm_getcustomertocar(Workstation& workstation, Identity identity, qint64 CarId);

    ShownTables shown_;
    bool firm_layout_ = false;
    Grid Grid1;
    Button cmdInfo;
    Button cmdCars;
};

/// GetCustomerToCar: the ZUR customers tied to a ZUR car.
Request customers_of_car(const RequestContext& context, qint64 CarId);

} // namespace zur
