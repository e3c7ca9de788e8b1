#include "transport/archive.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/xml/document.h"

#include <QFile>

#include <algorithm>

namespace zur {
namespace {

/// One file of the archive, written a piece at a time in Windows-1250, with each bare declaration widened to name the
/// code page. Each character is converted alone, so a piece may end anywhere; what may begin a declaration that the
/// next piece ends waits for it.
class StageFile {
public:
    explicit StageFile(const QString& path) : file_{path} { file_.open(QIODevice::WriteOnly); }
    StageFile(const StageFile&) = delete;
    StageFile& operator=(const StageFile&) = delete;
    ~StageFile() { write_pending(true); }

    void write(QStringView text)
    {
        if (!file_.isOpen())
            return;
        for (qsizetype at = 0; at < text.size(); at += piece) {
            pending_.append(text.sliced(at, std::min(piece, text.size() - at)));
            write_pending(false);
        }
    }

private:
    static constexpr qsizetype piece = qsizetype{64} * 1024;
    static constexpr QStringView plain = u"<?xml version=\"1.0\"?>";
    static constexpr QStringView declared = u"<?xml version=\"1.0\"  encoding=\"Windows-1250\"?>";

    void write_pending(bool last)
    {
        if (!file_.isOpen())
            return;
        const QStringView text{pending_};
        qsizetype copied = 0;
        for (qsizetype at = text.indexOf(plain); at >= 0; at = text.indexOf(plain, copied)) {
            file_.write(to_cp1250(text.sliced(copied, at - copied)));
            file_.write(to_cp1250(declared));
            copied = at + plain.size();
        }
        // A declaration that began here would have been found whole, unless the text ends before its end.
        const qsizetype kept = last ? 0 : std::min(text.size() - copied, plain.size() - 1);
        file_.write(to_cp1250(text.sliced(copied, text.size() - copied - kept)));
        pending_ = pending_.last(kept);
    }

    QFile file_;
    QString pending_;
};

} // namespace

QString convloguppe(const QString& operation)
{
    QString folder;
    for (qsizetype at = 0; at < operation.size(); ++at) {
        if (operation[at].isUpper()) {
            folder += operation.mid(at, 3);
            at += 2;
        }
    }
    return folder.isEmpty() ? upper(operation.left(1)) + operation.mid(1, 15) : folder;
}

Archive::Archive(const QString& archpath, const QString& operation, const Clock& clock)
    : folder_{native_path(join_path(archpath, convloguppe(operation)))}, clock_{clock}
{
    make_folder(folder_);
}

QString Archive::path_of(char kind) const
{
    return folder_ + '/' + kind + '_' + digits(clock_.now()) + ".xml";
}

void Archive::savearch(const QString& text, char kind) const
{
    // A large reply is converted as it is written, and never held a second time.
    StageFile{path_of(kind)}.write(text);
}

void Archive::savearch(const XmlDocument& document, char kind) const
{
    StageFile file{path_of(kind)};
    document.write_text([&file](QStringView piece) { file.write(piece); });
}

} // namespace zur
