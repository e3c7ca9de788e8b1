#include "standin/host/quiet_platform.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace zur::standin {
namespace {

/// What the offscreen platform says of a window that is raised, of one that grows to fit its contents, and of the
/// simulated user's pointer and focus.
constexpr std::array on_purpose{
    "This plugin does not support raise()",
    "This plugin does not support lower()",
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support grabbing the keyboard",
    "This plugin does not support grabbing the mouse",
    "This plugin does not support QCursor::setPos(); emulating movement within the application.",
};

/// The handler that was in force before, which gets every other message.
QtMessageHandler& passed_on()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        for (const char* text : on_purpose)
            if (message == QLatin1String{text})
                return;
    passed_on()(type, context, message);
}

/// The folder that Qt itself would take, /tmp/runtime-USER, made or kept private to the user. False when it cannot
/// be, for Qt to say why.
bool make_runtime_folder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & 0777) == 0700 || ::chmod(path.constData(), 0700) == 0;
}

} // namespace

void quiet_platform()
{
    if (!passed_on())
        passed_on() = qInstallMessageHandler(handle);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString user = qEnvironmentVariable("USER", QString::number(::geteuid()));
        const QString folder = QDir::tempPath() + "/runtime-" + user;
        if (make_runtime_folder(folder))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
}

} // namespace zur::standin
