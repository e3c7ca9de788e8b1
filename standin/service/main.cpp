// zur-service DIR [--received FILE]: the stand-in service for the installation in DIR. With --received, every request
// that reaches it is appended to FILE as one JSON line, {"port": "test", "operation": "GetCarDetail", "text": ...},
// whose text is the inner document of a servlet request or the body of the others; FILE outlives a restart.

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "standin/service/service.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUrl>

#include <csignal>
#include <iostream>
#include <memory>
#include <mutex>
#include <string_view>

namespace {

using namespace zur;

int port_of(const QString& settings_file, const QString& key)
{
    // The installation's paths are joined as the host writes them; this system's spelling is what the user is told.
    const QString path = native_path(settings_file);
    if (!file_exists(settings_file))
        throw Error{errors::file_not_found, "No installation: " + path + " does not exist"};
    const QSettings settings{path, QSettings::IniFormat};
    const int port = QUrl{settings.value("service/" + key).toString()}.port();
    if (port <= 0)
        throw Error{errors::invalid_argument, path + " names no port in " + key};
    return port;
}

/// Appends each request that reaches the service to a file, for whoever wants to know what arrived.
class ReceivedLog {
public:
    explicit ReceivedLog(const QString& path) : file_{path}
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
            throw Error{errors::cannot_write_file, "Cannot write " + path + ": " + file_.errorString()};
    }

    void write(const standin::Received& request)
    {
        const QJsonObject line{
            {"port", request.port == standin::Port::test ? "test" : "production"},
            {"operation", request.operation},
            {"text", request.inner.isEmpty() ? QString::fromUtf8(request.body) : request.inner},
        };
        const std::lock_guard lock{mutex_};
        file_.write(QJsonDocument{line}.toJson(QJsonDocument::Compact) + '\n');
        file_.flush();
    }

private:
    std::mutex mutex_;
    QFile file_;
};

void serve_until_signalled(const QString& folder, const QString& received_file)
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
    standin::Service service{join_path(folder, "pki"), production_port, test_port};
    std::shared_ptr<ReceivedLog> log;
    if (!received_file.isEmpty()) {
        log = std::make_shared<ReceivedLog>(received_file);
        service.set_hook([log](const standin::Received& request) -> std::optional<standin::Response> {
            log->write(request);
            return std::nullopt;
        });
    }
    std::cout << "zur-service: listening on https://localhost:" << production_port
              << " (production) and https://localhost:" << test_port << " (test)" << std::endl;

    int signal = 0;
    sigwait(&stop_signals, &signal);
}

} // namespace

int main(int argc, char* argv[])
{
    constexpr auto usage = "usage: zur-service DIR [--received FILE]\n";
    if (argc == 2 && (std::string_view{argv[1]} == "--help" || std::string_view{argv[1]} == "-h")) {
        std::cout << usage;
        return 0;
    }
    const bool received = argc == 4 && std::string_view{argv[2]} == "--received";
    if ((argc != 2 && !received) || argv[1][0] == '-') {
        std::cerr << usage;
        return 2;
    }
    const QString received_file = received ? QString::fromLocal8Bit(argv[3]) : QString{};
    const auto error = guarded([&] { serve_until_signalled(QString::fromLocal8Bit(argv[1]), received_file); });
    if (error)
        std::cerr << "zur-service: " << error->what() << '\n';
    return error ? 1 : 0;
}
