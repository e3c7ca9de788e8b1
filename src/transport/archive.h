#pragma once

#include "platform/core/clock.h"

#include <QString>

namespace zur {

class XmlDocument;

/// The name of an operation's folder: each capital letter with the two characters after it, "GetCarDet".
QString convloguppe(const QString& operation);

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

private:
    QString path_of(char kind) const;

    /// As the file system spells it. It holds years of files, so it is never searched for a name.
    QString folder_;
    const Clock& clock_;
};

} // namespace zur
