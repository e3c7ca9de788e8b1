// zur-dev: the developers' launchers, run in order in one process on an installation of the stand-in host.

#include "devtools/developer_run.h"
#include "platform/core/error.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace zur;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int status = 1;
    const auto error = guarded([&] {
        const DeveloperRequest request = DeveloperRequest::parse(arguments);
        if (request.help) {
            std::cout << developer_usage().toStdString();
            status = 0;
            return;
        }
        const standin::Component launchers = launcher_component();
        standin::check(request.call, launchers);
        if (request.unattended && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const QApplication application{argc, argv};
        standin::call(request.call, launchers, std::cout);
        status = 0;
    });
    if (error)
        std::cerr << "zur-dev: " << error->what() << std::endl;
    return status;
}
