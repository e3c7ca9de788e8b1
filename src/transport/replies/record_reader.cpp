/*
 * Carries values from XML elements to table rows through one buffer, which is keyed by upper-case
 * field name and shared by the tables of a reply. Reading converts the text and puts it in the
 * buffer, append copies from there the fields that a table's layout names, and blank resets them
 * to empty values of their types. A value stays until it is overwritten or blanked. That lets a
 * child's row take its parent's keys, but also lets an old value into the next row if the caller
 * does not blank in between.
 */
#include "transport/replies/record_reader.h"

#include "transport/replies/decoding.h"
#include "transport/replies/preamble.h"

namespace zur {
namespace {

Value blank_of(const Field& field)
{
    switch (field.type) {
    case FieldType::numeric:
    case FieldType::integer:
    case FieldType::currency:
        return Decimal{};
    case FieldType::date:
        return Date{};
    case FieldType::date_time:
        return DateTime{};
    case FieldType::logical:
        return false;
    default:
        return QString{};
    }
}

/// Whether the field can hold the value, which a table refuses otherwise.
bool fits(const Field& field, const Value& value)
{
    // A scratch table of this one field is asked, so the table's own rule decides and no real
    // table gains a row.
    try {
        Table{Layout{field}}.append({{field.name, value}});
        return true;
    } catch (const Error&) {
        return false;
    }
}

QString key_of(const QString& field)
{
    return field.toUpper();
}

} // namespace

RecordReader::RecordReader(Reply& reply, Naming naming)
    : reply_{reply}, naming_{naming ? std::move(naming) : Naming{[](const QString& name) { return convuppe(name); }}}
{
}

Table RecordReader::create(const QString& name, const Layout& layout)
{
    Table table = reply_.workspace.create(name, layout);
    // This also resets fields of the same names that are already held, so tables are created
    // before their values are read.
    blank(table);
    _additemcoll(reply_, name);
    return table;
}

void RecordReader::read_attributes(const XmlElement& element, const Table& typed_by)
{
    for (const XmlAttribute& attribute : element.attributes())
        take(key_of_attribute(attribute.name), attribute.value.toString(), typed_by);
}

void RecordReader::read_attributes(const XmlElement& element, const Table& typed_by, const Naming& naming)
{
    for (const XmlAttribute& attribute : element.attributes())
        take(key_of(naming(attribute.name.toString())), attribute.value.toString(), typed_by);
}

void RecordReader::read_children(const XmlElement& element, const Table& typed_by, const QString& prefix)
{
    read_children(element, typed_by, [&](const QString& name) { return naming_(prefix + name); });
}

void RecordReader::read_children(const XmlElement& element, const Table& typed_by, const Naming& naming)
{
    // Taken from last to first, and a later value overwrites an earlier one, so the first child of
    // a name wins: of two with the texts "1" and "2", "1" stays.
    const std::vector<XmlElement> children = element.children();
    // NOLINTNEXTLINE(modernize-loop-convert): the reversed view of the standard library is beyond clang 14
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        take(key_of(naming(child->local_name())), child->text(), typed_by);
}

void RecordReader::set(const QString& field, const Value& value)
{
    buffer_.insert(key_of(field), value);
}

Value RecordReader::get(const QString& field) const
{
    return buffer_.value(key_of(field));
}

int RecordReader::append(const Table& table)
{
    const Binding& fields = binding(table);
    // A field that the buffer does not hold goes into the row as its blank.
    std::vector<Value> row = fields.blanks;
    for (size_t position = 0; position < row.size(); ++position)
        if (const auto held = buffer_.constFind(fields.keys[position]); held != buffer_.cend())
            row[position] = *held;
    try {
        return table.append_by_position(row);
    } catch (const Error&) {
        // A number too wide for its field: that field stays blank, and the rest of the row is kept.
        for (size_t position = 0; position < row.size(); ++position)
            if (!fits(table.layout().fields()[position], row[position]))
                row[position] = fields.blanks[position];
        return table.append_by_position(row);
    }
}

void RecordReader::blank(const Table& table, const QStringList& keep)
{
    const Binding& fields = binding(table);
    for (size_t position = 0; position < fields.keys.size(); ++position)
        if (!keep.contains(fields.keys[position], Qt::CaseInsensitive))
            buffer_.insert(fields.keys[position], fields.blanks[position]);
}

int RecordReader::record(const XmlElement& element, const Table& table, const QStringList& keep)
{
    // The order matters: blanking before the append would store an empty row.
    read_attributes(element, table);
    const int recno = append(table);
    blank(table, keep);
    return recno;
}

const RecordReader::Binding& RecordReader::binding(const Table& table)
{
    const Layout& layout = table.layout();
    auto known = bindings_.find(&layout);
    if (known != bindings_.end())
        return *known;
    Binding fields{table, {}, {}, {}};
    for (const Field& field : layout.fields()) {
        fields.positions.insert(key_of(field.name), static_cast<int>(fields.keys.size()));
        fields.keys.push_back(key_of(field.name));
        fields.blanks.push_back(blank_of(field));
    }
    return *bindings_.emplace(&layout, std::move(fields));
}

void RecordReader::take(const QString& key, const QString& text, const Table& typed_by)
{
    char type = 'C';
    const Binding& fields = binding(typed_by);
    // The layout's type comes first, then that of the value already held; 'C' is left for a name
    // that neither knows.
    if (const int position = fields.positions.value(key, -1); position >= 0)
        type = type_letter(typed_by.layout().fields()[position].type);
    else if (const auto held = buffer_.constFind(key); held != buffer_.cend())
        type = type_letter(*held);
    buffer_.insert(key, prev_val(text, type));
}

const QString& RecordReader::key_of_attribute(QStringView xml_name)
{
    // Names are first looked up by the address of their characters, which avoids building a
    // string. The text is compared as well, since another name may come to stand at the same
    // address.
    if (const auto seen = keys_by_place_.find(xml_name.data());
        seen != keys_by_place_.end() && seen->second->first == xml_name)
        return seen->second->second;
    const QString name = xml_name.toString();
    auto known = attribute_keys_.find(name);
    if (known == attribute_keys_.end())
        known = attribute_keys_.emplace(name, key_of(naming_(name))).first;
    // Points into attribute_keys_, whose entries stay in place as others are added.
    keys_by_place_[xml_name.data()] = &*known;
    return known->second;
}

} // namespace zur
