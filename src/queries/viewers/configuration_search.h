#pragma once

#include "queries/query_window.h"
#include "queries/requests.h"

class QRadioButton;
class QSpinBox;

namespace zur {

/// The dates of a search by name within `year`: from its 1 January, to `today` in the current year and to its
/// 31 December in an earlier one.
ConfigurationSearch name_search(const QString& name, int year, Date today);

/// "GetConfigOrCommisionSet": finds a configuration in ZUR by its id or by the customer's name within a year, and
/// hands the chosen id to the host. Both "Převzít" and "Konec" only hide it, and so does its close box, so the host can
/// read `IDConfiguration` before it lets the dialog go.
class frm_getconfigorcommissionset final : public QueryWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_getconfigorcommissionset> create(Workstation& workstation);

    /// The configuration taken over; empty when the user left without one.
    QString IDConfiguration;

    /// The search mode: 1 by configuration id, 2 by customer name.
    int mode() const;

private:
    friend class QueryWindow;
    frm_getconfigorcommissionset(Workstation& workstation, Identity identity);

    void switch_mode();
    /// What has been typed, once blanks do not count.
    bool has_input() const;
    /// Keeps the typing within the mode's length, and in capitals in mode 1.
    void typed(const QString& text);
    /// "Odeslat".
    void search();
    /// "Převzít".
    void take_over();

    QRadioButton* by_id_;
    QRadioButton* by_name_;
    QSpinBox* spnRok_;
    QLineEdit* txtInput_;
    /// The text before the last keystroke, which a keystroke past the length limit brings back.
    QString before_;
    ShownTables shown_;
    Grid grdCars_;
};

} // namespace zur
