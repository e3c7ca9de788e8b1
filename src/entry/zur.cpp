#include "entry/zur.h"

#include "platform/core/text.h"

namespace zur {
namespace {

void expect_at_most(const QString& name, const QStringList& arguments, qsizetype count)
{
    if (arguments.size() > count)
        throw Error{errors::invalid_argument,
                    QString{"%1 takes at most %2 arguments, not %3"}.arg(name).arg(count).arg(arguments.size())};
}

/// An id as the host writes it; an empty one is 0.
qint64 id_argument(const QString& name, const QStringList& arguments, qsizetype index)
{
    const QString text = index < arguments.size() ? arguments[index].trimmed() : QString{};
    if (text.isEmpty())
        return 0;
    bool whole = false;
    const qint64 id = text.toLongLong(&whole);
    if (!whole)
        throw Error{errors::invalid_argument, name + " wants a whole number, not " + text};
    return id;
}

CarLocation location_argument(const QString& name, const QStringList& arguments)
{
    expect_at_most(name, arguments, 7);
    const auto text = [&](qsizetype index) { return index < arguments.size() ? arguments[index] : QString{}; };
    return {id_argument(name, arguments, 0), text(1), text(2), text(3), text(4), text(5), text(6)};
}

/// A hook on the mounted host panel.
HostCall hook(const QString& name, const QString& arguments, std::function<void(zur_info&, const QStringList&)> run)
{
    return {name, arguments, [name, run = std::move(run)](Workstation& workstation, const QStringList& given) {
                if (zur_info* panel = host_panel(workstation))
                    run(*panel, given);
            }};
}

/// A hook whose one argument is a host id.
HostCall id_hook(const QString& name, const QString& argument, void (PanelBase::*method)(qint64))
{
    return hook(name, argument, [name, method](zur_info& panel, const QStringList& given) {
        expect_at_most(name, given, 1);
        (panel.*method)(id_argument(name, given, 0));
    });
}

/// A business-case hook whose one argument is the case's number.
HostCall number_hook(const QString& name, void (PanelBase::*method)(const QString&))
{
    return hook(name, "CZAK", [name, method](zur_info& panel, const QStringList& given) {
        expect_at_most(name, given, 1);
        (panel.*method)(given.value(0));
    });
}

/// A business-case hook of a module: the case's number and, when the host gives one, the module's data folder.
HostCall module_hook(const QString& name, void (PanelBase::*method)(const QString&, const std::optional<QString>&))
{
    return hook(name, "CZAK,folder", [name, method](zur_info& panel, const QStringList& given) {
        expect_at_most(name, given, 2);
        (panel.*method)(given.value(0), given.size() > 1 ? std::optional{given[1]} : std::nullopt);
    });
}

HostCall location_hook(const QString& name, void (PanelBase::*method)(const CarLocation&))
{
    return hook(
        name, "v_id,VIN,carid,bidnew,countrynew,OrgIdNew,actionid",
        [name, method](zur_info& panel, const QStringList& given) { (panel.*method)(location_argument(name, given)); });
}

} // namespace

bool start(Workstation& workstation)
{
    const std::unique_ptr<addcdb> startup = addcdb::create(workstation);
    if (!startup)
        return false;
    startup->DO();
    return host_panel(workstation) != nullptr;
}

zur_info* host_panel(const Workstation& workstation)
{
    return dynamic_cast<zur_info*>(workstation.goZUR);
}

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
             expect_at_most("zur._after_edit_custcard", given, 0);
             zur_hook{workstation}._after_edit_custcard();
         }},
        hook("_refresh", {},
             [](zur_info& panel, const QStringList& given) {
                 expect_at_most("_refresh", given, 0);
                 panel._refresh();
             }),
    };
}

void call_by_name(Workstation& workstation, const QString& name, const QStringList& arguments)
{
    const std::vector<HostCall> calls = host_calls();
    const auto found =
        std::ranges::find_if(calls, [&](const HostCall& call) { return upper(call.name) == upper(name.trimmed()); });
    if (found == calls.end())
        throw Error{errors::invalid_argument, "No such call: " + name};
    found->run(workstation, arguments);
}

} // namespace zur
