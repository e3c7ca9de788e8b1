#pragma once

// A table file is a header, one descriptor for each field, the records, and an end mark. A record is its deletion
// mark followed by its fields.

#include "platform/tables/layout.h"
#include "platform/tables/storage/medium.h"

#include <QtEndian>

#include <vector>

namespace zur::storage {

constexpr char live_mark = ' ';
constexpr char deleted_mark = '*';
constexpr char end_mark = '\x1A';

/// A little-endian number that may lie at any address, as in the packed blocks of a file. Qt's own such types take
/// their address for granted to be aligned.
template <typename Number>
class Unaligned {
public:
    Unaligned() = default;
    Unaligned(Number number) { qToLittleEndian(number, bytes_); }
    operator Number() const { return qFromLittleEndian<Number>(bytes_); }
    Unaligned& operator+=(Number more) { return *this = Number(*this + more); }

private:
    unsigned char bytes_[sizeof(Number)] = {};
};

#pragma pack(push, 1)
/// The first bytes of a table file.
struct Header {
    quint8 version{};
    quint8 year{};
    quint8 month{};
    quint8 day{};
    Unaligned<quint32> count;
    Unaligned<quint16> records_start;
    Unaligned<quint16> record_size;
    char reserved[4]{};
    /// `appending_mark` from the moment that an append begins to write until it has counted its record, so that what
    /// a writer killed in between leaves is known for what it is. A byte that the format reserves.
    quint8 appending{};
    char reserved_too[3]{};
    /// In bytes that the format leaves to multi-user systems. A file's time is too coarse to reveal every write.
    Unaligned<quint64> write_count;
    quint8 flags{};
    quint8 code_page{};
    char unused[2]{};

    bool announces_index_file() const { return (flags & 0x01) != 0; }
    bool append_unfinished() const { return appending == appending_mark; }

    static constexpr quint8 appending_mark = 'A';
};

struct FieldDescriptor {
    char name[11]{};
    char type{};
    Unaligned<quint32> offset;
    quint8 width{};
    quint8 decimals{};
    quint8 flags{};
    Unaligned<qint32> next_id;
    quint8 id_step{};
    char unused[8]{};
};
#pragma pack(pop)
static_assert(sizeof(Header) == 32 && sizeof(FieldDescriptor) == 32);

template <typename Block>
Block read_block(const Medium& medium, qint64 offset)
{
    Block block{};
    medium.read(offset, reinterpret_cast<char*>(&block), sizeof block);
    return block;
}

template <typename Block>
QByteArrayView bytes_of(const Block& block)
{
    return {reinterpret_cast<const char*>(&block), sizeof block};
}

/// Where everything lies in one table.
struct Format {
    struct Place {
        /// Of the field, in a record.
        int offset;
        /// Of its descriptor, in the file.
        int descriptor;
    };

    /// For a new table.
    static Format of(const Layout& layout);
    /// Fields of types that we do not know keep their place in the records, but are no part of the layout.
    static Format read(const Medium& medium, const std::vector<Tag>& tags);

    /// The content of a table without records.
    QByteArray empty_table() const;
    bool has_memos() const;
    qint64 offset_of(int recno) const { return records_start + qint64{recno - 1} * record_size; }

    Layout layout;
    /// One for each field of the layout.
    std::vector<Place> places;
    int records_start = 0;
    int record_size = 1;
};

/// Raises `errors::invalid_argument` for a layout that only a table in memory can have.
void require_storable(const Layout& layout);

} // namespace zur::storage
