/*
 * Searches configurations and commissions by id or by customer name and lists the answer in a
 * grid. Both buttons turn the typed text into a `ConfigurationCriteria`, and `search` does the
 * rest: it settles the route, sends the request and binds the grid to the result table. The two
 * concrete windows share all of this and differ in the identity that their `create` takes and in
 * the variant they pass, which decides whether a production route is attached.
 */
#include "devtools/windows/configuration_windows.h"

#include "helpers/escaping.h"
#include "helpers/formats.h"
#include "platform/core/text.h"

#include <QLineEdit>

namespace zur {
namespace {

constexpr auto results = "x_GetConfigCommissSet";

class InputLine : public Control<InputLine, QLineEdit> {
public:
    InputLine() : Control{new QLineEdit, Qt::Horizontal} { named("txtInput"); }
};

/// Production ZUR, for a search in test mode: the search by id goes to the older addresses.
std::function<void(Route&)> production(const Settings& settings, bool by_name)
{
    // The name search joins the origin with the shorter path and `cdbservice`, the id search with
    // the longer path and `cdbservlet`, so the two choices by `by_name` have to stay in step.
    const QString base = settings.prod_origin + (by_name ? "/zur/" : "/was90ssl/zur/");
    // Capturing by value copies the settings as well as the base, so the function stays usable
    // after the caller's reference is gone.
    return [=](Route& route) {
        route.Server = base + (by_name ? "cdbservice" : "cdbservlet");
        route.ServerSOAP = base + "ZURBusinessCaseService";
        route.HostSOAP = settings.soap_host;
    };
}

} // namespace

Request configuration_search(const RequestContext& context, const ConfigurationCriteria& criteria)
{
    const auto value = [](const QString& text) { return convtrans(trim(text)); };
    // A date that the window made holds only digits and hyphens, and goes in unescaped.
    const auto date = [&](const ConfigurationDate& given) -> XmlValue {
        // A date from the window goes through `_dtoxml`; a text from code takes the same trimming
        // and escaping as the other fields.
        if (const Date* made = std::get_if<Date>(&given))
            return _dtoxml(*made);
        return value(std::get<QString>(given));
    };
    const XmlAttributes attributes{
        {"Number", "0"},
        {"IDConfiguration", value(criteria.IDConfiguration)},
        {"CustName", value(criteria.CustName)},
        {"DateConfigFrom", date(criteria.DateConfigFrom)},
        {"DateConfigTo", date(criteria.DateConfigTo)},
        {"CommissionBID", "260"},
        {"CommissionYear", value(criteria.CommissionYear)},
        {"CommissionId", value(criteria.CommissionId)},
        {"CustId", value(criteria.CustId)},
    };
    return servlet_request(context, operations::GetConfigOrCommissionSet,
                           [&](XmlWriter& xml) { xml.empty("Zur:ConfigOrCommissionSet", attributes); });
}

ConfigurationCriteria by_configuration(const QString& text)
{
    // Fields left out stay empty, the two dates included, since an unset `ConfigurationDate` holds
    // an empty text. The request still lists them among its attributes.
    return {.IDConfiguration = text};
}

ConfigurationCriteria by_customer_name(const QString& text, Date today)
{
    // The range follows the date passed in: on 14 May it runs from 1 January to 14 May of that
    // year, and on 1 January it is that single day.
    return {.CustName = text, .DateConfigFrom = Date{today.year(), 1, 1}, .DateConfigTo = today};
}

ConfigurationSearchWindow::ConfigurationSearchWindow(Workstation& workstation, Identity identity, const QString& name,
                                                     ConfigurationVariant variant)
    : QueryWindow{workstation, std::move(identity), name, "GetConfigOrCommisionSet"},
      variant{variant},
      grdResult_{"grdResult"}
{
    const InputLine input;
    // `input` ends with the constructor, so the pointer to its line edit is kept for the searches
    // to read the text from.
    txtInput_ = &*input;
    grdResult_.read_only().visible_rows(8);
    allow_close();
    set_body(Column{
        Row{input.caption("Label1"), button("cmdById", "Odeslat", [this] { search_by_id(); }).tip("Hledat podle ID"),
            button("cmdByName", "Odeslat", [this] { search_by_name(); }).tip("Hledat podle jména zákazníka")},
        grdResult_.tall(),
        cover.message_line(),
        Row{button("cmdBrow", "Brow", [this] { browse(this->workstation(), tables(), results); }), Stretch{},
            exit_button("cmdKonec")},
    });
}

void ConfigurationSearchWindow::search_by_id(const std::optional<ConfigurationCriteria>& criteria)
{
    // Criteria given from code replace the typed text entirely; the two are not merged.
    search(criteria.value_or(by_configuration(txtInput_->text())), false);
}

void ConfigurationSearchWindow::search_by_name(const std::optional<ConfigurationCriteria>& criteria)
{
    search(criteria.value_or(by_customer_name(txtInput_->text(), workstation().clock.today())), true);
}

void ConfigurationSearchWindow::search(const ConfigurationCriteria& criteria, bool by_name)
{
    Asking asking{._odesilat = reports_this_attempt(workstation())};
    // Only this variant attaches a route; the test library's search keeps the defaults of `Asking`
    // here.
    if (variant == ConfigurationVariant::component_library) {
        // In test mode the search asks production ZUR, and the host is back in test mode afterwards.
        asking.production = production(workstation().settings, by_name);
        asking.marker_file = false;
    }
    query(configuration_search(context(), criteria), asking);
    // Without a result table the grid keeps its earlier binding and the focus is not moved to it.
    if (!tables().is_open(results))
        return;
    tables().select(results);
    tables().table(results).go_top();
    grdResult_.bind({tables(), results}, {
                                             column("ID konfig", "IDC"),
                                             column("Dealer", "OrgId").centred(),
                                             column("Datum", "DateConfig").centred(),
                                             column("Zákazník", "CustName"),
                                             column("ZUR ID", "CarId"),
                                             column("Zak ID", "CustId"),
                                         });
    refresh();
    grdResult_->setFocus();
}

std::unique_ptr<frm_test_getconfigorcommissionset> frm_test_getconfigorcommissionset::create(Workstation& workstation)
{
    std::optional<Identity> identity = panel_identity(workstation);
    if (!identity)
        return nullptr;
    return std::unique_ptr<frm_test_getconfigorcommissionset>{new frm_test_getconfigorcommissionset{
        workstation, *identity, "frm_test_getconfigorcommissionset", ConfigurationVariant::component_library}};
}

namespace mek_test {

std::unique_ptr<frm_getconfigorcommissionset> frm_getconfigorcommissionset::create(Workstation& workstation)
{
    // Asks `goZUR` directly instead of `panel_identity`, so a fleet panel alone is not enough
    // here.
    if (!workstation.goZUR)
        return nullptr;
    return std::unique_ptr<frm_getconfigorcommissionset>{
        new frm_getconfigorcommissionset{workstation, workstation.goZUR->identity(), "frm_getconfigorcommissionset",
                                         ConfigurationVariant::test_library}};
}

} // namespace mek_test

} // namespace zur
