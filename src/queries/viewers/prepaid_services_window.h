#pragma once

#include "queries/query_window.h"

namespace zur {

/// "GetPrepaidServiceBusinessCase": the prepaid service contracts of a car, or without a VIN those recorded today,
/// each with its car, its product and the dealer who sold it. Opened for a car, it also lists the car's service
/// contracts. One query per opening.
class frm_getprepaidservicebusinesscase final : public QueryWindow {
public:
    /// Null without a panel. A VIN that is not empty locks the VIN box.
    static std::unique_ptr<frm_getprepaidservicebusinesscase> create(Workstation& workstation, const QString& VIN);

    /// The VIN of the query.
    QString vin;

    /// "Odeslat".
    void send();
    /// "Servisní smlouvy".
    void service_contracts();

private:
    friend class QueryWindow;
    frm_getprepaidservicebusinesscase(Workstation& workstation, Identity identity, const QString& VIN);

    /// Puts a field's value on the clipboard and says so.
    void copy(const QString& field);

    /// Opened with a VIN.
    bool locked_ = false;
    /// A query has been sent: the VIN box and "Odeslat" stay disabled.
    bool asked_ = false;
    /// The user declined to ask for today's cases.
    bool declined_ = false;
    /// The reply counts no case.
    bool none_ = false;
    ShownTables shown_;
    QLineEdit* vin_box_ = nullptr;
};

} // namespace zur
