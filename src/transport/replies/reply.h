#pragma once

#include <QStringList>

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace zur {

class Archive;
class ArchiveFile;
class Workspace;
class XmlDocument;

/// Stores each stage of a reply under its kind letter ('O', 'R', 'T' or 'E'); it never fails. The archive is handed a
/// document a piece at a time as it is written out, so that a large reply is not held once more to be stored; any other
/// store is given the written document whole.
class StageStore {
public:
    template <typename Save>
    requires(std::invocable<Save, const QString&, char> && !std::same_as<std::remove_cvref_t<Save>, StageStore>)
        StageStore(Save save)
        : whole_{std::move(save)}
    {
    }
    explicit StageStore(const Archive& archive) : archive_{&archive} {}

    void operator()(const QString& text, char kind) const;
    void operator()(const XmlDocument& document, char kind) const;

    /// One stage handed over a piece at a time; it is stored when the writer is gone.
    class Writer {
    public:
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        ~Writer();

        void write(QStringView piece);

    private:
        friend class StageStore;
        Writer(const StageStore& store, char kind);

        const StageStore& store_;
        char kind_;
        std::unique_ptr<ArchiveFile> file_;
        QString whole_;
    };
    Writer begin(char kind) const { return Writer{*this, kind}; }

private:
    std::function<void(const QString& text, char kind)> whole_;
    const Archive* archive_ = nullptr;
};

/// One commission that InsertCommission has made.
struct CommissionRow {
    qint64 CountSet = 0;
    qint64 Number = 0;
    /// The commission's number and year.
    qint64 ComId = 0;
    qint64 ComYea = 0;

    bool operator==(const CommissionRow&) const = default;
};

/// What passes between the transport window and a parse method during one call.
struct Reply {
    // Given to the parse method.

    /// Where the result tables are made. They stay open, and are the caller's to close.
    Workspace& workspace;
    /// Stores each stage of the reply.
    StageStore savearch;
    /// The reply text: the body written out again as a document, or a canned reply. Empty when none came.
    QString _odpoved;
    /// 0 when no HTTP answer came, as with a canned reply.
    int http_status = 0;
    /// Whether the body was an HTML page, as a gateway sends in place of the service's answer.
    bool html_page = false;

    // Changed by the parse method.

    /// ZUR's return code and its message.
    QString rcval;
    QString rcmsg;
    /// The failure number and text, at first the sender's. A text that is not empty makes the call a failure.
    qint64 lnchyba = 0;
    QString lcchyba;
    /// The names of the result tables made, each once, in the order of their making.
    QStringList UsedCursor;
    /// The rows of an InsertCommission reply; when there are any, they become the fleet panel's `oInsertCommission`.
    std::vector<CommissionRow> commissions;
};

} // namespace zur
