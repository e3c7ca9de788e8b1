#pragma once

// A table file as another program or a faulty copy leaves it: bytes changed in place, while the file is in use.

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/tables/errors.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace zur {

/// Puts `bytes` into a file at `offset`, in place.
inline void patch(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file{path};
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes) == bytes.size());
}

/// Where the descriptor of a field lies in a table file.
inline qint64 descriptor_of(const QString& path, const QString& name)
{
    const QByteArray content = read_file(path);
    for (qint64 at = 32; content[at] != '\r'; at += 32) {
        if (QString::fromLatin1(content.mid(at, 11).constData()).compare(name, Qt::CaseInsensitive) == 0)
            return at;
    }
    throw Error{errors::no_such_field, "no descriptor of " + name};
}

/// The deletion mark of a record, which should be a blank or a star.
inline void damage_mark(const QString& path, int recno, char mark)
{
    const QByteArray content = read_file(path);
    const qint64 records = qFromLittleEndian<quint16>(content.constData() + 8);
    const qint64 size = qFromLittleEndian<quint16>(content.constData() + 10);
    patch(path, records + (recno - 1) * size, QByteArray(1, mark));
}

/// The header's length lowered by `bytes`, as if the records began that much earlier.
inline void shorten_header(const QString& path, int bytes)
{
    QByteArray length(2, '\0');
    qToLittleEndian<quint16>(qFromLittleEndian<quint16>(read_file(path).constData() + 8) - bytes, length.data());
    patch(path, 8, length);
}

/// The value of a field in a record with letters where the field's type allows none.
inline void damage_value(const QString& path, int recno, const QString& field)
{
    const QByteArray content = read_file(path);
    const qint64 records = qFromLittleEndian<quint16>(content.constData() + 8);
    const qint64 size = qFromLittleEndian<quint16>(content.constData() + 10);
    const qint64 place = qFromLittleEndian<quint32>(content.constData() + descriptor_of(path, field) + 12);
    patch(path, records + (recno - 1) * size + place, "xx");
}

} // namespace zur
