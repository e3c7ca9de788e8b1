#pragma once

// `_insert_customer_from_zur`: takes one ZUR customer into the host. It finds the host customer linked to it, or else
// the host customers that may be the same firm or person, and lets the user link one of them or create a new one
// from ZUR's data. The host reads `Z_ID` once the window has been hidden:
//
//     _insert_customer_from_zur window{workstation};
//     window.DO("700101");
//     host_variable = window.Z_ID;

#include "customer/customer_boxes.h"
#include "customer/customer_link.h"
#include "customer/import_search.h"
#include "helpers/busy_cover.h"
#include "helpers/used_cursor.h"
#include "platform/tables/workspace.h"
#include "transport/ask.h"

namespace zur {

/// What the candidate search found, as `Akce` holds it after the search.
namespace import_outcomes {
inline constexpr int linked = 0;
inline constexpr int no_firm = 1;
inline constexpr int several_firms = 2;
inline constexpr int one = 3;
inline constexpr int no_person = 4;
inline constexpr int several_persons = 5;
} // namespace import_outcomes

/// The steps of the window's timer.
namespace import_steps {
inline constexpr int load = 0;
inline constexpr int fetch = 1;
inline constexpr int search = 2;
inline constexpr int recheck = 3;
} // namespace import_steps

class _insert_customer_from_zur final : public Window, public BusyCover {
public:
    /// Opens without a panel too; it then sends nothing.
    explicit _insert_customer_from_zur(Workstation& workstation);
    ~_insert_customer_from_zur() override;

    /// "Do": a text gives the ZUR customer id by its leading digits; anything else leaves the window empty. Returns
    /// when the user has closed the window.
    void DO(const Value& id);

    qint64 ZUR_CustID = 0;
    DateTime ZUR_Version;
    /// The window's own copy of the ZUR customer.
    std::optional<Record> ZUR_Detail;
    /// The host customer shown: what the host reads back. 0 none; -999 when the relations were unavailable.
    qint64 Z_ID = 0;
    int Z_PF = 0;
    /// The host customer proposed for linking.
    qint64 New_Z_ID = 0;
    std::optional<CustomerCard> oZakaznik;
    CustomerLink link;
    /// The next step, and after the search its outcome.
    int Akce = import_steps::load;
    /// `_View_Only`: "Info zákazník" stays hidden.
    bool View_Only = false;
    bool Automat = false;
    /// This window wrote relation 6 and read it back.
    bool Odeslani_OK = false;
    QString rcval;
    QString rcmsg;
    Identity identity;
    HostConsents agreements;
    ZurConsents zur_agreements;

    /// The window's private tables: the host's customer tables, the candidates and the result tables.
    Workspace tables;
    zur::UsedCursor UsedCursor;

    /// Loads the host customer linked to `ZUR_CustID`, then fetches the ZUR customer.
    void nacti_z_id_dunel();
    /// "Info zákazník": fetches the ZUR customer. True when the call brought it.
    bool fetch();
    /// The candidate search; leaves its outcome in `Akce`.
    void porovnat();

private:
    void step(int akce);
    void arm(int akce, Duration delay);
    /// Reads the card of `id`, its consents, and shows it on the host side.
    void zobraz_ozakaznik(qint64 id);
    void show_candidates(int outcome);
    void choose();
    void link_customer();
    bool napojit_na_zur();
    void create_customer();
    void unlink_customer();
    void kontrola();
    void karta_zakaznika();
    RequestContext context() const;
    void say(const QString& text, Icon icon, Duration timeout);
    std::optional<HostCustomerTables> open_host_tables();

    Workstation& workstation;
    CustomerFace dunel_;
    CustomerFace zur_;
    bool link_written_ = false;
    Candidates candidates_;
    /// The host's customer tables while the search holds them.
    std::vector<OpenTable> opened_;
    std::optional<HostCustomerTables> host_;
    std::optional<OpenTable> candidate_table_;

    Label lblTest;
    Button cmdInfo;
    Button cmdZrusit;
    Button cmdKontrola;
    Button cmdNapojit;
    Button cmdCreatezZUR;
    Button cmbUkazKartuZakaznika;
    Group cntgrd2;
    Label lblNadpis;
    Grid cgrd2;
};

} // namespace zur
