#include "platform/tables/storage/medium.h"

#include "platform/tables/errors.h"

#include <algorithm>

namespace zur::storage {

QByteArray Medium::bytes_at(qint64 offset, qint64 size) const
{
    QByteArray bytes{size, Qt::Uninitialized};
    read(offset, bytes.data(), size);
    return bytes;
}

void Memory::read(qint64 offset, char* bytes, qint64 size) const
{
    if (offset + size > bytes_.size())
        throw damaged(path(), "je zkrácen");
    std::copy_n(bytes_.constData() + offset, size, bytes);
}

void Memory::write(qint64 offset, QByteArrayView bytes)
{
    if (const qint64 end = offset + bytes.size(); end > bytes_.size())
        bytes_.resize(end);
    std::copy_n(bytes.data(), bytes.size(), bytes_.data() + offset);
}

} // namespace zur::storage
