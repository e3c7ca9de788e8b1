/*
 * Turns the component's calls into a table of named steps and hangs them on the host's main
 * screen. `component` fills the table from the entry header and then with the panel queries,
 * wrapping both kinds so that they take texts and return a result pair. The menus and the timer
 * find their steps there by name and skip a name that is not found. Their handlers hold the
 * workstation and the component by reference, so both must live as long as the screen's menus and
 * timer can fire.
 */
#include "standin/host/component.h"

#include "entry/zur.h"
#include "platform/core/text.h"
#include "standin/host/main_screen.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace zur::standin {
namespace {

/// An entry of the host's menus: its caption and the call it makes. An empty call is a separator.
struct MenuEntry {
    QString caption;
    QString call;
    /// The host passes what the user writes as one text, as it passes the variable that it holds it in.
    bool text = false;
};

/// "Události": what the host's agendas call once they have done their work.
const std::vector<MenuEntry> event_entries{
    {"Zákazník uložen", "_after_edit_custcards"},
    {"Karta zákazníka uložena", "zur._after_edit_custcard"},
    {"Vozidlo uloženo", "_after_edit_car"},
    {"Vozidlo přiřazeno zákazníkovi", "_assigncartocustomer"},
    {"Vozidlo přesunuto", "_after_change_location"},
    {"Přesun vozidla zrušen", "_after_cancel_change_location"},
    {},
    {"Servisní zakázka uzavřena", "_after_close_order"},
    {"Servisní zakázka stornována", "_after_delete_order"},
    {"Faktura nového vozu vystavena", "_after_close_newcar"},
    {"Dobropis nového vozu vystaven", "_after_delete_newcar"},
    {"Ojetý vůz prodán", "_after_close_used_car"},
    {"Prodej ojetého vozu stornován", "_after_delete_used_car"},
    {"Prodejka uzavřena", "_after_close_sell_parts"},
    {"Prodejka stornována", "_after_delete_sell_parts"},
    {"Pronájem uzavřen", "_after_close_rent_car"},
    {"Pronájem stornován", "_after_delete_rent_car"},
    {},
    {"Obnovit frontu", "_refresh"},
};

/// "ZUR": the entry procedures that the host's screens open.
const std::vector<MenuEntry> procedure_entries{
    {"Vozidlo v ZUR", "vytvor_frm_cdbcar"},
    {"Konzole WS ZUR", "vytvor_frm_zur"},
    {"Zákazník v ZUR", "vytvor_frm_cdbcust"},
    {"Výběr konfigurace", "vytvor_frm_cdbgetconfig"},
    {"Převzetí zákazníka ze ZUR", "vytvor_frm_zur_get_z_id", true},
    {"Fleetová smlouva", "_get_fleet_smlouva"},
    {},
    {"Detail vozidla", "get_car_det"},
    {"Vyhledání vozidla", "get_car_set"},
    {"Vozidla na cestě", "get_cars_on_road"},
    {"Cenový detail vozidla", "get_car_price_detail"},
    {"Servisní pakety", "get_car_service_packet_set"},
    {"Detail konfigurace", "get_config_or_commission_detail"},
    {"Popis vozidla", "get_car_description_set"},
    {"Servisní smlouvy vozidla", "get_car_orde_info_set"},
    {"Zavřít výsledky dotazů", "close_usedcursor"},
};

/// A query method of the host panel, with its arguments as texts; the panel's result pair is its outcome. Nothing
/// while the host panel is not mounted.
void add_query(Steps& steps, const QString& name, const QString& arguments, qsizetype count,
               const std::function<void(zur_info&, const QStringList&)>& run)
{
    // `count` is an upper limit: fewer arguments are accepted and the missing ones reach the query
    // as empty texts. The number is checked before the panel is looked up, so a call with too many
    // arguments fails even while no panel is mounted.
    steps.add(
        name,
        [name, count, run](Workstation& workstation, const QStringList& given) {
            if (given.size() > count)
                throw Error{errors::invalid_argument,
                            QString{"%1 takes at most %2 arguments, not %3"}.arg(name).arg(count).arg(given.size())};
            zur_info* panel = host_panel(workstation);
            if (!panel)
                return StepResult{};
            // The query leaves its outcome in the panel's own fields, so the pair is copied out at
            // once, before another query can overwrite it.
            run(*panel, given);
            return StepResult{panel->rcval, panel->rcmsg};
        },
        arguments);
}

void add_queries(Steps& steps)
{
    // `QStringList::value` gives an empty text for an index past the end, which is what makes
    // trailing arguments optional. The steps keep copies of this lambda because they outlive the
    // function.
    const auto text = [](const QStringList& given, qsizetype index) { return given.value(index).trimmed(); };
    add_query(steps, "get_car_det", "VIN", 1,
              [text](zur_info& panel, const QStringList& given) { panel.get_car_det(text(given, 0)); });
    add_query(steps, "get_car_set", "VIN", 1,
              [text](zur_info& panel, const QStringList& given) { panel.get_car_set(text(given, 0)); });
    add_query(steps, "get_cars_on_road", {}, 0, [](zur_info& panel, const QStringList&) { panel.get_cars_on_road(); });
    add_query(steps, "get_car_price_detail", "VIN", 1,
              [text](zur_info& panel, const QStringList& given) { panel.get_car_price_detail(text(given, 0)); });
    add_query(steps, "get_car_service_packet_set",
              "VIN,ModelKey,Fuel,EngineCode,ProdYearFrom,ProdYearTo,ModelYearFrom,ModelYearTo,KDNR,Category", 10,
              [text](zur_info& panel, const QStringList& given) {
                  // Arguments go in by position, in the order of the help text above. For example
                  // "V1,,,,2019" puts V1 at index 0 as the VIN and 2019 at index 4 as
                  // `ProdYearFrom`; the rest stay empty.
                  panel.get_car_service_packet_set(
                      PacketCriteria{text(given, 0), text(given, 1), text(given, 2), text(given, 3), text(given, 4),
                                     text(given, 5), text(given, 6), text(given, 7), text(given, 8), text(given, 9)});
              });
    add_query(
        steps, "get_config_or_commission_detail", "IDConfiguration", 1,
        [text](zur_info& panel, const QStringList& given) { panel.get_config_or_commission_detail(text(given, 0)); });
    add_query(steps, "get_car_description_set", "IDConfiguration", 1,
              [text](zur_info& panel, const QStringList& given) { panel.get_car_description_set(text(given, 0)); });
    add_query(steps, "get_car_orde_info_set", "VIN", 1,
              [text](zur_info& panel, const QStringList& given) { panel.get_car_orde_info_set(text(given, 0)); });
    add_query(steps, "close_usedcursor", {}, 0, [](zur_info& panel, const QStringList&) { panel.close_usedcursor(); });
}

/// What the host read after a call, as the status bar tells it.
QString told(const Value& value)
{
    // Tested first because a hook leaves no value at all, and the user should still see that the
    // call was made.
    if (value.is_nothing())
        return "provedeno";
    if (value.is_logical())
        return value.logical() ? ".T." : ".F.";
    return value.trimmed();
}

/// A value as a call by name writes a text: in double quotes, unless it has them already.
QString as_text(const QString& value)
{
    // The length test matters for a lone quote, which both starts and ends with one: it is wrapped
    // like other text instead of being taken for a quoted one. Thus 12 becomes "12", and "12"
    // stays as it is.
    return value.size() >= 2 && value.startsWith('"') && value.endsWith('"') ? value : '"' + value + '"';
}

void add_menu(MainScreen& screen, Workstation& workstation, const Component& component, const AskArguments& ask,
              const QString& title, const std::vector<MenuEntry>& entries)
{
    QMenu* menu = screen.menuBar()->addMenu(title);
    // A menu is a window of its own, which takes no font from the screen by itself.
    menu->setFont(screen.font());
    for (const MenuEntry& entry : entries) {
        if (entry.call.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        // The pointer is kept by the click handler below. It stays good while the component lives,
        // because `std::map` does not move its entries when others are added.
        const Step* step = component.steps.find(entry.call);
        if (!step)
            continue;
        QAction* action = menu->addAction(entry.caption + " (" + entry.call + ')');
        action->setData(entry.call);
        // Naming the screen as context ends the connection with the screen. `entry` and `ask` are
        // copied, so the handler does not depend on the references passed in here.
        QObject::connect(action, &QAction::triggered, &screen, [&screen, &workstation, &component, ask, entry, step] {
            const QString arguments = component.steps.arguments(entry.call);
            QStringList given;
            if (!arguments.isEmpty()) {
                // The question is put just for steps that declare arguments. Withdrawing leaves
                // before the call is made, whereas a blank answer makes the call with no
                // arguments.
                const std::optional<QString> written = ask(entry.caption, arguments, screen.chosen_key());
                if (!written)
                    return;
                // Splitting a blank text would give one empty argument instead of none, hence the
                // test. For a `text` entry a comma is part of the text: "Novák, Jan" stays one
                // quoted argument, while elsewhere "A,B" becomes two.
                if (!written->trimmed().isEmpty())
                    given = entry.text ? QStringList{as_text(written->trimmed())} : written->split(',');
            }
            // The status bar is written inside the attempt, so a step that throws leaves no
            // message of success there.
            workstation.desktop.attempt([&] {
                const StepResult result = (*step)(workstation, given);
                screen.statusBar()->showMessage(entry.call + ": " + told(result.rcval));
            });
        });
    }
}

} // namespace

void Steps::add(const QString& name, Step step, const QString& arguments)
{
    // The upper-case key makes names match in any case, while the entry keeps the spelling it was
    // added with. Adding a name again replaces its step and its argument text together.
    steps_[upper(name)] = {name, std::move(step), arguments};
}

const Step* Steps::find(const QString& name) const
{
    const auto found = steps_.find(upper(name));
    // Points into the map, so the caller must not keep it longer than this `Steps` object.
    return found == steps_.end() ? nullptr : &found->second.step;
}

QStringList Steps::names() const
{
    QStringList names;
    // The order is that of the upper-case keys, not that of adding.
    for (const auto& [key, entry] : steps_)
        names << entry.name;
    return names;
}

QString Steps::arguments(const QString& name) const
{
    const auto found = steps_.find(upper(name));
    return found == steps_.end() ? QString{} : found->second.arguments;
}

Component component()
{
    Component zur{.start =
                      [](Workstation& workstation) {
                          start(workstation);
                          start_fleet(workstation);
                      },
                  .steps = {}};
    // `run` is copied into the step, which therefore does not rely on the list of host calls
    // afterwards.
    for (const HostCall& call : host_calls())
        zur.steps.add(
            call.name,
            [run = call.run](Workstation& workstation, const QStringList& arguments) {
                // What the host reads after an entry procedure is its result; a hook leaves none.
                return StepResult{run(workstation, arguments), {}};
            },
            call.arguments);
    // Comes after the loop, so a panel query takes the place of a host call with the same name.
    add_queries(zur.steps);
    return zur;
}

void join_menus(MainScreen& screen, Workstation& workstation, const Component& component, const AskArguments& ask)
{
    add_menu(screen, workstation, component, ask, "&Události", event_entries);
    add_menu(screen, workstation, component, ask, "&ZUR", procedure_entries);

    // The screen is the parent and deletes the timer with itself.
    auto* ticks = new QTimer{&screen};
    ticks->setObjectName("_refresh");
    ticks->setInterval(refresh_interval);
    QObject::connect(ticks, &QTimer::timeout, &screen, [&workstation, &component, ticks] {
        // Errors are caught here because Qt does not support exceptions that leave a slot.
        const std::optional<Error> error = guarded([&] {
            // If this refresh throws, the fleet panel's refresh is skipped in the same tick, and
            // the timer is then stopped for both.
            if (const Step* refresh = component.steps.find("_refresh"))
                (*refresh)(workstation, {});
            if (cdbfleet_info* fleet = fleet_panel(workstation))
                fleet->_refresh();
        });
        if (error) {
            // Told once: a failing tick would otherwise raise a box every few seconds.
            ticks->stop();
            // Shown after the timer has stopped, since a box that runs its own event loop would
            // let further ticks in.
            workstation.desktop.message("_refresh: " + error->message, Icon::stop, "Dunel");
        }
    });
    // The first tick comes one full interval from now, not at once.
    ticks->start();
}

} // namespace zur::standin
