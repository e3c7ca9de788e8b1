#pragma once

// `zur-dev DIR [--unattended] [--fast] [--now 2024-07-02T08:30:15] [--shots FOLDER] NAME[=ARG,ARG]...`: runs the
// launchers in order in one process, on the installation DIR of the stand-in host, in development mode. With
// `--unattended` no display is needed and nobody is at the screen: it behaves as `dunel call` does, with the same
// options and the same lines of output.

#include "devtools/launchers.h"
#include "standin/host/call.h"
#include "standin/host/component.h"

#include <memory>

namespace zur {

/// The command line of `zur-dev`, read.
struct DeveloperRequest {
    /// Reads the arguments after the program's name. `--help` and `--unattended` are its own; the rest is read as
    /// `dunel call` reads it, and raises what that raises. With `--help` nothing else is needed.
    static DeveloperRequest parse(const QStringList& arguments);

    bool help = false;
    bool unattended = false;
    standin::CallRequest call;
};

/// The launchers as the steps of one call, which share `run`, as the launchers of one process do. The start mounts
/// nothing: that is the launchers' own work.
standin::Component launcher_component(const std::shared_ptr<LauncherRun>& run = std::make_shared<LauncherRun>());

/// What `--help` prints: the command line and every launcher.
QString developer_usage();

} // namespace zur
