#pragma once

// `reportdocibc2`: the builder of the business cases of new-car sales. It turns one document of the showroom's
// register, an invoice or the credit note that cancels it, into the business-case object of kind "0", reading the
// host's showroom, customer, vehicle and user tables in the caller's workspace and writing nothing.
//
//     reportdocibc2 builder{workstation};
//     std::optional<PropertyBag> sale;
//     if (builder._get_invoice_data("I_2207", sale) == 1)
//         ...

#include "host/business_case_services.h"
#include "host/customer_services.h"
#include "platform/tables/workspace.h"

#include <memory>

namespace zur {

class Workstation;

class reportdocibc2 final : public Builder {
public:
    explicit reportdocibc2(Workstation& workstation);
    ~reportdocibc2() override;

    /// The sale of the invoice `key`: the document id, as a number or as a text from which every "I_" is removed.
    /// Answers `iResult`: 1 and the object in `object`, or a negative code with no object (but for -9, which keeps
    /// the document lines made so far).
    int _get_invoice_data(const Value& key, std::optional<PropertyBag>& object);
    /// The same for a credit note, whose object carries only what identifies the sale for its deletion.
    int _get_creditnote_data(const Value& key, std::optional<PropertyBag>& object);

    /// The last step reached: "INIT OK", "GCN", "GID", "!OPEN", "FA", "DBPS", "AODBPS", "SEEK".
    QString status = "INIT";

    /// The table folders under the data root.
    QString cdatapathSklad;
    QString cDatapathSystmSal;
    QString cdatapathCustomer;
    QString cdatapathCars;
    QString cdatapathUser;
    QString cdatapathZak;

private:
    struct Tables;

    /// The common build of an invoice ("FA") or a credit note ("FD").
    int _get_invoices_data(qint64 id, std::optional<PropertyBag>& object, const QString& operation);
    /// False with the message set when one of the fourteen tables does not open.
    bool open_tables_fakt();
    void close_tables_fakt();
    /// Makes `oVAT` with the VAT settings of the document; raises when the host has no calculator.
    void make_vat(const TableRow& document);
    std::optional<PropertyBag> addobjectfaktura(const TableRow& document);
    std::optional<PropertyBag> addobjectdobropis(const TableRow& document);
    void addobjectdocuments(PropertyBag& object, const TableRow& document, const TableRow& car);
    /// The customer's ZUR customer id, 0 when there is none.
    qint64 _get_zak_zur_id(qint64 Z_ID);
    /// `prefix` + "Name", "Surname" and "ID" of the user `uzi_id`, else of the user at the workstation.
    void urci_cloveka(PropertyBag& target, const QString& prefix, qint64 uzi_id);
    /// Writes the text, or `cErrorMessage`, to the host's error log as the error -1 of `reporter`.
    void wrierrorlog(const QString& reporter, const QString& text, const std::optional<Error>& failure = {});
    /// The members of the invoice and the credit note alike; an invoice has a few more.
    void fill_header(PropertyBag& bag, const TableRow& document, const TableRow& car, const TableRow& vehicle,
                     bool invoice);

    Workstation& workstation_;
    std::unique_ptr<VatCalculator> oVAT;
    std::unique_ptr<Tables> tables_;
};

/// The document id of a builder's key: a number, or the leading digits of a text without its "I_"s; 0 for none.
qint64 document_id(const Value& key);

/// Whether the blank-padded category code `code` marks a fleet customer ("LIRN_I " or "LIRN_III ") or one of the
/// programme LIRN_II ("LIRN_II ").
bool fleet_category(const QString& padded_code);
bool lirn_category(const QString& padded_code);

/// The first name and surname of a user's "surname first name, more".
struct PersonName {
    QString first;
    QString surname;
};
PersonName person_name(const QString& uzi_jmeno);

/// The driver's phone and e-mail of a contact list: the last e-mail, and the last mobile phone, else the first phone.
struct DriverContacts {
    QString phone;
    QString email;
};
DriverContacts driver_contacts(const std::vector<Telspoj>& atelspoj);

} // namespace zur
