// dunel: a small Dunel with a sample dealer, for the component to run in.
//
//     dunel init DIR [--port N]
//     dunel open DIR
//     dunel call DIR [--fast] [--now 2024-07-02T08:30:15] [--shots FOLDER] STEP...

#include "platform/core/error.h"
#include "platform/ui/desktop.h"
#include "standin/host/call.h"
#include "standin/host/component.h"
#include "standin/host/dunel.h"
#include "standin/host/main_screen.h"
#include "standin/host/quiet_platform.h"
#include "standin/host/sample.h"
#include "workstation/workstation.h"

#include <QApplication>
#include <QInputDialog>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <iostream>

namespace {

using namespace zur;
using namespace zur::standin;

constexpr auto usage = R"(usage: dunel init DIR [--port N]    make a sample installation in an empty folder
       dunel open DIR                show the host's main screen, the component in its menus
       dunel call DIR [--fast] [--now 2024-07-02T08:30:15] [--shots FOLDER] STEP...
                                     perform hooks, queries and entry procedures: name or name=arg,arg;
                                     --fast: pauses and time-outs take no real time
)";

/// Whether an X server answers on the local display `number`, at its socket in /tmp/.X11-unix or at the abstract
/// address of that name, where servers listen too.
bool x_server_answers(const QString& number)
{
    const QByteArray path = "/tmp/.X11-unix/X" + number.toLatin1();
    for (const bool abstract : {false, true}) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        if (path.size() + offset >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path + offset, path.constData(), static_cast<std::size_t>(path.size()));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
        const bool connected =
            socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        if (socket >= 0)
            ::close(socket);
        if (connected)
            return true;
    }
    return false;
}

/// Why the main screen cannot be shown here, checked before the application object is made, which would abort the
/// program without a display; nothing when it can. A platform named in QT_QPA_PLATFORM, a Wayland display and a
/// display on another host are Qt's to judge.
std::optional<QString> no_display()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if ((!platform.isEmpty() && !platform.startsWith("xcb")) || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QString{"DISPLAY is not set"};
    // [host]:number[.screen]
    const qsizetype colon = display.lastIndexOf(':');
    const QString host = display.left(colon);
    const QString number = display.sliced(colon + 1).section('.', 0, 0);
    if (colon < 0 || (!host.isEmpty() && host != "unix") || number.isEmpty())
        return std::nullopt;
    if (!x_server_answers(number))
        return "no X server answers at DISPLAY " + display;
    return std::nullopt;
}

/// Thrown for a command line that means nothing, which earns the usage.
struct Misuse {};

int init(const QStringList& arguments)
{
    QString folder;
    int port = sample::default_port;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--port" && i + 1 < arguments.size()) {
            bool is_number = false;
            port = arguments[++i].toInt(&is_number);
            if (!is_number)
                throw Error{errors::invalid_argument, "--port wants a number, not " + arguments[i]};
        } else if (folder.isEmpty() && !arguments[i].startsWith("--")) {
            folder = arguments[i];
        } else {
            throw Misuse{};
        }
    }
    if (folder.isEmpty())
        throw Misuse{};
    const Installation installation = Installation::create(folder, port);
    std::cout << "dunel: made a sample installation in " << installation.folder().toStdString()
              << " for https://localhost:" << port << " and :" << port + 1 << std::endl;
    return 0;
}

int open(int argc, char* argv[], const QStringList& arguments)
{
    if (arguments.size() != 1 || arguments[0].startsWith("--"))
        throw Misuse{};
    const Installation installation{arguments[0]};
    installation.check();
    if (const std::optional<QString> why = no_display())
        throw Error{errors::unexpected, "open shows the main screen, which needs a display, and " + *why +
                                            "; without one, dunel call DIR --fast STEP... performs steps and ./run "
                                            "plays a dealer's day"};
    quiet_platform();
    const QApplication application{argc, argv};
    SystemClock clock;
    Desktop desktop{clock};
    Dunel dunel{installation, desktop};
    Workstation workstation{dunel, Settings::load(installation.settings_file()), clock, desktop};
    const Component zur = component();
    // The main screen is up and laid out before the component starts, so that its panels find the host's container.
    dunel.screen().show();
    zur.start(workstation);
    // The host's customer card calls the component's hook object once it has saved a customer; the object reads the
    // card's customer from the system object.
    dunel.system_object().card_saved = [&](qint64) {
        if (const Step* hook = zur.steps.find("zur._after_edit_custcard"))
            desktop.attempt([&] { (*hook)(workstation, {}); });
    };
    // The host's car card calls the component's car hook once it has saved a car.
    dunel.car_saved = [&](qint64 V_ID) {
        if (const Step* hook = zur.steps.find("_after_edit_car"))
            desktop.attempt([&] { (*hook)(workstation, {QString::number(V_ID)}); });
    };
    join_menus(dunel.screen(), workstation, zur,
               [&dunel](const QString& caption, const QString& arguments, const QString& suggested) {
                   QInputDialog dialog{&dunel.screen()};
                   dialog.setFont(dunel.screen().font());
                   dialog.setWindowTitle(caption);
                   dialog.setLabelText(arguments);
                   dialog.setTextValue(suggested);
                   return dialog.exec() == QDialog::Accepted ? std::optional{dialog.textValue()} : std::nullopt;
               });
    return QApplication::exec();
}

int call(int argc, char* argv[], const QStringList& arguments)
{
    const CallRequest request = CallRequest::parse(arguments);
    const Component zur = component();
    check(request, zur);
    // No display is needed: the windows are there all the same.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quiet_platform();
    const QApplication application{argc, argv};
    call(request, zur, std::cout);
    return 0;
}

int run(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString{};
    if (command == "init")
        return init(arguments);
    if (command == "open")
        return open(argc, argv, arguments);
    if (command == "call")
        return call(argc, argv, arguments);
    if ((command == "--help" || command == "-h" || command == "help") && arguments.isEmpty()) {
        std::cout << usage;
        return 0;
    }
    throw Misuse{};
}

} // namespace

int main(int argc, char* argv[])
{
    int status = 1;
    try {
        const auto error = guarded([&] { status = run(argc, argv); });
        if (error)
            std::cerr << "dunel: " << error->what() << std::endl;
    } catch (const Misuse&) {
        std::cerr << usage;
        status = 2;
    }
    return status;
}
