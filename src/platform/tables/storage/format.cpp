/*
 * Works out where the header, field descriptors and records of a table file lie, either from a
 * layout for a new table or from the bytes of an existing one. Reading checks each descriptor and
 * then the header's sizes against their sum, and raises an error for a damaged file before any
 * offset is used. `empty_table` writes out what `of` has computed, so the two must agree on every
 * size. `require_storable` tells whether a layout can be put into a file.
 */
#include "platform/tables/storage/format.h"

#include "platform/core/text.h"
#include "platform/tables/errors.h"

#include <QSet>

#include <algorithm>

namespace zur::storage {
namespace {

constexpr int block_size = sizeof(FieldDescriptor);
constexpr char end_of_descriptors = '\r';
/// After the descriptors: room for the name of a database that the table belongs to.
constexpr int backlink_size = 263;
constexpr int most_fields = 255;
constexpr int widest_field = 254;

constexpr quint8 oldest_version = 0x03;
constexpr quint8 plain_version = 0x30;
constexpr quint8 auto_id_version = 0x31;
// The versions accepted on reading; `empty_table` writes just the plain and the auto-id one.
constexpr quint8 known_versions[] = {oldest_version, plain_version, auto_id_version, 0x32};
constexpr quint8 has_memo_file = 0x02;
constexpr quint8 windows_1250 = 0xC8;
constexpr quint8 auto_id_flags = 0x0C;

QByteArray stored_name(const Field& field)
{
    // Long names that differ only behind the cut, or in case, become the same stored name, which
    // is why `require_storable` compares these.
    return to_cp1250(upper(field.name.left(stored_name_length)));
}

FieldDescriptor describe(const Field& field, int offset)
{
    // Starts as all zeros, so a shorter name is already padded.
    FieldDescriptor descriptor{};
    std::ranges::copy(stored_name(field), descriptor.name);
    descriptor.type = static_cast<char>(field.type);
    descriptor.offset = offset;
    descriptor.width = field.width;
    descriptor.decimals = field.decimals;
    if (field.assigns_ids) {
        descriptor.flags = auto_id_flags;
        descriptor.next_id = 1;
        descriptor.id_step = 1;
    }
    return descriptor;
}

/// The field as its type demands it to be; nothing for a type that we do not know.
std::optional<Field> field_of(const FieldDescriptor& descriptor)
{
    // A name that fills its place has no zero byte behind it, so the search for one is bounded.
    const QString name = from_cp1250({descriptor.name, qsizetype(qstrnlen(descriptor.name, stored_name_length))});
    // Type `F` is read as an ordinary numeric field. For types of fixed width the descriptor's
    // width is not used here but compared afterwards by `is_sound`.
    switch (FieldType{descriptor.type == 'F' ? 'N' : descriptor.type}) {
    case FieldType::text:
        return fields::text(name, descriptor.width);
    case FieldType::numeric:
        return fields::numeric(name, descriptor.width, descriptor.decimals);
    case FieldType::integer:
        // Both bits of the flags have to be set; one alone makes a plain integer.
        return (descriptor.flags & auto_id_flags) == auto_id_flags ? fields::auto_id(name) : fields::integer(name);
    case FieldType::currency:
        return fields::currency(name);
    case FieldType::date:
        return fields::date(name);
    case FieldType::date_time:
        return fields::date_time(name);
    case FieldType::logical:
        return fields::logical(name);
    case FieldType::memo:
        return fields::memo(name);
    }
    return std::nullopt;
}

/// Floating-point numbers, binary objects, texts of varying length, and the hidden field of null flags.
bool is_foreign_type(char type)
{
    return std::string_view{"BGPQVW0"}.find(type) != std::string_view::npos;
}

bool is_sound(const Field& field, int width)
{
    // `width` is what the file claims and `field.width` what the type demands. Fewer decimals than
    // the width leaves room for the point: width 3 holds ".50".
    return !field.name.isEmpty() && width > 0 && field.width == width && field.decimals < width;
}

} // namespace

Format Format::of(const Layout& layout)
{
    Format format{layout};
    int descriptor = sizeof(Header);
    for (const Field& field : layout.fields()) {
        // `record_size` starts at 1 for the deletion mark, so the first field lies at offset 1 and
        // each next one behind the width of those before it.
        format.places.push_back({format.record_size, descriptor});
        format.record_size += field.width;
        descriptor += block_size;
    }
    // With two fields this is 32 + 2 * 32 + 1 + 263 = 360.
    format.records_start = descriptor + 1 + backlink_size;
    return format;
}

Format Format::read(const Medium& medium, const std::vector<Tag>& tags)
{
    const auto header = read_block<Header>(medium, 0);
    if (std::ranges::count(known_versions, header.version) == 0)
        throw damaged(medium.path(), "není to tabulka");
    // The whole head is fetched at once, and the descriptors are then read from memory.
    const Memory head{medium.bytes_at(0, header.records_start)};

    Format format{.records_start = header.records_start};
    std::vector<Field> fields;
    int at = sizeof(Header);
    // The bound keeps a descriptor's 32 bytes inside the head even when the end mark is absent.
    for (; at + block_size < format.records_start && read_block<char>(head, at) != end_of_descriptors;
         at += block_size) {
        const auto descriptor = read_block<FieldDescriptor>(head, at);
        const std::optional<Field> field = field_of(descriptor);
        // A known type must fit its descriptor, and an unknown one must at least be among the
        // foreign types.
        if (field ? !is_sound(*field, descriptor.width) : !is_foreign_type(descriptor.type))
            throw damaged(medium.path(), "má chybný popis pole");
        if (field) {
            fields.push_back(*field);
            format.places.push_back({format.record_size, at});
        }
        // Foreign fields count as well, or all fields behind them would be read from the wrong
        // offset.
        format.record_size += descriptor.width;
    }
    // The records begin behind the descriptors' end and, but in the oldest version, the backlink: a header that
    // leaves no room for them would have every record read and written over the bytes of another. A longer one is
    // as other programs may leave it.
    const int backlink = header.version == oldest_version ? 0 : backlink_size;
    // The order of the tests matters: `at` must be known to lie inside the head before the mark is
    // read there. With two fields `at` is 96, so the records may begin at 360 at the earliest, or
    // at 97 in the oldest version.
    if (fields.empty() || format.record_size != header.record_size || at >= format.records_start ||
        read_block<char>(head, at) != end_of_descriptors || at + 1 + backlink > format.records_start)
        throw damaged(medium.path(), "má chybnou hlavičku");
    format.layout = Layout::stored(std::move(fields), tags);
    return format;
}

QByteArray Format::empty_table() const
{
    const Date today = Date::currentDate(); // like the file's own times, this is the system's and not the `Clock`'s
    Header header{};
    header.version = std::ranges::any_of(layout.fields(), &Field::assigns_ids) ? auto_id_version : plain_version;
    // The header has one byte for the year, so 2024 is stored as 24.
    header.year = today.year() % 100;
    header.month = today.month();
    header.day = today.day();
    header.records_start = records_start;
    header.record_size = record_size;
    header.flags = has_memos() ? has_memo_file : 0;
    header.code_page = windows_1250;

    QByteArray bytes = bytes_of(header).toByteArray();
    // `bytes_of` only points at the temporary descriptor, which lives until `append` has copied
    // it.
    for (int position = 0; position < layout.size(); ++position)
        bytes.append(bytes_of(describe(layout.fields()[position], places[position].offset)));
    // Mark and backlink bring the length to exactly `records_start`; the end mark stands where the
    // first record will go.
    return bytes.append(end_of_descriptors).append(backlink_size, '\0').append(end_mark);
}

bool Format::has_memos() const
{
    return std::ranges::count(layout.fields(), FieldType::memo, &Field::type) > 0;
}

void require_storable(const Layout& layout)
{
    if (layout.size() == 0 || layout.size() > most_fields)
        throw Error{errors::invalid_argument, "Tabulka musí mít 1 až 255 polí"};
    QSet<QByteArray> names;
    for (const Field& field : layout.fields()) {
        // The name is compared as it would be stored, so two fields clash even if their full names
        // differ.
        if (!is_sound(field, field.width) || field.width > widest_field || names.contains(stored_name(field)))
            throw Error{errors::invalid_argument, "Pole " + field.name + " nelze uložit do souboru"};
        names << stored_name(field);
    }
}

} // namespace zur::storage
