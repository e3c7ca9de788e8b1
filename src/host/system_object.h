#pragma once

#include "host/customer_services.h"
#include "host/fleet_contract.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zur {

/// The ids under which the host knows brands and the services that an establishment can subscribe to.
namespace brands {
constexpr int ferok = 16;
constexpr int vehicle_check = 411;
constexpr int ferok_fleet = 416;
} // namespace brands

/// How one establishment connects to ZUR: its row of the table `NastLirn`, or of the host's brand settings.
struct SettingsRecord {
    qint64 f_id = 0;    ///< the establishment
    QString OrgId;      ///< the dealer's organisation id in ZUR
    QString ClientId;   ///< the client identifier
    QString Certificat; ///< the subject name of the client certificate
    QString p_korvel;   ///< the dealer code
    qint64 p_flags = 0; ///< see the two questions below
    qint64 npc = 0;     ///< sent as the `NPC` of a new-car sale

    bool wants_interface_2() const { return (p_flags & 1) != 0; }
    bool wants_test_server() const { return (p_flags & 2) != 0; }
};

/// The host's own settings records, by establishment and brand. Whoever takes one shares it with the host.
using BrandSettings = std::map<std::pair<qint64, int>, std::shared_ptr<SettingsRecord>>;

/// One way to reach the host's current user.
struct UserContact {
    int us_typ = 0;  ///< 10 phone, 20 fax, 30 mobile, 40 e-mail
    QString us_spoj; ///< the number or address
};

/// `gokh`: who is working where, for which dealer.
class SystemObject {
public:
    virtual ~SystemObject() = default;

    /// 1 when the current establishment carries the brand or uses the service, 0 when it does not.
    virtual int znacPodp(int brand) = 0;
    /// Asks the host to load the establishment's record of that brand into `oBrandSettings`.
    virtual void znacPodpProv(qint64 establishment, int brand) = 0;

    // The customer services. A host without them answers nothing.

    /// The customer's card: in `CardMode::read` nothing when it cannot be read, and `Z_PF` 0 when the customer is
    /// not loaded; in `CardMode::edit` the fresh card after the user has closed it, or nothing, and then the caller
    /// reads it again.
    virtual std::optional<CustomerCard> zakaznik_karta(qint64 /*Z_ID*/, CardMode /*mode*/) { return std::nullopt; }
    /// Null when the relations are not available.
    virtual std::unique_ptr<CustomerRelations> zakaznik_hodnoty() { return nullptr; }
    /// Null when the consents are not available.
    virtual std::unique_ptr<CustomerConsents> zakaznik_szou() { return nullptr; }
    /// `Zakaznik_evidence(2, 0, , , 1)`: lets the user choose a customer. Nothing when the user chose none.
    virtual std::optional<qint64> Zakaznik_evidence() { return std::nullopt; }

    // Folders, written as the host writes paths.
    QString cfn_root;       ///< the installation, beside which the used-car and rental modules lie
    QString cfn_dataroot;   ///< the dealer's tables
    QString cfn_systemroot; ///< logs, stamps and the archive, shared by all workstations
    QString cfn_khdisk;     ///< where deliveries to import arrive
    QString cfl_kvorroot;   ///< the framework
    QString cfl_apptemp;    ///< this workstation's temporary files

    // The dealer.
    QString ckodfirmy;          ///< the company code
    qint64 f_id = 0;            ///< the current establishment; 0 when there is none
    int iNarodspec = 1;         ///< the national setting: 1 Czech, anything else Slovak
    QString cez_za_stat;        ///< the country of an address that names none
    int iez_vychsplatnost = 0;  ///< the days a new customer has to pay
    qint64 iez_primyprodej = 0; ///< the anonymous customer of counter sales
    QString ccurrency_kod;      ///< the currency's code
    QString ccurrency_symbol;   ///< the currency's symbol
    /// Nothing when this host keeps no brand settings, and `NastLirn` holds them.
    std::optional<BrandSettings> oBrandSettings;

    // The user and the machine.
    qint64 uzi_ID = 0;                  ///< the user's id
    QString uzi_uzjm;                   ///< the login
    QString uzi_jmeno;                  ///< the name
    std::vector<UserContact> ouzivatel; ///< the user's contacts
    QString c_machineid;                ///< the workstation's name

    /// The customer whose card has just been saved; 0 when none.
    qint64 iCustCardZ_id = 0;

    // What the component leaves here for the host and for itself.
    bool ZUR_TEST = false;                         ///< test mode
    bool x016_zur_enabled = false;                 ///< a panel is mounted
    bool x016_nacteny_provozovny = false;          ///< `znacPodpProv` has been called once
    bool x016_ZUR_Not_After_Edit_Custcard = false; ///< the next saved customer card is not to be sent
    /// The fleet contract that the host's entry procedure `_get_fleet_smlouva` last had chosen; nothing until one is.
    std::optional<FleetContract> oZUR_FLEET_Smlouva;
};

} // namespace zur
