/*
 * Holds the table of launchers that developers run by name, and the helpers from which its rows
 * are built. Most rows come from `window`, which notes the framework start, makes the window under
 * guard, prepares it and shows it until it is closed. Others mount a panel, call a hook or entry
 * procedure, or run a tool. Panels stay on the workstation, so a launcher that needs one has to
 * run after the launcher that mounts it; `lacking` tells which is missing.
 */
#include "devtools/launchers.h"

#include "console/code_book_window.h"
#include "console/packet_catalogue_window.h"
#include "console/version_window.h"
#include "customer/card_view.h"
#include "customer/import_window.h"
#include "customer/search_window.h"
#include "customer/sync_window.h"
#include "devtools/code_lists.h"
#include "devtools/release.h"
#include "devtools/test_data.h"
#include "devtools/windows/car_windows.h"
#include "devtools/windows/configuration_windows.h"
#include "devtools/windows/customer_layout.h"
#include "devtools/windows/list_windows.h"
#include "entry/zur.h"
#include "fleet/contract_list_window.h"
#include "fleet/fleet_panel.h"
#include "panel/certificate_chooser.h"
#include "platform/core/error.h"
#include "platform/tables/workspace.h"
#include "queries/call_ws.h"
#include "queries/viewers/configuration_detail_window.h"
#include "queries/viewers/configuration_search.h"

namespace zur {
namespace {

using Run = std::function<Value(Workstation&, LauncherRun&, const QStringList&)>;

/// The framework start of most launchers. The host framework stands before the first launcher, so it only notes that
/// a launcher has started it.
void start_framework(LauncherRun& run)
{
    // The launcher that asks for this flag is `test_getcarsonroad2`, which mounts the fleet panel
    // only if it is still unset.
    run.framework_started = true;
}

/// Makes a window, guarded: any error while making it leaves no window, and says nothing.
template <typename Window>
std::unique_ptr<Window> make(const std::function<std::unique_ptr<Window>()>& create)
{
    std::unique_ptr<Window> made;
    // `guarded` answers true when the making raised an error. A null result therefore covers a
    // failure as well as a `create` that gave nothing, and callers have to test for it.
    if (guarded([&] { made = create(); }))
        return nullptr;
    return made;
}

/// A launcher that starts the framework and shows the window that `create` makes, after `prepare`.
template <typename Window>
Run window(std::function<std::unique_ptr<Window>(Workstation&, const QStringList&)> create,
           std::function<void(Window&, const QStringList&)> prepare = {})
{
    // The launcher owns both functions, since it is kept in the table and run long after this call
    // has returned. `create` is called afresh at each run, so a launcher named twice makes two
    // windows.
    return [create = std::move(create), prepare = std::move(prepare)](Workstation& workstation, LauncherRun& run,
                                                                      const QStringList& arguments) {
        start_framework(run);
        // Only the making is guarded. An error raised by `prepare` or while the window is shown
        // goes on to the caller.
        const auto shown = make<Window>([&] { return create(workstation, arguments); });
        if (shown) {
            // Most windows give no `prepare`, and calling an empty `std::function` would throw. It
            // has to come before the showing, which holds control until the window is closed.
            if (prepare)
                prepare(*shown, arguments);
            shown->show_modal();
        }
        return Value{};
    };
}

/// A window of the component that needs only the workstation.
template <typename Window>
Run plain_window()
{
    // The launcher's arguments are dropped here, so a window that needs one has to go through
    // `window` itself, as the contract detail does.
    return window<Window>([](Workstation& workstation, const QStringList&) { return Window::create(workstation); });
}

/// A launcher whose class the libraries lack: it starts the framework, and nothing opens.
Value nothing_opens(Workstation&, LauncherRun& run, const QStringList&)
{
    // The start is still noted, so this launcher counts as one that has started the framework for
    // those after it.
    start_framework(run);
    return {};
}

/// Shows a result table of that name when one is open in the host's workspace, also one an earlier run left.
void browse_if_open(Workstation& workstation, const QString& alias)
{
    // The query before this may have failed quietly and left no table, so the alias is looked for
    // first.
    if (workstation.workspace().is_open(alias))
        browse(workstation, workstation.workspace(), alias);
}

CarLocation car_location(const LocationParameters& moved)
{
    // Filled by position, so the order here has to follow the members of `CarLocation`. The
    // `Stamp` of the moved car is not handed on.
    return {moved.v_id, moved.VIN, moved.CarId, moved.BIDNew, moved.CountryNew, moved.OrgIdNew, moved.ActionId};
}

/// The host panel's location hook, as a window hands it a moved car; nothing without the panel.
LocationHook host_location_hook(Workstation& workstation)
{
    // The hook holds the workstation by reference, so the workstation has to outlive the window
    // that keeps the hook. The panel is looked up at each call and not when the hook is made, so a
    // change of panel in between is respected.
    return [&workstation](const LocationParameters& moved) {
        if (zur_info* panel = host_panel(workstation))
            panel->_after_change_location(car_location(moved));
    };
}

/// The host's way with an entry procedure that leaves its window in a variable: the probe first, guarded, then the
/// call with the variable; when it holds a window, what the host reads of it in a message.
template <typename Window>
Value host_style(Workstation& workstation, bool (*procedure)(Workstation&, HostVariable<Window>&), Value value,
                 const std::function<QString(const Window&)> read)
{
    // The probe has a variable of its own, so that nothing it leaves there reaches the real call.
    HostVariable<Window> probe{"TEST", nullptr};
    // Only an error stops the launcher here. The truth value that the procedure returns is not
    // looked at, either here or in the real call.
    if (guarded([&] { procedure(workstation, probe); }))
        return {};
    HostVariable<Window> variable{std::move(value), nullptr};
    // Not guarded, unlike the probe: an error in the real call goes on to the caller.
    procedure(workstation, variable);
    // The window in the variable, and not the procedure's answer, decides whether there is a
    // result to read.
    if (variable.window)
        workstation.desktop.message(read(*variable.window), Icon::information, "ZUR", 3s);
    return {};
}

std::vector<Launcher> table()
{
    // Each row gives the name, the form of the arguments, the help text, the function and the
    // needed panel, in the order of the members of `Launcher`. A row that leaves out the panel
    // gets `NeededPanel::none`, and then nothing is reported as lacking. The names are what is
    // typed on the command line; one of them contains spaces and has to be quoted in a shell.
    return {
        {"test_kontejner",
         {},
         "the host panel goZUR, as the host mounts it",
         [](Workstation& workstation, LauncherRun& run, const QStringList&) {
             start_framework(run);
             // Called without a guard, so an error in mounting the panel ends the launcher and
             // reaches the caller.
             start(workstation);
             return Value{};
         }},
        {"test_certifikat",
         {},
         "\"Certifikát\", the certificate chooser",
         window<frm_set_certifikat>([](Workstation& workstation, const QStringList&) {
             return std::make_unique<frm_set_certifikat>(workstation);
         })},
        {"test_updatecarlocation",
         {},
         "the host panel's _after_change_location for the sample car",
         [](Workstation& workstation, LauncherRun&, const QStringList&) {
             // Calls the panel directly, with no window between. The values pass through
             // `car_location`, as those of a real window do in `host_location_hook`, so both ways
             // give the panel the same form. Without the panel nothing happens here.
             if (zur_info* panel = host_panel(workstation))
                 panel->_after_change_location(car_location({.VIN = workstation.settings.sample_vin,
                                                             .CarId = workstation.settings.sample_car_id,
                                                             .BIDNew = "260",
                                                             .CountryNew = "CZE",
                                                             .OrgIdNew = {},
                                                             .ActionId = "0",
                                                             .Stamp = workstation.clock.now().date(),
                                                             .v_id = 0}));
             return Value{};
         },
         NeededPanel::host},
        {"test_getconfig",
         {},
         "the entry procedure vytvor_frm_cdbgetconfig, as the host calls it",
         [](Workstation& workstation, LauncherRun&, const QStringList&) {
             // The empty value means that the variable holds nothing when the host makes the real
             // call.
             return host_style<frm_getconfigorcommissionset>(
                 workstation, &vytvor_frm_cdbgetconfig, Value{},
                 [](const frm_getconfigorcommissionset& shown) { return "Konfigurace " + shown.IDConfiguration; });
         },
         NeededPanel::any},
        {"test_getz_id", "ZUR customer id", "the entry procedure vytvor_frm_zur_get_z_id, as the host calls it",
         [](Workstation& workstation, LauncherRun&, const QStringList& arguments) {
             // The id is handed over as text, as it was typed; without an argument the variable
             // starts out empty.
             return host_style<_insert_customer_from_zur>(
                 workstation, &vytvor_frm_zur_get_z_id, arguments.isEmpty() ? Value{} : Value{arguments[0]},
                 [](const _insert_customer_from_zur& shown) { return "ID Zákazníka " + QString::number(shown.Z_ID); });
         }},
        {"test_getcustset",
         {},
         "\"GetCustomerSet\", the ZUR customer search without take-over",
         window<frm_free_getcustomerset>([](Workstation& workstation, const QStringList&) {
             return frm_free_getcustomerset::create(workstation, {}, false);
         }),
         NeededPanel::any},
        {"_insertupdatecustomer",
         {},
         "the customer synchronisation for a customer of the host's picker, view only",
         [](Workstation& workstation, LauncherRun& run, const QStringList&) {
             start_framework(run);
             // Made with `make` and not through `window`, because this launcher starts the work
             // with `DO` instead of calling `show_modal` itself.
             const auto shown = make<_insertupdatecustomer>([&] { return _insertupdatecustomer::create(workstation); });
             if (shown) {
                 // Both switches have to be set before `DO`, which starts the work. The empty
                 // value stands for a customer not yet chosen.
                 shown->Automat = true;
                 shown->View_Only = true;
                 shown->DO(Value{});
             }
             return Value{};
         },
         NeededPanel::any},
        {"_infozakaznikdunel",
         {},
         "\"Info zákazníka Dunel\" for a customer of the host's picker",
         window<_infozakaznikadunel>([](Workstation& workstation, const QStringList&) {
             return _infozakaznikadunel::create(workstation, Value{}, Value{});
         }),
         NeededPanel::any},
        {"test_insert customer from zur", "ZUR customer id", "the customer import for that ZUR customer, view only",
         [](Workstation& workstation, LauncherRun& run, const QStringList& arguments) {
             start_framework(run);
             // Built by its constructor and not by a `create`; the row names no needed panel.
             const auto shown = make<_insert_customer_from_zur>(
                 [&] { return std::make_unique<_insert_customer_from_zur>(workstation); });
             if (shown) {
                 // Set before `DO`, as for the synchronisation above. The id goes in as text, and
                 // a missing argument as an empty value.
                 shown->Automat = true;
                 shown->View_Only = true;
                 shown->DO(arguments.isEmpty() ? Value{} : Value{arguments[0]});
             }
             return Value{};
         }},
        {"test_getconfigorcommissionset",
         {},
         "\"GetConfigOrCommisionSet\", the component's configuration search",
         plain_window<frm_getconfigorcommissionset>(),
         NeededPanel::any},
        {"test_getconfigorcommissiondetail",
         {},
         "\"GetConfigOrCommisionDetail\"",
         plain_window<frm_test_getconfigorcommissiondetail>(),
         NeededPanel::any},
        {"test_getcarsonroad2",
         {},
         "GetCarsOnRoad2 of the query object, its x_GetCarsOnRoad in a browse window",
         [](Workstation& workstation, LauncherRun& run, const QStringList&) {
             // Mounts the fleet panel only when no launcher before it has noted a framework start.
             // Run alone, it mounts the panel itself; after `test_kontejner` it does not, and the
             // query has to do with the panels that are there. That is also why the row names no
             // needed panel.
             if (!run.framework_started) {
                 start_framework(run);
                 start_fleet(workstation);
             }
             if (const auto query = make<call_ws>([&] { return call_ws::create(workstation); })) {
                 // Set before the query runs, so that the result table stays open for the browse
                 // window below. The query object itself is gone by then, since it lives only in
                 // this block.
                 query->Close_Cursor = false;
                 query->get_cars_on_road2();
             }
             // Outside the block above, so it is reached even when the query object could not be
             // made.
             browse_if_open(workstation, "x_GetCarsOnRoad");
             return Value{};
         }},
        {"test_kontejner_fleet",
         {},
         "the fleet panel goZURFleet, as the host mounts it",
         [](Workstation& workstation, LauncherRun& run, const QStringList&) {
             start_framework(run);
             start_fleet(workstation);
             return Value{};
         }},
        {"test_getorfferstaus",
         {},
         "the fleet panel's get_offer_state for the sample offer, in a browse window",
         [](Workstation& workstation, LauncherRun& run, const QStringList&) {
             start_framework(run);
             // The cast gives null when no fleet panel is mounted and also when the mounted one is
             // of another class; both end the launcher quietly. The browse stands inside the
             // condition, so without the panel no older table is shown.
             if (auto* const panel = dynamic_cast<cdbfleet_info*>(workstation.goZURFleet)) {
                 panel->get_offer_state(workstation.settings.sample_offer_number);
                 browse_if_open(workstation, "x_GetOfferState");
             }
             return Value{};
         },
         NeededPanel::fleet},
        {"test_getfleetseznam",
         {},
         "the fleet contract list; returns the chosen contract's id, or .F.",
         [](Workstation& workstation, LauncherRun& run, const QStringList&) {
             start_framework(run);
             // Declared outside the block because the window is destroyed at its end, while the
             // choice is still needed for the return value.
             std::optional<FleetContract> chosen;
             if (const auto shown =
                     make<frm_test_getfleetseznam>([&] { return frm_test_getfleetseznam::create(workstation); })) {
                 // Returns once the window is closed; only then does `oSmlouva` hold the final
                 // choice.
                 shown->show_modal();
                 chosen = shown->oSmlouva;
             }
             // False stands for a window that could not be made as well as for one closed without
             // a choice.
             return chosen ? Value{chosen->gfcdd["ContractId"].integer()} : Value{false};
         },
         NeededPanel::fleet},
        {"test_getfleetdetail", "contract id", "\"Fleetová smlouva\" for that contract",
         window<frm_test_getfleetdetail>(
             [](Workstation& workstation, const QStringList&) { return frm_test_getfleetdetail::create(workstation); },
             [](frm_test_getfleetdetail& shown, const QStringList& arguments) {
                 // `value(0)` gives an empty text when there is no argument, and an empty or
                 // unreadable number becomes 0. So `DO` is called in any case, with 0 when no
                 // usable id was given.
                 shown.DO(arguments.value(0).trimmed().toLongLong());
             }),
         NeededPanel::fleet},
        {"test_getcodebook", {}, "\"GetCodeBook\"", plain_window<frm_free_getcodebook>(), NeededPanel::any},
        {"test_getversioninfo", {}, "\"GetVersionInfo\"", plain_window<frm_test_getversioninfo>(), NeededPanel::any},
        {"test_getcarservicepacketcatalogversionsset",
         {},
         "the update of the local packet catalogue",
         plain_window<frm_free_getcarservicepacketcatalogversionsset>(),
         NeededPanel::host},
        {"test_getdealers", {}, "nothing: the libraries have no frm_test_getDealers", nothing_opens},
        {"test_getcarsonroad",
         {},
         "\"GetCarsOnRoad\"",
         window<frm_test_getcarsonroad>([](Workstation& workstation, const QStringList&) {
             // The window opens with either panel, but the hook reaches only the host panel: with
             // just the fleet panel mounted, a moved car is passed to nobody.
             return frm_test_getcarsonroad::create(workstation, host_location_hook(workstation));
         }),
         NeededPanel::any},
        {"test_getcarpricedetail",
         {},
         "\"GetCarPriceDetail\"",
         plain_window<frm_test_getcarpricedetail>(),
         NeededPanel::any},
        {"test_getcardetail", {}, "\"GetCarDetail\"", plain_window<frm_test_getcardetail>(), NeededPanel::any},
        {"test_getcarservicepacketset",
         {},
         "\"GetCarServicePacketSet\"",
         plain_window<frm_test_getcarservicepacketset>(),
         NeededPanel::any},
        {"test_getcarpacketall", {}, "nothing: the libraries have no frm_test_GetCarPacketAll", nothing_opens},
        {"_get_car_on_road", {}, "nothing: it names no class", nothing_opens},
        {"pp_import", "folder", "the service-packet code lists into c_PP_servisnr and c_PP_nr",
         [](Workstation& workstation, LauncherRun&, const QStringList& arguments) {
             // A folder on the command line takes precedence over the one in the settings. Errors
             // of the import are not guarded, so an unreadable file is reported to the caller.
             pp_import(workstation.workspace(),
                       arguments.isEmpty() ? workstation.settings.packet_codelist_folder : arguments[0]);
             return Value{};
         }},

        // The tools that developers run by hand.

        {"reset_test_data",
         {},
         "the repair of the test installation under test_data_root",
         [](Workstation& workstation, LauncherRun&, const QStringList&) {
             // The result of the repair becomes the launcher's own return value.
             return Value{reset_test_data(workstation)};
         }},
        {"@generuj",
         {},
         "the build script: description, build log, a clean build, ZUR.exe and its release",
         [](Workstation& workstation, LauncherRun&, const QStringList&) {
             // The build script answers with a number, of which only 0 counts as success and gives
             // true.
             return Value{generuj(release_job(workstation.settings, workstation.desktop), workstation.desktop,
                                  workstation.clock.now()) == 0};
         }},

        // The test windows that no launcher opens.

        {"frm_test_getcarset", {}, "\"GetCarSet\"", plain_window<frm_test_getcarset>(), NeededPanel::any},
        {"frm_test_getconfigorcommissionset",
         {},
         "the test library's configuration search",
         plain_window<frm_test_getconfigorcommissionset>(),
         NeededPanel::any},
        {"mek_test.frm_getconfigorcommissionset",
         {},
         "the test library's copy of the configuration search",
         plain_window<mek_test::frm_getconfigorcommissionset>(),
         NeededPanel::host},
        {"frm_test_getcarservicepacketcatalogversionsset",
         {},
         "the packet catalogue versions, without the update",
         plain_window<frm_test_getcarservicepacketcatalogversionsset>(),
         NeededPanel::any},
        {"_insert_customer_from_cdbx",
         {},
         "the customer window's layout copy, whose only live button is \"Konec\"",
         [](Workstation& workstation, LauncherRun& run, const QStringList&) {
             start_framework(run);
             // The object lives in this function, and the form shown is a member of it, so it has
             // to stay until `show_modal` returns. There is no guard here: an error while making
             // it goes on to the caller.
             _insert_customer_from_cdbx copy{workstation};
             copy.Form1.show_modal();
             return Value{};
         }},
    };
}

} // namespace

std::optional<QString> lacking(const Workstation& workstation, NeededPanel panel)
{
    // Each text completes the sentence "it needs ..." that `launcher_component` puts together, and
    // names the launcher to run first. The answer holds for the moment of asking, so it has to be
    // asked before the launcher runs.
    switch (panel) {
    case NeededPanel::none:
        break;
    case NeededPanel::any:
        // Either panel will do here, so the text names both and the launcher that mounts each.
        if (!workstation.panel())
            return "a mounted panel (goZUR or goZURFleet); run test_kontejner or test_kontejner_fleet before it";
        break;
    case NeededPanel::host:
        if (!workstation.goZUR)
            return "the host panel goZUR; run test_kontejner before it";
        break;
    case NeededPanel::fleet:
        if (!workstation.goZURFleet)
            return "the fleet panel goZURFleet; run test_kontejner_fleet before it";
        break;
    }
    return std::nullopt;
}

std::vector<Launcher> launchers()
{
    // The table is built anew at each call, so the caller owns its copy, functions included.
    return table();
}

} // namespace zur
