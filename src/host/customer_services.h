#pragma once

// The host's customer services on its system object: the customer card, the customer's relations to other systems,
// its marketing consents and the customer picker. Any call may raise an `Error`; a call may leave another table
// workspace current, and the caller restores its own.

#include "platform/core/dates.h"

#include <QString>

#include <optional>
#include <vector>

namespace zur {

/// The host's customer kinds, `Z_PF`.
namespace customer_kinds {
constexpr int not_loaded = 0;
constexpr int person = 10;
constexpr int firm = 20;
/// A person in business, with an IČ or a DIČ.
constexpr int person_in_business = 30;
constexpr int institution = 40;
} // namespace customer_kinds

/// The kinds of a contact, `zs_typ`.
namespace contact_types {
constexpr int phone = 10;
constexpr int fax = 20;
constexpr int mobile = 30;
constexpr int email = 40;
} // namespace contact_types

/// One phone number or address of a contact person.
struct Telspoj {
    qint64 zs_ID = 0; ///< the record
    int zs_typ = 0;   ///< see `contact_types`
    int zs_flags = 0; ///< bit 0: personal
    QString zs_spoj;  ///< the number or the address

    bool operator==(const Telspoj&) const = default;
};

/// One contact person of a customer, as the card presents it.
struct ContactPerson {
    qint64 zk_id = 0;              ///< the record
    QString zk_prijmeni;           ///< the surname
    QString zk_jmeno1;             ///< the first name
    QString zk_Titul1;             ///< the title before the name
    QString zk_Titul2;             ///< the title after the name
    QString zk_oslov;              ///< the salutation
    int zk_pohlavi = 0;            ///< 1 a man, 2 a woman
    Date ZK_DatNar;                ///< the birth day
    std::vector<Telspoj> contacts; ///< the person's phones and e-mails
};

/// `zakaznik_karta`: one customer as the host's card shows it. Nothing is saved through it.
struct CustomerCard {
    qint64 Z_ID = 0;    ///< the customer
    int Z_PF = 0;       ///< see `customer_kinds`; 0: not loaded
    QString Z_HLEDAT;   ///< the name
    QString z_ICO;      ///< the IČ
    QString z_DIC;      ///< the DIČ
    qint64 z_hkoid = 0; ///< the main contact person

    // The contact person presented: at first the main one. `set_zk_id` switches to another.
    qint64 zk_id = 0;
    QString zk_prijmeni;
    QString zk_jmeno1;
    QString zk_Titul1;
    QString zk_Titul2;
    QString zk_oslov;
    int zk_pohlavi = 0;
    Date ZK_DatNar;
    int itelspoj = 0;              ///< the number of `atelspoj`
    std::vector<Telspoj> atelspoj; ///< the presented person's contacts

    // The invoicing address.
    qint64 ZA_ID = 0; ///< the address record
    QString za_firma1;
    QString za_ulice1;
    QString ZA_PSC;
    QString ZA_Misto;
    QString ZA_Stat; ///< callers may change it for their own use

    /// Every contact person of the customer.
    std::vector<ContactPerson> persons;

    /// Presents the contact person of that record, or a blank one when the customer has none such.
    void set_zk_id(qint64 id);
};

/// How `zakaznik_karta` is called.
enum class CardMode {
    /// (Z_ID, 1, 1): opens the card for editing and returns when the user has closed it.
    edit = 1,
    /// (Z_ID, 2): reads the customer without user interface.
    read = 2,
};

/// The relation types that the component keeps.
namespace relation_types {
/// The ZUR customer id.
constexpr int zur_customer_id = 5;
/// The ZUR version: whole seconds since 2010-01-01 00:00:00.
constexpr int zur_version = 6;
} // namespace relation_types

/// One relation of a customer.
struct CustomerRelation {
    qint64 R_ID = 0;  ///< the value
    qint64 ZR_ID = 0; ///< the record
    qint64 Z_ID = 0;  ///< the customer

    bool operator==(const CustomerRelation&) const = default;
};

/// `zakaznik_hodnoty`: the customer's values in other systems, each a relation of a type.
class CustomerRelations {
public:
    virtual ~CustomerRelations() = default;

    /// The customer's relations of the type; the first one counts.
    virtual std::vector<CustomerRelation> _get_relat_id(qint64 Z_ID, int type) = 0;
    /// The relations of the type that hold this value, of whichever customers; the first one counts.
    virtual std::vector<CustomerRelation> _get_records_by_relat_id(int type, qint64 value) = 0;
    /// Adds a relation. Its record is read back with `_get_relat_id`.
    virtual void _set_relat_id(qint64 Z_ID, int type, qint64 value) = 0;
    /// Replaces the value of the relation of that record.
    virtual void _update_relat_id(qint64 ZR_ID, qint64 value) = 0;
    /// Deletes the relation of that record; 1 means done.
    virtual int _delete_relat_id(qint64 ZR_ID) = 0;
};

/// One marketing consent of a customer.
struct Consent {
    int ou_value = 0;    ///< 0 not set, 1 refused, 2 granted
    int uz_CH = 0;       ///< the user who changed it; -99: taken from ZUR
    QString ou_pozn_ext; ///< the version, YYYYMMDDhhmmss

    bool operator==(const Consent&) const = default;
};

/// `zakaznik_szou`: the customer's marketing consents, which the component only reads.
class CustomerConsents {
public:
    virtual ~CustomerConsents() = default;

    /// Nothing when they cannot be read. Otherwise empty, or the consent of type 1 (brand id 260) followed by that of
    /// type 2 (brand id 401).
    virtual std::optional<std::vector<Consent>> _get_szou(qint64 Z_ID) = 0;
};

} // namespace zur
