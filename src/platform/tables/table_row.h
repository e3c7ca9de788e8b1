#pragma once

#include "platform/tables/record.h"

#include <QByteArray>

#include <map>
#include <memory>

namespace zur {

namespace storage {
class Store;
}

/// One row of a table, as it was when it was read. Cheap: only the fields that are asked for are decoded.
class TableRow {
public:
    /// The record number, from 1; 0 for the blank row that a table shows at its end.
    int number() const { return number_; }
    bool deleted() const;

    /// An `Error` when the table has no such field.
    const Value operator[](const QString& field) const;
    /// The field at a position of the layout, from 0.
    Value at(int position) const;
    /// The field as `operator[]` reads it, also in a record whose deletion mark is neither a blank nor a star, for
    /// which `operator[]` raises: for telling what such a record is about, never for taking it for a live one. Other
    /// damage raises as there.
    Value salvage(const QString& field) const;
    /// A character field's text with the blanks that pad it to its width.
    QString padded(const QString& field) const;
    bool has_field(const QString& field) const;
    /// A copy of every field.
    Record record() const;

private:
    friend class Table;

    TableRow(std::shared_ptr<storage::Store> store, int number, QByteArray bytes);

    std::shared_ptr<storage::Store> store_;
    int number_;
    QByteArray bytes_;
    /// Buffered changes by field position, which hide what the bytes say.
    std::map<int, Value> buffered_;
};

} // namespace zur
