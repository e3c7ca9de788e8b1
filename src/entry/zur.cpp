/*
 * Offers the host a table of calls by name and turns their written arguments into the types that
 * the panel and the entry procedures take. `call_by_name` looks the name up and runs the entry,
 * which checks and converts its own arguments; a bad argument or an unknown name raises an `Error`
 * to the caller. Entries made by `hook` act on the panel mounted in the workstation and do nothing
 * without one, while the entry procedures work without it. `start` and `start_fleet` run the
 * startup windows and answer whether the matching panel is mounted afterwards.
 */
#include "entry/zur.h"

#include "console/console_window.h"
#include "customer/import_window.h"
#include "entry/entry_procedures.h"
#include "fleet/startup.h"
#include "platform/core/text.h"
#include "queries/viewers/configuration_search.h"

namespace zur {
namespace {

// Checks the upper limit only. Fewer arguments are allowed, and each reader supplies its own
// default for a missing one.
void expect_at_most(const QString& name, const QStringList& arguments, qsizetype count)
{
    if (arguments.size() > count)
        throw Error{errors::invalid_argument,
                    QString{"%1 takes at most %2 arguments, not %3"}.arg(name).arg(count).arg(arguments.size())};
}

/// An id as the host writes it; an empty one is 0.
qint64 id_argument(const QString& name, const QStringList& arguments, qsizetype index)
{
    // A missing argument and a blank one end up the same here, so both give 0.
    const QString text = index < arguments.size() ? arguments[index].trimmed() : QString{};
    if (text.isEmpty())
        return 0;
    bool whole = false;
    // Fails for "12a" and also for digits too large for 64 bits; both raise rather than pass a
    // wrong id on.
    const qint64 id = text.toLongLong(&whole);
    if (!whole)
        throw Error{errors::invalid_argument, name + " wants a whole number, not " + text};
    return id;
}

// The id comes first and the six texts follow in the order of the fields of `CarLocation`, which
// the braces fill by position. That order must match the argument list named in `location_hook`.
CarLocation location_argument(const QString& name, const QStringList& arguments)
{
    expect_at_most(name, arguments, 7);
    // Texts are passed on untrimmed, and a missing one is empty.
    const auto text = [&](qsizetype index) { return index < arguments.size() ? arguments[index] : QString{}; };
    return {id_argument(name, arguments, 0), text(1), text(2), text(3), text(4), text(5), text(6)};
}

/// A hook on the mounted host panel.
HostCall hook(const QString& name, const QString& arguments, std::function<void(zur_info&, const QStringList&)> run)
{
    // The name and the function are held by value, because the entry outlives this call and the
    // strings passed to it.
    return {name, arguments, [name, run = std::move(run)](Workstation& workstation, const QStringList& given) {
                // The panel is looked up at each run, not when the table is built. Without one
                // `run` is not called, so the arguments are not checked either and even a surplus
                // one raises nothing.
                if (zur_info* panel = host_panel(workstation))
                    run(*panel, given);
                return Value{};
            }};
}

/// A hook whose one argument is a host id.
HostCall id_hook(const QString& name, const QString& argument, void (PanelBase::*method)(qint64))
{
    // The id is converted before the method is entered, so a malformed one raises without the
    // panel having done anything.
    return hook(name, argument, [name, method](zur_info& panel, const QStringList& given) {
        expect_at_most(name, given, 1);
        (panel.*method)(id_argument(name, given, 0));
    });
}

/// A business-case hook whose one argument is the case's number.
HostCall number_hook(const QString& name, void (PanelBase::*method)(const QString&))
{
    // `value(0)` gives an empty text when the host passes no number, where an index would be out
    // of range.
    return hook(name, "CZAK", [name, method](zur_info& panel, const QStringList& given) {
        expect_at_most(name, given, 1);
        (panel.*method)(given.value(0));
    });
}

/// A business-case hook of a module: the case's number and, when the host gives one, the module's data folder.
HostCall module_hook(const QString& name, void (PanelBase::*method)(const QString&, const std::optional<QString>&))
{
    // The count decides, not the content: an empty second argument is still a folder that was
    // given, and only a missing one becomes `nullopt`.
    return hook(name, "CZAK,folder", [name, method](zur_info& panel, const QStringList& given) {
        expect_at_most(name, given, 2);
        (panel.*method)(given.value(0), given.size() > 1 ? std::optional{given[1]} : std::nullopt);
    });
}

// The number of arguments is checked in `location_argument`, not here.
HostCall location_hook(const QString& name, void (PanelBase::*method)(const CarLocation&))
{
    return hook(
        name, "v_id,VIN,carid,bidnew,countrynew,OrgIdNew,actionid",
        [name, method](zur_info& panel, const QStringList& given) { (panel.*method)(location_argument(name, given)); });
}

/// An entry procedure whose arguments are values of the host.
HostCall procedure(const QString& name, const QString& arguments, qsizetype count,
                   std::function<bool(Workstation&, const std::vector<Value>&)> run)
{
    return {name, arguments, [name, count, run = std::move(run)](Workstation& workstation, const QStringList& given) {
                expect_at_most(name, given, count);
                std::vector<Value> values;
                // Pads with nothing up to `count`, so the entries may index without a check: one
                // argument to `vytvor_frm_cdbcar` arrives as the VIN and nothing. `count` must
                // therefore cover the highest index that the entry reads.
                for (qsizetype i = 0; i < count; ++i)
                    values.push_back(i < given.size() ? host_value(given[i]) : Value{});
                return Value{run(workstation, values)};
            }};
}

/// An entry procedure that leaves its window in the host's variable: the host reads `read` of it, and releases it.
template <typename Window>
HostCall by_reference(const QString& name, const QString& variable, bool (*run)(Workstation&, HostVariable<Window>&),
                      std::function<Value(const Window&)> read)
{
    return {name, variable, [name, run, read = std::move(read)](Workstation& workstation, const QStringList& given) {
                expect_at_most(name, given, 1);
                // Plays the part of the host's variable for one call. The window dies with it on
                // return, so `read` must take out a value that does not refer to the window.
                HostVariable<Window> variable{given.isEmpty() ? Value{} : host_value(given[0]), nullptr};
                const bool answer = run(workstation, variable);
                // Without a window the procedure's own answer is returned: false for the probe,
                // true when the making failed.
                return variable.window ? read(*variable.window) : Value{answer};
            }};
}

} // namespace

// The order of the tests matters: quotes, blank, logical, whole number, and text for what is left.
Value host_value(const QString& written)
{
    // Quotes keep digits a text: "123" in quotes stays a text, while a bare 123 becomes a number.
    // The length check stops a single quote character from counting as both ends.
    if (written.size() >= 2 && written.startsWith('"') && written.endsWith('"'))
        return written.sliced(1, written.size() - 2);
    const QString trimmed = written.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (upper(trimmed) == ".T." || upper(trimmed) == ".F.")
        return upper(trimmed) == ".T.";
    bool whole = false;
    // Digits beyond 64 bits do not convert and stay a text.
    const qint64 number = trimmed.toLongLong(&whole);
    if (whole)
        return number;
    // Returned as written, with its outer spaces, not the trimmed copy.
    return written;
}

bool start(Workstation& workstation)
{
    const std::unique_ptr<addcdb> startup = addcdb::create(workstation);
    if (!startup)
        return false;
    // Set before `DO`, so that it is in place while the startup runs. It holds the workstation by
    // reference, which must outlive every use of it.
    startup->open_console = [&workstation](int page) { open_console(workstation, page); };
    startup->DO();
    // Asks the workstation rather than the startup, which is released on return.
    return host_panel(workstation) != nullptr;
}

bool start_fleet(Workstation& workstation)
{
    const std::unique_ptr<addcdbfleet> startup = addcdbfleet::create(workstation);
    if (!startup)
        return false;
    startup->DO();
    return fleet_panel(workstation) != nullptr;
}

zur_info* host_panel(const Workstation& workstation)
{
    // Null both when nothing is mounted and when the mounted object is of another type; callers
    // test only for null.
    return dynamic_cast<zur_info*>(workstation.goZUR);
}

cdbfleet_info* fleet_panel(const Workstation& workstation)
{
    return dynamic_cast<cdbfleet_info*>(workstation.goZURFleet);
}

// Built anew for each request. Names must stay distinct without regard to letter case, since the
// lookup takes the first match.
std::vector<HostCall> host_calls()
{
    return {
        id_hook("_after_edit_custcards", "z_id", &PanelBase::_after_edit_custcards),
        id_hook("_after_edit_car", "v_id", &PanelBase::_after_edit_car),
        id_hook("_assigncartocustomer", "v_id", &PanelBase::_assigncartocustomer),
        location_hook("_after_change_location", &PanelBase::_after_change_location),
        location_hook("_after_cancel_change_location", &PanelBase::_after_cancel_change_location),
        number_hook("_after_close_order", &PanelBase::_after_close_order),
        number_hook("_after_delete_order", &PanelBase::_after_delete_order),
        id_hook("_after_close_newcar", "ID_DOkl", &PanelBase::_after_close_newcar),
        id_hook("_after_delete_newcar", "ID_DOkl", &PanelBase::_after_delete_newcar),
        module_hook("_after_close_used_car", &PanelBase::_after_close_used_car),
        module_hook("_after_delete_used_car", &PanelBase::_after_delete_used_car),
        number_hook("_after_close_sell_parts", &PanelBase::_after_close_sell_parts),
        number_hook("_after_delete_sell_parts", &PanelBase::_after_delete_sell_parts),
        module_hook("_after_close_rent_car", &PanelBase::_after_close_rent_car),
        module_hook("_after_delete_rent_car", &PanelBase::_after_delete_rent_car),
        {"zur._after_edit_custcard",
         {},
         [](Workstation& workstation, const QStringList& given) {
             // Not made by `hook`, so it runs on a `zur_hook` of its own even when no panel is
             // mounted. Its name differs from the first entry by the prefix and the missing final
             // "s".
             expect_at_most("zur._after_edit_custcard", given, 0);
             zur_hook{workstation}._after_edit_custcard();
             return Value{};
         }},
        procedure("vytvor_frm_cdbcar", "VIN,v_id", 2,
                  [](Workstation& workstation, const std::vector<Value>& given) {
                      return vytvor_frm_cdbcar(workstation, given[0], given[1]);
                  }),
        procedure("vytvor_frm_zur", "VIN,z_id", 2,
                  [](Workstation& workstation, const std::vector<Value>& given) {
                      return vytvor_frm_zur(workstation, given[0], given[1]);
                  }),
        procedure("vytvor_frm_cdbcust", "CustId,z_id", 2,
                  [](Workstation& workstation, const std::vector<Value>& given) {
                      return vytvor_frm_cdbcust(workstation, given[0], given[1]);
                  }),
        by_reference<frm_getconfigorcommissionset>(
            "vytvor_frm_cdbgetconfig", "variable", &vytvor_frm_cdbgetconfig,
            [](const frm_getconfigorcommissionset& window) { return Value{window.IDConfiguration}; }),
        by_reference<_insert_customer_from_zur>(
            // The ZUR customer id is a text in the host's variable: written in quotes, as host_value reads it.
            "vytvor_frm_zur_get_z_id", "\"CustId\"", &vytvor_frm_zur_get_z_id,
            [](const _insert_customer_from_zur& window) { return Value{window.Z_ID}; }),
        procedure("_get_fleet_smlouva", "contract", 1,
                  [](Workstation& workstation, const std::vector<Value>& given) {
                      return _get_fleet_smlouva(workstation, given[0]);
                  }),
        hook("_refresh", {},
             [](zur_info& panel, const QStringList& given) {
                 expect_at_most("_refresh", given, 0);
                 panel._refresh();
             }),
    };
}

Value call_by_name(Workstation& workstation, const QString& name, const QStringList& arguments)
{
    // Kept in a local, as `found` points into it until the run is over.
    const std::vector<HostCall> calls = host_calls();
    // Letter case is ignored on both sides and spaces around the given name are dropped: "
    // _REFRESH " finds `_refresh`.
    const auto found =
        std::ranges::find_if(calls, [&](const HostCall& call) { return upper(call.name) == upper(name.trimmed()); });
    if (found == calls.end())
        throw Error{errors::invalid_argument, "No such call: " + name};
    return found->run(workstation, arguments);
}

} // namespace zur
