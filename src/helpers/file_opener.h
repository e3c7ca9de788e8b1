#pragma once

// One way of opening any table file under an alias, in three forms that differ only in what a failure does: the
// panels and the query object say nothing, `otevrisoubornow` shows fixed Czech texts for a few seconds, and
// `openfile` shows the host's own texts and hands the unforeseen to the host's error handler.

#include "platform/tables/workspace.h"

#include <optional>

namespace zur {

class Workstation;

/// The five arguments of an open, in the host's order.
struct FileOpening {
    /// The table file, as the host writes it. Messages show it as it is written here.
    QString SouborOtevri;
    /// The work area; 0 for the lowest free one.
    int ZvoleneSele = 0;
    /// Empty: the file's own name.
    QString MujAlias;
    /// Nothing: the workspace's default.
    std::optional<Sharing> MujExlusivne;
    /// Whether the file may be open in another work area of the workspace already.
    bool MujAgain = false;
};

/// What an open does when it fails.
enum class OpenFailures {
    /// Nothing, and it does not try again.
    silent,
    /// Tells the user in the fixed Czech texts, each in a box that closes after five seconds.
    fixed_texts,
    /// Tells the user in the host's language texts, in boxes that wait for OK; whatever the texts do not foresee goes
    /// to the host's error handler, or without one into a box of its own.
    host_texts,
};

/// Opens table files in one workspace, and selects the work area it opens in, also when the open fails: the area that
/// was selected before does not come back.
///
/// An opener that tells of failures tries again after two kinds of them, once the user has been told. A file that is
/// open under the alias already, and may not be opened twice, is opened again in that alias's work area. An open that
/// another opening, in any process, keeps from reading is repeated after each message, three times at most.
class FileOpener {
public:
    /// One that says nothing.
    explicit FileOpener(Workspace& workspace) : workspace_{workspace} {}
    FileOpener(Workspace& workspace, Workstation& workstation, OpenFailures failures)
        : workspace_{workspace}, workstation_{&workstation}, failures_{failures}
    {
    }

    /// The table that is open in the selected work area afterwards. It closes its alias when it is destroyed, unless
    /// it is released.
    std::optional<OpenTable> open(const FileOpening& opening) const;

protected:
    Workspace& workspace_;

private:
    enum class Next { repeat, go_on };

    /// Tells of the failure as `failures_` says, and what to do next. It may select another work area to repeat in.
    Next tell(const Error& error, const FileOpening& opening, const QString& alias) const;
    void tell_the_unforeseen(const Error& error, const FileOpening& opening, const QString& alias) const;

    Workstation* workstation_ = nullptr;
    OpenFailures failures_ = OpenFailures::silent;
};

/// `open_db` of the panels and the query object: its caller learns only whether the table is open.
inline std::optional<OpenTable> open_db(Workspace& workspace, const FileOpening& opening)
{
    return FileOpener{workspace}.open(opening);
}

/// Opens with fixed Czech messages, and copies rows from one open table into another.
class otevrisoubornow : public FileOpener {
public:
    otevrisoubornow(Workstation& workstation, Workspace& workspace)
        : FileOpener{workspace, workstation, OpenFailures::fixed_texts}
    {
    }

    std::optional<OpenTable> otevrisoubor(const FileOpening& opening) const { return open(opening); }

    /// Appends each visible row of the table under the alias `lcOdkud` that is not deleted to the table under the alias
    /// `lcKam`, field by namesake; memos stay empty. `llUzavri` closes the source afterwards. False, and nothing
    /// copied, when either alias is not open; false also when a write fails, with the rows before it copied.
    bool apendujsoubor(const QString& lcOdkud, const QString& lcKam, bool llUzavri = false) const;
};

/// Opens with the host's language texts.
class openfile : public FileOpener {
public:
    openfile(Workstation& workstation, Workspace& workspace)
        : FileOpener{workspace, workstation, OpenFailures::host_texts}
    {
    }

    std::optional<OpenTable> open_dbf(const FileOpening& opening) const { return open(opening); }
};

} // namespace zur
