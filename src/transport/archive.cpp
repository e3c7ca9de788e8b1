#include "transport/archive.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QFile>

#include <algorithm>

namespace zur {
namespace {

/// Writes `text` in Windows-1250 a piece at a time. Each character is converted alone, so a piece may end anywhere.
void write_cp1250(QFile& file, QStringView text)
{
    constexpr qsizetype piece = qsizetype{64} * 1024;
    for (qsizetype at = 0; at < text.size(); at += piece)
        file.write(to_cp1250(text.sliced(at, std::min(piece, text.size() - at))));
}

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

void Archive::savearch(const QString& text, char kind) const
{
    static constexpr QStringView plain = u"<?xml version=\"1.0\"?>";
    static constexpr QStringView declared = u"<?xml version=\"1.0\"  encoding=\"Windows-1250\"?>";
    QFile file{folder_ + '/' + kind + '_' + digits(clock_.now()) + ".xml"};
    if (!file.open(QIODevice::WriteOnly))
        return;
    // A large reply is converted as it is written, and never held a second time.
    const QStringView whole{text};
    qsizetype copied = 0;
    for (qsizetype at = whole.indexOf(plain); at >= 0; at = whole.indexOf(plain, copied)) {
        write_cp1250(file, whole.sliced(copied, at - copied));
        write_cp1250(file, declared);
        copied = at + plain.size();
    }
    write_cp1250(file, whole.sliced(copied));
}

} // namespace zur
