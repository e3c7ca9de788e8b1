#pragma once

#include "platform/core/files.h"

#include <QDirIterator>
#include <QFile>

namespace zur {

/// Copies a folder with everything below it, hidden files included, to `to`, which is made first.
inline void copy_folder(const QString& from, const QString& to)
{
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
}

} // namespace zur
