/*
 * Stores texts as numbered blocks behind a 512-byte header and reads them back by block number.
 * Adding places a text at the first free block, worked out from the size of the medium, and
 * returns the number that a record keeps to find it again. The numbers in the header and before
 * each text are big-endian.
 */
#include "platform/tables/storage/memo_file.h"

#include "platform/core/text.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/format.h"

#include <QFileInfo>

namespace zur::storage {
namespace {

constexpr int header_size = 512;
constexpr int usual_block_size = 64;
constexpr quint32 text_kind = 1;
/// What some programs leave in the field of a record that never had a memo.
constexpr quint32 four_blanks = 0x20202020;

struct MemoHeader {
    quint32_be first_free_block;
    quint16_be unused;
    quint16_be block_size;
};

/// Stands before each text.
struct MemoLead {
    quint32_be kind;
    quint32_be length;
};

qint64 blocks_for(qint64 bytes, qint64 block_size)
{
    return (bytes + block_size - 1) / block_size;
}

} // namespace

QString MemoFile::path_beside(const QString& table_path)
{
    const QString suffix = QFileInfo{table_path}.suffix();
    // "KNIHA.DBF" gives "KNIHA.FPT", "kniha.dbf" gives "kniha.fpt", and a bare "kniha" gets ".fpt"
    // appended.
    return suffix.isEmpty() ? table_path + ".fpt"
                            : table_path.chopped(suffix.size()) + (suffix == "DBF" ? "FPT" : "fpt");
}

QByteArray MemoFile::empty_content()
{
    // The header takes up 512 / 64 = 8 blocks, so the first text goes to block 8.
    const MemoHeader header{quint32_be{header_size / usual_block_size}, quint16_be{0}, quint16_be{usual_block_size}};
    return bytes_of(header).toByteArray().leftJustified(header_size, '\0');
}

MemoFile::MemoFile(std::unique_ptr<Medium> medium) : medium_{std::move(medium)}, block_size_{read_block_size()}
{
    first_free_block(); // finds a truncated file now rather than at some later read
}

qint64 MemoFile::read_block_size() const
{
    const qint64 size = read_block<MemoHeader>(*medium_, 0).block_size;
    // A block size of 0 would make `blocks_for` divide by zero.
    if (size == 0 || medium_->state().size < header_size)
        throw damaged(medium_->path(), "má chybnou hlavičku");
    return size;
}

qint64 MemoFile::first_free_block() const
{
    // The file is longer than its header says when a writer died between the text and the header.
    const qint64 in_use = blocks_for(medium_->state().size, block_size_);
    if (read_block<MemoHeader>(*medium_, 0).first_free_block > in_use)
        throw damaged(medium_->path(), "je zkrácen");
    return in_use;
}

QString MemoFile::read(quint32 block) const
{
    if (block == 0 || block == four_blanks)
        return {};
    const qint64 start = block * block_size_;
    const auto lead = read_block<MemoLead>(*medium_, start);
    const qint64 text_start = start + qint64{sizeof lead};
    // With blocks of 64 bytes, block 7 would start at 448, inside the header, and is refused;
    // block 8 starts at 512.
    if (start < header_size || lead.kind != text_kind || text_start + lead.length > medium_->state().size)
        throw damaged(medium_->path(), "má chybný blok " + QString::number(block));
    return from_cp1250(medium_->bytes_at(text_start, lead.length));
}

quint32 MemoFile::add(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QByteArray bytes = to_cp1250(text);
    // The length is taken before the lead is prepended, so it counts the text alone.
    bytes.prepend(bytes_of(MemoLead{quint32_be{text_kind}, quint32_be(bytes.size())}));
    const qint64 block = first_free_block();
    const qint64 blocks = blocks_for(bytes.size(), block_size_);
    unsynced_ = true;
    // Padding keeps the next text on a block boundary: 100 bytes of text and 8 of lead fill two
    // blocks of 64.
    medium_->write(block * block_size_, bytes.leftJustified(blocks * block_size_, '\0'));
    // Written after the text: a header that lags behind the file is accepted by
    // `first_free_block`, one that runs ahead of it is not.
    medium_->write(0, bytes_of(quint32_be(block + blocks)));
    return block;
}

void MemoFile::sync()
{
    if (unsynced_)
        medium_->sync();
    // Not reached when the sync throws, so the next call tries again.
    unsynced_ = false;
}

void MemoFile::clear()
{
    medium_->replace(empty_content());
    // Has to follow the header just written, or later block numbers would be turned into wrong
    // offsets.
    block_size_ = usual_block_size;
}

} // namespace zur::storage
