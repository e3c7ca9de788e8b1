#pragma once

#include "platform/core/clock.h"

#include <QFile>
#include <QString>

#include <memory>

namespace zur {

class XmlDocument;

/// The name of an operation's folder: each capital letter with the two characters after it, "GetCarDet".
QString convloguppe(const QString& operation);

/// One file of the archive, written a piece at a time in Windows-1250, with each bare declaration widened to name the
/// code page; it is whole once the object is gone. Each character is converted alone, so a piece may end anywhere;
/// what may begin a declaration that the next piece ends waits for it. A failure is ignored.
class ArchiveFile {
public:
    explicit ArchiveFile(const QString& path);
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;
    ~ArchiveFile();

    void write(QStringView text);

private:
    static constexpr qsizetype piece = qsizetype{64} * 1024;

    void write_pending(bool last);

    QFile file_;
    QString pending_;
};

/// One operation's folder of the archive, which keeps every request and every stage of its reply for good.
class Archive {
public:
    /// Makes the folder under `archpath`, the archive's root, when it is missing.
    Archive(const QString& archpath, const QString& operation, const Clock& clock);

    /// Writes `kind`_YYYYMMDDhhmmss.xml in Windows-1250, over any file of that name, each bare declaration widened to
    /// name the code page. A failure is ignored.
    void savearch(const QString& text, char kind) const;
    /// The same for `document->to_text()`, which is written out a piece at a time and never held whole.
    void savearch(const XmlDocument& document, char kind) const;
    /// The same for a text that is handed to the file a piece at a time.
    std::unique_ptr<ArchiveFile> file(char kind) const;

private:
    /// As the file system spells it. It holds years of files, so it is never searched for a name.
    QString folder_;
    const Clock& clock_;
};

} // namespace zur
