/*
 * Stores requests and replies as XML files, in one folder per operation. An Archive makes its
 * folder when constructed, and each save opens a file there named by kind and current time. The
 * text passes through an ArchiveFile, whose pending tail carries over from one write to the next
 * until the destructor writes it out.
 */
#include "transport/archive.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/xml/document.h"

#include <algorithm>

namespace zur {

QString convloguppe(const QString& operation)
{
    QString folder;
    for (qsizetype at = 0; at < operation.size(); ++at) {
        if (operation[at].isUpper()) {
            folder += operation.mid(at, 3);
            // Capitals inside a group start no new one: "GetCarsOnRoad2" gives Get, Car and OnR,
            // hence "GetCarOnR".
            at += 2;
        }
    }
    // A name without capitals keeps at most its first 16 characters, the first one raised.
    return folder.isEmpty() ? upper(operation.left(1)) + operation.mid(1, 15) : folder;
}

Archive::Archive(const QString& archpath, const QString& operation, const Clock& clock)
    : folder_{native_path(join_path(archpath, convloguppe(operation)))}, clock_{clock}
{
    make_folder(folder_);
}

ArchiveFile::ArchiveFile(const QString& path) : file_{path}
{
    file_.open(QIODevice::WriteOnly);
}

ArchiveFile::~ArchiveFile()
{
    // Must run while file_ is still open, as this writes the tail held back by earlier calls.
    write_pending(true);
}

void ArchiveFile::write(QStringView text)
{
    if (!file_.isOpen())
        return;
    for (qsizetype at = 0; at < text.size(); at += piece) {
        pending_.append(text.sliced(at, std::min(piece, text.size() - at)));
        write_pending(false);
    }
}

void ArchiveFile::write_pending(bool last)
{
    static constexpr QStringView plain = u"<?xml version=\"1.0\"?>";
    static constexpr QStringView declared = u"<?xml version=\"1.0\"  encoding=\"Windows-1250\"?>";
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
    // The bare declaration has 21 characters, so up to 20 stay pending: a first piece of 65536
    // characters without one writes 65516.
    file_.write(to_cp1250(text.sliced(copied, text.size() - copied - kept)));
    // This ends the life of `text`, which is a view of pending_, so it has to come last.
    pending_ = pending_.last(kept);
}

std::unique_ptr<ArchiveFile> Archive::file(char kind) const
{
    return std::make_unique<ArchiveFile>(folder_ + '/' + kind + '_' + digits(clock_.now()) + ".xml");
}

void Archive::savearch(const QString& text, char kind) const
{
    // A large reply is converted as it is written, and never held a second time.
    file(kind)->write(text);
}

void Archive::savearch(const XmlDocument& document, char kind) const
{
    const auto stage = file(kind);
    document.write_text([&stage](QStringView piece) { stage->write(piece); });
}

} // namespace zur
