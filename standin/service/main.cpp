// zur-service DIR: the stand-in service for the installation in DIR.

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "standin/service/service.h"

#include <QSettings>
#include <QUrl>

#include <csignal>
#include <iostream>

namespace {

using namespace zur;

int port_of(const QString& settings_file, const QString& key)
{
    if (!file_exists(settings_file))
        throw Error{errors::file_not_found, "No installation: " + settings_file + " does not exist"};
    const QSettings settings{native_path(settings_file), QSettings::IniFormat};
    const int port = QUrl{settings.value("service/" + key).toString()}.port();
    if (port <= 0)
        throw Error{errors::invalid_argument, settings_file + " names no port in " + key};
    return port;
}

void serve_until_signalled(const QString& folder)
{
    // Blocked before the service starts, so that its threads leave these signals to this one.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    const QString settings_file = join_path(folder, "zur.ini");
    const int production_port = port_of(settings_file, "prod_origin");
    const int test_port = port_of(settings_file, "test_origin");
    const standin::Service service{join_path(folder, "pki"), production_port, test_port};
    std::cout << "zur-service: listening on https://localhost:" << production_port
              << " (production) and https://localhost:" << test_port << " (test)" << std::endl;

    int signal = 0;
    sigwait(&stop_signals, &signal);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: zur-service DIR\n";
        return 2;
    }
    const auto error = guarded([&] { serve_until_signalled(QString::fromLocal8Bit(argv[1])); });
    if (error)
        std::cerr << "zur-service: " << error->what() << '\n';
    return error ? 1 : 0;
}
