/*
 * Raises the build number, builds the component and hands the result on, after logging the
 * attempt. `generuj` drives the run through a `ReleaseJob`, whose editor and build steps are
 * passed in as functions; `release_job` fills these with the editor window and the CMake build
 * below. The version file carries the state from one run to the next: it is read near the start
 * and rewritten only after a built executable has been stored. The description passes from the
 * editor to the log through a temporary file.
 */
#include "devtools/release.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/window.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace zur {
namespace {

constexpr auto crlf = "\r\n";
constexpr auto description_file = "POPIS.TXT";

BuildVersion stored_version(const QString& project_folder)
{
    const QString path = join_path(project_folder, version_file);
    // Without a version file the count starts from 1.0.0, so the first build becomes 1.0.1.
    return file_exists(path) ? BuildVersion::parse(read_text_file(path)) : BuildVersion{};
}

/// What the developer wrote, or nothing when the editor was left without saving.
QString asked_description(const ReleaseJob& job)
{
    const QString path = join_path(job.project_folder, description_file);
    // A file left from an earlier run would pass for a saved description, since its presence after
    // the editor is the only sign of saving.
    remove_file(path);
    job.edit(path, "Zapište změny v této verzi");
    if (!file_exists(path))
        return {};
    QString description = read_text_file(path);
    remove_file(path);
    return description;
}

} // namespace

QString BuildVersion::text() const
{
    return QString{"%1.%2.%3"}.arg(major).arg(minor).arg(build);
}

BuildVersion BuildVersion::parse(const QString& text)
{
    const QStringList parts = text.trimmed().split('.');
    if (parts.size() != 3)
        return {};
    BuildVersion version;
    int* numbers[] = {&version.major, &version.minor, &version.build};
    for (int i = 0; i < 3; ++i) {
        bool read = false;
        *numbers[i] = parts[i].toInt(&read);
        // Giving up returns a fresh value, not the half-filled one: "2.5.x" gives 1.0.0, not
        // 2.5.0.
        if (!read || *numbers[i] < 0)
            return {};
    }
    return version;
}

QString build_log_name(const QString& project_file)
{
    QString name = project_file;
    name.replace('\\', '/');
    while (name.endsWith('/'))
        name.chop(1);
    // The cut to 29 characters comes before the extension is taken off, so the extension counts
    // too. `work\zur.prj` becomes ZUR.PRJ and then ZUR.TXT; a folder `work/zur/` has lost its last
    // slash above and also gives ZUR.TXT.
    name = name.mid(name.lastIndexOf('/') + 1).left(29).toUpper();
    const qsizetype dot = name.lastIndexOf('.');
    return (dot < 0 ? name : name.left(dot)) + ".TXT";
}

int generuj(const ReleaseJob& job, Desktop& desktop, DateTime now)
{
    const QString description = asked_description(job);
    // The log entry shows this number, not the raised one: with 1.0.16 stored, the entry says
    // 1.0.16 and the build is made as 1.0.17.
    const BuildVersion before = stored_version(job.project_folder);

    make_folder(job.build_log_folder);
    // The entry goes in before the build, so that a failed build leaves one too.
    append_text_file(join_path(job.build_log_folder, build_log_name(job.project_file)),
                     crlf + display(now) + "   " + job.network_id + "   " + before.text() + "   " + description);

    BuildVersion raised = before;
    ++raised.build;
    const QString executable = join_path(job.project_folder, "ZUR.exe");
    const std::optional<QString> built = job.build(raised);
    // The version file is written last, so a failed build or a failed copy of the executable keeps
    // the old number, and the next run takes the same one again.
    const bool made = built && !guarded([&] {
                          write_file(executable, read_file(*built));
                          write_text_file(join_path(job.project_folder, version_file), raised.text());
                      });
    if (!made) {
        desktop.message("016.exe nebyl vygenerován.   ", Icon::stop, {});
        return 1;
    }

    const QString release = job.release_folder;
    // Having no release folder is not a failure: the build is already stored in the project's
    // folder, so the exit code is 0.
    if (release.isEmpty() || !folder_exists(release)) {
        desktop.message(QString{"Hotovo. Dále nikam nezkopírováno.   "} + crlf + "(Složka " + release +
                            " neexistuje.)   ",
                        Icon::exclamation, {});
        return 0;
    }
    // The old release is replaced in one step, or stays as it was.
    if (const std::optional<Error> failure =
            guarded([&] { write_file(join_path(release, "ZUR.exe"), read_file(executable)); })) {
        desktop.message(QString{"016.exe se nepodařilo zkopírovat do složky   "} + crlf + release + crlf +
                            failure->message,
                        Icon::stop, {});
        return 1;
    }
    desktop.message(QString{"Hotovo. Soubor 016.exe byl rovněž zkopírován do složky   "} + crlf + release,
                    Icon::information, {});
    return 0;
}

std::optional<QString> build_library(const QString& source_folder, const QString& build_folder,
                                     const BuildVersion& version)
{
    const auto run = [](const QStringList& arguments) {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::ForwardedChannels);
        cmake.start("cmake", arguments);
        // The -1 removes the time limit. A cmake that cannot be started makes `waitForFinished`
        // false and counts as a failed build.
        return cmake.waitForFinished(-1) && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
    };
    if (!run({"-S", source_folder, "-B", build_folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
              "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG", "-DZUR_BUILD_VERSION=" + version.text()}) ||
        !run({"--build", build_folder, "--clean-first", "--target", "ZUR"}))
        return std::nullopt;
    const QString library = join_path(build_folder, "lib/libZUR.so");
    if (!file_exists(library))
        return std::nullopt;
    return QFileInfo{library}.canonicalFilePath();
}

namespace {

class DescriptionEditor final : public Window {
public:
    DescriptionEditor(Desktop& desktop, QString path, const QString& title)
        : Window{desktop, "POPIS", title}, path_{std::move(path)}, edit_{new QPlainTextEdit}
    {
        edit_->setObjectName("edtPopis");
        edit_->setMinimumSize(560, 280);
        allow_close();
        set_body(Column{LayoutItem{edit_, Qt::Horizontal | Qt::Vertical},
                        Row{Stretch{}, button("cmdUlozit", "Uložit", [this] { save(); }), exit_button("cmdKonec")}});
    }

private:
    void save()
    {
        // The widget separates lines with a bare line feed, which the file stores as CR LF.
        write_text_file(path_, edit_->toPlainText().replace('\n', crlf));
        hide();
    }

    QString path_;
    QPlainTextEdit* edit_;
};

} // namespace

void edit_description(Desktop& desktop, const QString& path, const QString& title)
{
    DescriptionEditor{desktop, path, title}.show_modal();
}

QString account_name()
{
    const uid_t account = geteuid();
    // `getpwuid` returns a pointer into storage that a later lookup may overwrite, so the name is
    // copied at once.
    if (const passwd* entry = getpwuid(account); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(account);
}

QString network_identification()
{
    return QSysInfo::machineHostName() + " # " + account_name();
}

ReleaseJob release_job(const Settings& settings, Desktop& desktop)
{
    // The build step holds its own copy of this path, but the edit step refers to `desktop`, which
    // must outlive the job.
    const QString project = settings.project_folder;
    return {.project_folder = project,
            .project_file = project,
            .build_log_folder = settings.build_log_folder,
            .release_folder = settings.release_folder,
            .network_id = network_identification(),
            .edit = [&desktop](const QString& path, const QString& title) { edit_description(desktop, path, title); },
            .build =
                [project](const BuildVersion& version) {
                    return build_library(project, join_path(project, "build-generuj"), version);
                }};
}

} // namespace zur
