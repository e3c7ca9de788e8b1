#pragma once

// The two developers' searches of configurations and commissions, "GetConfigOrCommisionSet". They look and work alike
// and differ in the panels they take and in where they send in test mode; the staff's search of the same caption is
// another window. The test library's copy lives in the namespace `mek_test`, so that its name stays its own.

#include "devtools/windows/test_window.h"

#include <variant>

namespace zur {

/// A date of a search: a text given from code, or a date that the window makes itself.
using ConfigurationDate = std::variant<QString, Date>;

/// What a search sends in its `Zur:ConfigOrCommissionSet`: the typed text of one button, or all of it from code.
struct ConfigurationCriteria {
    QString IDConfiguration;
    QString CustName;
    ConfigurationDate DateConfigFrom;
    ConfigurationDate DateConfigTo;
    QString CommissionYear;
    QString CommissionId;
    QString CustId;
};

/// GetConfigOrCommissionSet of the developers' searches, with the brand "260": every text trimmed and escaped, and the
/// window's own dates in the date form, as they are.
Request configuration_search(const RequestContext& context, const ConfigurationCriteria& criteria);

/// The criteria of the first "Odeslat": the configuration id.
ConfigurationCriteria by_configuration(const QString& text);
/// Those of the second: the customer's name, from 1 January of this year to today.
ConfigurationCriteria by_customer_name(const QString& text, Date today);

/// Which of the two searches a window is.
enum class ConfigurationVariant {
    /// The test library's: the host panel only, and the panel's endpoints.
    test_library,
    /// The component library's: the host panel or else the fleet panel, and in test mode production ZUR.
    component_library,
};

class ConfigurationSearchWindow : public QueryWindow {
public:
    /// The first "Odeslat", by the typed text or by `criteria`.
    void search_by_id(const std::optional<ConfigurationCriteria>& criteria = {});
    /// The second "Odeslat".
    void search_by_name(const std::optional<ConfigurationCriteria>& criteria = {});

    const ConfigurationVariant variant;

protected:
    ConfigurationSearchWindow(Workstation& workstation, Identity identity, const QString& name,
                              ConfigurationVariant variant);

private:
    void search(const ConfigurationCriteria& criteria, bool by_name);

    QLineEdit* txtInput_ = nullptr;
    Grid grdResult_;
};

/// The component library's search.
class frm_test_getconfigorcommissionset final : public ConfigurationSearchWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_test_getconfigorcommissionset> create(Workstation& workstation);

private:
    using ConfigurationSearchWindow::ConfigurationSearchWindow;
};

namespace mek_test {

/// The test library's search.
class frm_getconfigorcommissionset final : public ConfigurationSearchWindow {
public:
    /// Null without the host panel.
    static std::unique_ptr<frm_getconfigorcommissionset> create(Workstation& workstation);

private:
    using ConfigurationSearchWindow::ConfigurationSearchWindow;
};

} // namespace mek_test

} // namespace zur
