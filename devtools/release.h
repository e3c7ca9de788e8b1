#pragma once

// `@generuj`, the build-and-release script: asks for a description of the changes, writes it to the build log, builds
// the component anew with a raised build number, puts the result in the project's folder as ZUR.exe and copies it to
// the release folder.

#include "platform/core/dates.h"
#include "platform/ui/desktop.h"
#include "workstation/settings.h"

#include <functional>

namespace zur {

/// A version of the component. Its build number rises by one with each build.
struct BuildVersion {
    int major = 1;
    int minor = 0;
    int build = 0;

    QString text() const;
    /// "1.0.17"; an unreadable text gives the first version.
    static BuildVersion parse(const QString& text);
    bool operator==(const BuildVersion&) const = default;
};

/// What the script works with. The two steps are parameters, so that a run can be watched without an editor or a
/// compiler.
struct ReleaseJob {
    /// The project's folder: ZUR.exe and the version file are here, and POPIS.TXT is written here.
    QString project_folder;
    /// The project file, after which the build log is named.
    QString project_file;
    QString build_log_folder;
    /// Where a built ZUR.exe is copied, when the folder exists.
    QString release_folder;
    /// The machine name and the user name, as the platform reports them.
    QString network_id;
    /// Opens an editor with this title on the file, edited in Windows-1250, and returns when it has been closed. A
    /// file that was not saved is not there afterwards.
    std::function<void(const QString& path, const QString& title)> edit;
    /// Builds the component anew, every file, as `version`, and gives the path of what it built; nothing when the
    /// build failed. It shows its errors itself.
    std::function<std::optional<QString>(const BuildVersion& version)> build;
};

/// The build log's name: the project file's name after the last separator, at most 29 characters of it, in capitals,
/// with ".TXT" in place of its extension.
QString build_log_name(const QString& project_file);

/// The file in the project's folder that holds the version of the last build.
inline constexpr auto version_file = "VERSION";

/// Runs the script and gives the exit code: 0 when ZUR.exe was built and, where the release folder exists, copied
/// there. A copy that fails leaves the release folder's old ZUR.exe whole. A build log that cannot be written raises
/// an `Error` before anything is built.
int generuj(const ReleaseJob& job, Desktop& desktop, DateTime now);

/// The build step of a real run: a clean CMake build of the library of `source_folder` in `build_folder`, started
/// with argument lists and no shell, its output shown as it comes.
std::optional<QString> build_library(const QString& source_folder, const QString& build_folder,
                                     const BuildVersion& version);

/// The editor of a real run: a plain text window that saves on "Uložit" and leaves on "Konec".
void edit_description(Desktop& desktop, const QString& path, const QString& title);

/// The name of the account that the process runs under, as the operating system keeps it, whatever the environment
/// says; its number when the system knows no name for it.
QString account_name();

/// The machine name and the account name.
QString network_identification();

/// The job of a real run, from the settings `project_folder`, `build_log_folder` and `release_folder`: the project is
/// named after its folder, the library is built in its subfolder build-generuj, and the editor is a window on
/// `desktop`.
ReleaseJob release_job(const Settings& settings, Desktop& desktop);

} // namespace zur
