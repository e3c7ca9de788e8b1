// zur-dev: the developers' launchers, run in order in one process on an installation of the stand-in host.

#include "devtools/developer_run.h"
#include "devtools/launchers.h"
#include "platform/core/error.h"
#include "standin/host/quiet_platform.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace zur;
    // Copied before the QApplication is constructed, because Qt takes the options it knows out of
    // argc and argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Failure is the starting value: an `Error` caught by `guarded` leaves it at 1, and only help
    // or a run with nothing unserved sets 0.
    int status = 1;
    const auto error = guarded([&] {
        const DeveloperRequest request = DeveloperRequest::parse(arguments);
        if (request.help) {
            std::cout << developer_usage().toStdString();
            status = 0;
            return;
        }
        const auto run = std::make_shared<LauncherRun>();
        const standin::Component launchers = launcher_component(run);
        standin::check(request.call, launchers);
        // Qt reads this variable when the QApplication is constructed, so it has to be set before
        // that. A value already in the environment wins.
        if (request.unattended && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        standin::quiet_platform();
        const QApplication application{argc, argv};
        standin::call(request.call, launchers, std::cout);
        for (const QString& unserved : run->unserved)
            std::cerr << "zur-dev: " << unserved.toStdString() << std::endl;
        status = run->unserved.isEmpty() ? 0 : 1;
    });
    if (error)
        std::cerr << "zur-dev: " << error->what() << std::endl;
    return status;
}
