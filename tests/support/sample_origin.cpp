#include "tests/support/sample_origin.h"

#include "platform/core/files.h"
#include "standin/host/installation.h"

#include <QDirIterator>

namespace zur {

SampleOrigin::SampleOrigin(int port)
{
    standin::Installation::create(folder_.filePath("sample"), port);
}

QString SampleOrigin::copy_into(const QTemporaryDir& folder) const
{
    const QString from = folder_.filePath("sample");
    const QString to = folder.filePath("sample");
    make_folder(to);
    QDirIterator entries{from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories};
    while (entries.hasNext()) {
        const QString entry = entries.next();
        const QString target = to + entry.mid(from.size());
        if (entries.fileInfo().isDir())
            make_folder(target);
        else
            QFile::copy(entry, target);
    }
    return to;
}

} // namespace zur
