#include "devtools/developer_run.h"

#include "devtools/launchers.h"

#include <memory>

namespace zur {

DeveloperRequest DeveloperRequest::parse(const QStringList& arguments)
{
    DeveloperRequest request;
    QStringList rest;
    for (const QString& argument : arguments) {
        if (argument == "--help")
            request.help = true;
        else if (argument == "--unattended")
            request.unattended = true;
        else
            rest << argument;
    }
    // Returns before the rest is parsed, so that `--help` works on a command line that is
    // otherwise incomplete.
    if (request.help)
        return request;
    request.call = standin::CallRequest::parse(rest);
    // Set after the parsing, whose result replaces the whole of `call`.
    request.call.development = true;
    request.call.attended = !request.unattended;
    return request;
}

standin::Component launcher_component(const std::shared_ptr<LauncherRun>& run)
{
    standin::Component component{.start = [](Workstation&) {}, .steps = {}};
    // The step holds its own copy of the launcher, since the list it comes from is gone after the
    // loop, and a share in `run`. A missing panel is noted, but the launcher runs all the same.
    for (const Launcher& launcher : launchers())
        component.steps.add(launcher.name, [run, launcher](Workstation& workstation, const QStringList& arguments) {
            // Asked before it runs: what the launcher lacks now is what kept it from its work.
            if (const std::optional<QString> lacked = lacking(workstation, launcher.panel))
                run->unserved << launcher.name + " opened nothing: it needs " + *lacked;
            return standin::StepResult{launcher.run(workstation, *run, arguments), {}};
        });
    return component;
}

QString developer_usage()
{
    QString text = "usage: zur-dev DIR [--unattended] [--fast] [--now 2024-07-02T08:30:15] [--shots FOLDER] "
                   "NAME[=ARG,ARG]...\n"
                   "runs the launchers in order in one process, in development mode; --unattended needs no display\n"
                   "and answers as dunel call does\n\n";
    for (const Launcher& launcher : launchers()) {
        const QString call = launcher.arguments.isEmpty() ? launcher.name : launcher.name + "=" + launcher.arguments;
        // The negative width pads on the right, so the descriptions line up: `pp_import=folder`
        // has 16 characters and gets 30 spaces.
        text += QString{"  %1  %2\n"}.arg(call, -46).arg(launcher.description);
    }
    return text;
}

} // namespace zur
