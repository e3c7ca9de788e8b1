/*
 * Keeps table content in memory as a run of 1 MiB blocks. Reads and writes both cut their byte
 * range into stretches that each stay within one block. A write past the end grows the blocks
 * first, while a read past it is reported as damage.
 */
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

template <typename Copy>
void Memory::each_stretch(qint64 offset, qint64 size, Copy copy) const
{
    // Offset 1048570 with size 10 gives 6 bytes at the end of block 0, then 4 at the start of
    // block 1.
    for (qint64 done = 0; done < size;) {
        const qint64 at = offset + done;
        const qint64 stretch = std::min(size - done, block_size - at % block_size);
        copy(static_cast<size_t>(at / block_size), at % block_size, done, stretch);
        done += stretch;
    }
}

void Memory::read(qint64 offset, char* bytes, qint64 size) const
{
    if (offset + size > size_)
        throw damaged(path(), "je zkrácen");
    each_stretch(offset, size, [&](size_t block, qint64 within, qint64 done, qint64 stretch) {
        std::copy_n(blocks_[block].constData() + within, stretch, bytes + done);
    });
}

void Memory::write(qint64 offset, QByteArrayView bytes)
{
    if (const qint64 end = offset + bytes.size(); end > size_)
        grow(end);
    each_stretch(offset, bytes.size(), [&](size_t block, qint64 within, qint64 done, qint64 stretch) {
        std::copy_n(bytes.data() + done, stretch, blocks_[block].data() + within);
    });
}

void Memory::grow(qint64 end)
{
    const auto last = static_cast<size_t>((end - 1) / block_size);
    // Starts at the block holding the old end, which may be partly filled and has to be topped up
    // first.
    for (auto block = static_cast<size_t>(size_ / block_size); block <= last; ++block) {
        if (block == blocks_.size()) {
            // Only a table that has filled a block takes a second, and that one whole at once.
            blocks_.emplace_back();
            if (block > 0)
                blocks_.back().reserve(block_size);
        }
        const qint64 wanted = block < last ? block_size : end - static_cast<qint64>(last) * block_size;
        blocks_[block].resize(wanted);
        // A full block never grows again, so its spare capacity is given back.
        if (wanted == block_size)
            blocks_[block].squeeze();
    }
    size_ = end;
}

void Memory::replace(const QByteArray& bytes)
{
    blocks_.clear();
    size_ = 0;
    write(0, bytes);
}

} // namespace zur::storage
