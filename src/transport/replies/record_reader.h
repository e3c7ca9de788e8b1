#pragma once

// The common pattern by which parse methods fill result tables. One row buffer serves all tables of a reply: reading an
// element sets values by field name, appending copies the values of the table's fields, and a value stays until it is
// set or blanked again, so that it is carried into later rows of any table with a field of its name.
//
//     RecordReader reader{reply};
//     const Table cases = reader.create("x_GetCarSet", x_GetCarSet);
//     for (const XmlElement& car : document.all("Zur:CarSet"))
//         reader.record(car, cases);

#include "platform/tables/workspace.h"
#include "platform/xml/document.h"
#include "transport/replies/reply.h"

#include <QHash>

#include <functional>
#include <unordered_map>

namespace zur {

class RecordReader {
public:
    /// The field name of an element's XML name.
    using Naming = std::function<QString(const QString& name)>;

    /// `naming` is `convuppe` unless said otherwise.
    explicit RecordReader(Reply& reply, Naming naming = {});

    /// A result table, empty, in place of any of that name; the buffer is blanked for it and it is listed in
    /// `UsedCursor`.
    Table create(const QString& name, const Layout& layout);

    /// Sets a value for every attribute of `element`, in order, converted for the field of its name in `typed_by`.
    void read_attributes(const XmlElement& element, const Table& typed_by);
    /// The same, with a naming of its own.
    void read_attributes(const XmlElement& element, const Table& typed_by, const Naming& naming);
    /// Sets a value for every child element, from the last to the first, so that the first of two that give one name
    /// wins. The field name is `naming` of the child's name, without its namespace prefix, after `prefix`.
    void read_children(const XmlElement& element, const Table& typed_by, const QString& prefix = {});
    /// The same, with a naming of its own.
    void read_children(const XmlElement& element, const Table& typed_by, const Naming& naming);

    void set(const QString& field, const Value& value);
    /// Nothing when the buffer holds no value of that name.
    Value get(const QString& field) const;

    /// Appends a row of the buffer's values of the table's fields. A number that its field cannot hold is left blank.
    int append(const Table& table);
    /// Sets the buffer's value of each field of the table to that field's blank value, except for `keep`.
    void blank(const Table& table, const QStringList& keep = {});

    /// One record element of a servlet reply: its attributes, one row, and the buffer blanked for the table.
    int record(const XmlElement& element, const Table& table, const QStringList& keep = {});

private:
    /// What a reader needs to know of a layout, worked out once.
    struct Binding {
        /// Holds the table, so that no other layout can take the address of its own while the reader lives.
        Table table;
        /// The buffer's key of each field.
        std::vector<QString> keys;
        /// Each field's position, by its key.
        QHash<QString, int> positions;
        std::vector<Value> blanks;
    };

    const Binding& binding(const Table& table);
    /// The value that `text` gives the field of this key.
    void take(const QString& key, const QString& text, const Table& typed_by);
    /// The buffer's key of an attribute's field.
    const QString& key_of_attribute(QStringView xml_name);

    Reply& reply_;
    Naming naming_;
    /// By field name in capitals.
    QHash<QString, Value> buffer_;
    /// By the address of the layout, which a table keeps for its life.
    QHash<const Layout*, Binding> bindings_;
    /// The keys already worked out, by XML name; their places do not move.
    std::unordered_map<QString, QString> attribute_keys_;
    /// The same by where a name's text lies: the attributes of one document that share a name share its text, so that a
    /// name is found there, and checked, before it is looked up by what it says.
    std::unordered_map<const QChar*, const std::pair<const QString, QString>*> keys_by_place_;
};

} // namespace zur
