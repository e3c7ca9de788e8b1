#pragma once

// The host's customer agenda: the card read from and written into the `Zakaznik` tables, the relations and consents
// kept there, the card editor and the customer picker. The component writes into the same tables directly, so that
// whatever it writes shows in the next card.

#include "host/customer_services.h"
#include "platform/tables/table.h"
#include "platform/ui/window.h"
#include "standin/host/faults.h"

#include <functional>

namespace zur::standin {

/// The customer's card from the tables under `data_root`. A customer that is not there gives a card of kind 0.
CustomerCard read_card(const QString& data_root, qint64 Z_ID);

/// Writes the card into the tables: the customer, its address, and the presented contact person with the first
/// phone, mobile and e-mail of theirs, which are added, changed or, when blank, removed.
void write_card(const QString& data_root, const CustomerCard& card);

/// The relations of `ze_relat`. Each method fails as `faults` say for its name.
class TableCustomerRelations final : public CustomerRelations {
public:
    TableCustomerRelations(QString data_root, const Faults& faults) : data_root_{std::move(data_root)}, faults_{faults}
    {
    }

    std::vector<CustomerRelation> _get_relat_id(qint64 Z_ID, int type) override;
    std::vector<CustomerRelation> _get_records_by_relat_id(int type, qint64 value) override;
    void _set_relat_id(qint64 Z_ID, int type, qint64 value) override;
    /// An `Error` when there is no such record.
    void _update_relat_id(qint64 ZR_ID, qint64 value) override;
    /// 0 when there is no such record.
    int _delete_relat_id(qint64 ZR_ID) override;

private:
    QString data_root_;
    const Faults& faults_;
};

/// The consents of `szou\zakaz_ou`. `_get_szou` fails as `faults` say for its name.
class TableCustomerConsents final : public CustomerConsents {
public:
    TableCustomerConsents(QString data_root, const Faults& faults) : data_root_{std::move(data_root)}, faults_{faults}
    {
    }

    /// Both types when the customer has either; one that is missing is not set.
    std::optional<std::vector<Consent>> _get_szou(qint64 Z_ID) override;

private:
    QString data_root_;
    const Faults& faults_;
};

/// The host's customer card, open for editing: "Uložit" writes it and tells `saved`, "Konec" leaves it.
class CustomerCardWindow final : public Window {
public:
    CustomerCardWindow(Desktop& desktop, QString data_root, CustomerCard card, std::function<void(qint64)> saved);

private:
    void save();

    QString data_root_;
    CustomerCard card_;
    std::function<void(qint64)> saved_;
    // The first contact of each kind, as the boxes show them.
    QString phone_;
    QString mobile_;
    QString email_;
};

/// The host's list of customers, from which the user chooses one with "Vybrat".
class CustomerPicker final : public Window {
public:
    CustomerPicker(Desktop& desktop, const QString& data_root);

    /// Nothing unless the user chose one.
    std::optional<qint64> chosen;

private:
    Table customers_;
};

} // namespace zur::standin
