#pragma once

// The developers' launchers: each stands in for the host at one entry point of the component, and opens one window,
// mounts one panel or calls one hook or entry procedure, as the host would there. They run one after another in one
// process, so that a panel that one mounts serves the windows of the next:
//
//     zur-dev DIR test_kontejner test_getcardetail
//
// A launcher reports no failure of its own: a window that will not open, a missing panel or a probe that fails end
// it without a word. The run notes which launchers found no panel to work with, for `zur-dev` to tell once they have
// run. The test windows that no launcher opens are opened by their class name.

#include "platform/tables/value.h"
#include "workstation/workstation.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zur {

/// What the launchers of one process share.
struct LauncherRun {
    /// Whether a launcher has started the host framework in this process. The host stands from the start; this is
    /// what a launcher that would start it first asks.
    bool framework_started = false;
    /// For each launcher that ran while the panel it works with was not mounted, and so did nothing, what it lacked.
    QStringList unserved;
};

/// The panel without which a launcher opens nothing: its window copies its connection from it, or it calls the
/// panel itself.
enum class NeededPanel {
    none,
    /// goZUR or goZURFleet.
    any,
    host,
    fleet,
};

struct Launcher {
    QString name;
    /// How its arguments are written; empty when it takes none.
    QString arguments;
    /// What it opens, for the help text.
    QString description;
    /// Gives what it returns: nothing, except for the contract list.
    std::function<Value(Workstation&, LauncherRun&, const QStringList& arguments)> run;
    NeededPanel panel = NeededPanel::none;
};

/// What a launcher that needs `panel` lacks on `workstation`, as zur-dev tells it; nothing when the panel is there.
std::optional<QString> lacking(const Workstation& workstation, NeededPanel panel);

/// The 26 launchers, `pp_import`, the data repair `reset_test_data`, the build script `@generuj`, and the test
/// windows without a launcher by their class names.
std::vector<Launcher> launchers();

} // namespace zur
