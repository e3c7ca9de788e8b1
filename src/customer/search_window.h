#pragma once

// `frm_free_getcustomerset`: searches ZUR customers by IČO, by surname, or by name and address, lists them with their
// consents and opens the detail and the cars of the chosen one. Every search returns the window to `_Height`, which is
// the cover's `Height`: the height with which the window first appeared, that of the search part alone. In take-over
// mode "Převzít" hands the chosen customer back to the caller:
//
//     if (auto search = frm_free_getcustomerset::create(workstation, presets, true)) {
//         search->show_modal();
//         if (search->taken_over())
//             TMP_CustId = search->CustId;
//     }

#include "queries/query_window.h"
#include "queries/viewers/building_blocks.h"

namespace zur {

/// What the caller fills in for the search.
struct CustomerSearchPresets {
    QString ico;
    QString Prijmeni;
    QString Jmeno;
    QString Ulice;
    QString Mesto;
};

/// The attributes of `Zur:CustomerSet` of one search, in one of its three forms: by IČO (whatever else is given), the
/// simple search by surname (sent also when empty), or by surname, first name, city and street, each only when given.
/// None when the last form has nothing to search for.
struct CustomerCriteria {
    QString FirmICO;
    QString LastName;
    QString FirstName;
    QString City;
    QString Street;
    bool simple = false;
};
std::optional<XmlAttributes> customer_criteria(const CustomerCriteria& criteria);

/// GetCustomerSet with the search flags of the window.
Request customer_set(const RequestContext& context, const XmlAttributes& criteria, const SearchFlags& flags);

class frm_free_getcustomerset final : public QueryWindow {
public:
    /// None without the host panel, or with only a fleet panel that has no certificate name.
    static std::unique_ptr<frm_free_getcustomerset> create(Workstation& workstation,
                                                           const CustomerSearchPresets& presets, bool take_over);

    QString ico;
    QString Prijmeni;
    QString Jmeno;
    QString Ulice;
    QString Mesto;
    /// `chkJednoduche`, `chkPartKey`, `chkCsens`, `chkAmatch`.
    bool Jednoduche = false;
    bool PartKey = false;
    bool Csens = false;
    bool Amatch = false;
    /// 1 in take-over mode.
    int Prevzit = 0;
    /// The ZUR customer of the current result row; what a take-over caller reads.
    qint64 CustId = 0;

    /// "Odeslat dotaz".
    void search();
    /// Whether the user left the window with "Převzít".
    bool taken_over() const { return taken_over_; }

private:
    frm_free_getcustomerset(Workstation& workstation, Identity identity, const CustomerSearchPresets& presets,
                            bool take_over);

    void leave() override;
    void row_changed();
    void bind_result();

    /// The tables of the last search that found somebody.
    ShownTables shown_;
    bool searched_ = false;
    bool firm_layout_ = false;
    bool taken_over_ = false;
    Grid Grid1;
    Grid grdAlig;
    Button cmdInfo;
    Button cmdCars;
    Button cmdPrevzit;
};

} // namespace zur
