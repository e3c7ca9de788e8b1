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
    const Table table = reply_.workspace.create(name, layout);
    blank(table);
    _additemcoll(reply_, name);
    return table;
}

void RecordReader::read_attributes(const XmlElement& element, const Table& typed_by)
{
    for (const XmlAttribute& attribute : element.attributes())
        take(field_name(attribute.name), attribute.value.toString(), typed_by);
}

void RecordReader::read_attributes(const XmlElement& element, const Table& typed_by, const Naming& naming)
{
    for (const XmlAttribute& attribute : element.attributes())
        take(naming(attribute.name.toString()), attribute.value.toString(), typed_by);
}

void RecordReader::read_children(const XmlElement& element, const Table& typed_by, const QString& prefix)
{
    read_children(element, typed_by, [&](const QString& name) { return naming_(prefix + name); });
}

void RecordReader::read_children(const XmlElement& element, const Table& typed_by, const Naming& naming)
{
    const std::vector<XmlElement> children = element.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        take(naming(child->local_name()), child->text(), typed_by);
}

void RecordReader::set(const QString& field, Value value)
{
    buffer_.insert(key_of(field), std::move(value));
}

Value RecordReader::get(const QString& field) const
{
    return buffer_.value(key_of(field));
}

int RecordReader::append(const Table& table)
{
    Record row;
    for (const Field& field : table.layout().fields()) {
        const auto held = buffer_.constFind(key_of(field.name));
        if (held != buffer_.cend())
            row.set(field.name, *held);
    }
    try {
        return table.append(row);
    } catch (const Error&) {
        // A number too wide for its field: that field stays blank, and the rest of the row is kept.
        for (const Field& field : table.layout().fields())
            if (!fits(field, row[field.name]))
                row.set(field.name, Value{});
        return table.append(row);
    }
}

void RecordReader::blank(const Table& table, const QStringList& keep)
{
    for (const Field& field : table.layout().fields())
        if (!keep.contains(field.name, Qt::CaseInsensitive))
            buffer_.insert(key_of(field.name), blank_of(field));
}

int RecordReader::record(const XmlElement& element, const Table& table, const QStringList& keep)
{
    read_attributes(element, table);
    const int recno = append(table);
    blank(table, keep);
    return recno;
}

void RecordReader::take(const QString& field, const QString& text, const Table& typed_by)
{
    char type = 'C';
    if (const auto position = typed_by.layout().find(field))
        type = type_letter(typed_by.layout().fields()[*position].type);
    else if (const auto held = buffer_.constFind(key_of(field)); held != buffer_.cend())
        type = type_letter(*held);
    set(field, prev_val(text, type));
}

QString RecordReader::field_name(QStringView xml_name)
{
    const QString name = xml_name.toString();
    auto known = names_.constFind(name);
    if (known == names_.cend())
        known = names_.insert(name, naming_(name));
    return *known;
}

} // namespace zur
