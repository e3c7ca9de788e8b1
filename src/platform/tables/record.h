#pragma once

#include "platform/tables/value.h"

#include <initializer_list>
#include <vector>

namespace zur {

/// Named values in order: the copy of a row, or what is to be written into one. Names ignore case.
///
///     Record{{"Z_ID", 1}, {"CZAK", "Z1"}}
///
/// The copy of a table file's row knows its fields by their long names too, as the table does.
class Record {
public:
    struct Entry {
        QString name;
        Value value;

        bool operator==(const Entry& other) const;
    };

    Record() = default;
    Record(std::initializer_list<Entry> entries) : entries_{entries} {}

    bool has(const QString& name) const { return find(name) != size(); }
    /// Nothing when the record has no such name.
    const Value operator[](const QString& name) const;

    /// Replaces the value of that name, or adds it at the end.
    Record& set(const QString& name, Value value);
    /// Sets every value of `changes`.
    Record& merge(const Record& changes);
    Record& remove(const QString& name);

    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    /// The same names and values in the same order.
    bool operator==(const Record& other) const { return entries_ == other.entries_; }

private:
    friend class TableRow;

    /// `size()` when the name is not there.
    int find(const QString& name) const;

    std::vector<Entry> entries_;
    bool cut_names_ = false;
};

} // namespace zur
