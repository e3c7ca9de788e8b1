#include "transport/archive.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QFile>

namespace zur {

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

void Archive::savearch(QString text, char kind) const
{
    text.replace(R"(<?xml version="1.0"?>)", R"(<?xml version="1.0"  encoding="Windows-1250"?>)");
    QFile file{folder_ + '/' + kind + '_' + digits(clock_.now()) + ".xml"};
    if (file.open(QIODevice::WriteOnly))
        file.write(to_cp1250(text));
}

} // namespace zur
