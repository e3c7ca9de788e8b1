#pragma once

#include "platform/tables/access.h"
#include "platform/tables/errors.h"
#include "platform/tables/layout.h"
#include "platform/tables/record.h"
#include "platform/tables/table_row.h"
#include "platform/tables/value.h"

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace zur {

using RowTest = std::function<bool(const TableRow&)>;

/// One opening of a table, in a file or in memory, with its own record pointer, filter and buffer.
///
/// A `Table` is a cheap reference: its copies are the same opening, they keep it alive, and as with a pointer a `const`
/// one can still move and write. Records are numbered from 1, and a number never changes. A row is *visible* unless it
/// is deleted or filtered out; walks and searches meet only visible rows, in record order. Every read sees what other
/// openings and processes have written until then. Every failure is an `Error` (see errors.h).
class Table {
public:
    class Rows;
    class PointerGuard;

    /// A new, empty table in memory.
    explicit Table(const Layout& layout);

    const Layout& layout() const;
    bool has_field(const QString& field) const { return layout().find(field).has_value(); }
    /// The file-system path; empty for a table in memory.
    QString path() const;
    /// Whether both are the same opening.
    bool operator==(const Table& other) const { return opening_ == other.opening_; }

    // The current row. At the end of the table it is a blank one.

    const Value operator[](const QString& field) const { return row()[field]; }
    TableRow row() const;
    Record record() const { return row().record(); }

    // The record pointer. What moves it answers whether it stands on a row; otherwise it is at the end.

    /// 0 at the end.
    int recno() const;
    bool eof() const { return recno() == 0; }
    /// To that record, visible or not; `errors::no_such_record` when there is none.
    void go(int recno) const;
    bool go_top() const;
    bool go_bottom() const;
    void go_eof() const;
    /// To the next visible row.
    bool skip() const;
    /// To the first row that `find` gives.
    template <typename... Key>
    bool seek(const QString& tag, const Key&... key) const
    {
        return go_to(find(tag, key...));
    }
    /// To the first row, in the order of the keys, whose key in a tag of one character field begins with `prefix`.
    bool seek_prefix(const QString& tag, const QString& prefix) const;
    bool locate(const RowTest& test) const { return go_to(find_if(test)); }
    /// Puts the pointer back where it is now at the end of the scope.
    [[nodiscard]] PointerGuard keep_pointer() const;

    // Reading that leaves the pointer alone.

    /// All records, also the deleted and filtered ones: the highest record number.
    int count() const;
    int visible_count() const;
    int count_if(const RowTest& test) const;
    /// Whether no row is visible.
    bool empty() const;
    /// That record, visible or not; `errors::no_such_record` when there is none.
    TableRow row(int recno) const;
    /// `for (const TableRow& row : table.rows())`. The loop may write; it does not meet the rows that it appends.
    Rows rows() const;
    /// A copy of every visible row.
    std::vector<Record> records() const;
    std::optional<TableRow> find_if(const RowTest& test) const;
    /// The first row whose fields in `tag` equal `key`, exactly but for trailing blanks. The key's values are converted
    /// to the fields' types, and may be fewer than the fields. A field's name serves as a tag. The first look-up by
    /// a tag reads the table once; the following ones, and those after this opening's own writes, do not.
    template <typename... Key>
    std::optional<TableRow> find(const QString& tag, const Key&... key) const
    {
        const std::vector<TableRow> found = matches(tag, {Value{key}...}, true);
        return found.empty() ? std::nullopt : std::optional{found.front()};
    }
    /// Every such row.
    template <typename... Key>
    std::vector<TableRow> find_all(const QString& tag, const Key&... key) const
    {
        return matches(tag, {Value{key}...}, false);
    }

    // What is visible. None of these moves the pointer.

    /// An empty test removes the filter.
    void set_filter(RowTest test) const;
    /// A filter that shows the rows whose `field` equals `parent_field` (by default its namesake) in whichever row of
    /// `parent` is current.
    void follow(const Table& parent, const QString& field, const QString& parent_field = {}) const;
    void show_deleted(bool shown = true) const;

    // Writing. A value is converted to its field's type, a text is cut to the width and a number rounded to the
    // places; nothing (`Value{}`) blanks a field of any type. A name that is no field, or a number too wide for its
    // field, is an `Error`, and then nothing is written.

    /// Adds a row, with the other fields blank, makes it current and answers its record number.
    int append(const Record& values = {}, Durability durability = Durability::cached) const;
    /// `append` that passes over the names which are no fields: the way to copy a row into another layout.
    int append_matching(const Record& values) const { return append(matching(values)); }
    /// `append` of values in the order of the fields, which costs no look-up of names. Surplus values are dropped.
    int append_by_position(const std::vector<Value>& values) const;
    /// Changes these fields of the current row, and no others. At the end of the table it is an `Error`.
    void update(const Record& values, Durability durability = Durability::cached) const;
    void update(int recno, const Record& values, Durability durability = Durability::cached) const;
    /// Those of `values` that have a field here.
    Record matching(const Record& values) const;

    /// Marks a row as deleted. It keeps its number and can be recalled.
    void remove(int recno) const;
    void remove() const { remove(recno()); }
    void remove_if(const RowTest& test) const;
    void recall(int recno) const;
    void recall() const { recall(recno()); }

    /// Exchanges all records for `rows`, matched by name, in one step: after a failure or a crash the old ones are
    /// still there. A file must be open exclusively. The pointer goes to the top.
    void replace_all(const std::vector<Record>& rows) const;
    void clear() const { replace_all({}); }

    // Buffering. While it is on, `update` changes only what this opening sees. Other writes are never held back.

    /// Turning it off commits.
    void set_buffered(bool buffered) const;
    bool buffered() const;
    /// Writes the fields changed in all rows, over whatever others have put there meanwhile.
    void commit() const;

    /// Why every write would be refused now (`errors::table_read_only`): the file is open only for reading, or another
    /// program keeps an index file beside it. Nothing when writes are allowed, though one may still fail.
    std::optional<Error> write_refusal() const;

    /// Claims a row without waiting; nothing when somebody else has it. In memory there is nobody else. Every write of
    /// a row claims it for its own length, so that while the claim lives, only this opening and its copies write the
    /// row; others wait for it as long as their patience lasts, then raise `errors::row_locked`.
    [[nodiscard]] std::optional<RowLock> try_lock_row(int recno) const;

private:
    struct Opening;
    friend Table open_table(const QString& path, const OpenOptions& options, Duration patience);

    explicit Table(std::shared_ptr<storage::Store> store);

    TableRow row_of(int recno, QByteArray bytes) const;
    bool visible(const TableRow& row) const;
    /// The first visible row after record `after` and not beyond `last`.
    std::optional<TableRow> next_visible(int after, int last) const;
    std::vector<TableRow> matches(const QString& tag, std::vector<Value> key, bool first_only) const;
    bool go_to(const std::optional<TableRow>& row) const;
    void point_at(int recno) const;

    std::shared_ptr<Opening> opening_;
};

/// The visible rows of a table, read as they are needed.
class Table::Rows {
public:
    class Iterator {
    public:
        using value_type = TableRow;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Table table)
            : table_{std::move(table)}, last_{table_.count()}, row_{table_.next_visible(0, last_)}
        {
        }

        const TableRow& operator*() const { return *row_; }
        Iterator& operator++()
        {
            row_ = table_.next_visible(row_->number(), last_);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !row_; }

    private:
        Table table_;
        int last_;
        std::optional<TableRow> row_;
    };

    explicit Rows(Table table) : table_{std::move(table)} {}

    Iterator begin() const { return Iterator{table_}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Table table_;
};

class Table::PointerGuard {
public:
    explicit PointerGuard(Table table) : table_{std::move(table)}, recno_{table_.recno()} {}
    ~PointerGuard() { table_.point_at(recno_); }

    PointerGuard(const PointerGuard&) = delete;
    PointerGuard& operator=(const PointerGuard&) = delete;

private:
    Table table_;
    int recno_;
};

/// Opens a table file outside any workspace, on its first visible row. It stays open while a copy of the result lives.
Table open_table(const QString& path, const OpenOptions& options = {}, Duration patience = default_patience);

/// What storing `value` whole in `field` of a table file raises: `errors::numeric_overflow` for a number that
/// overflows the field, and for a text longer than the field, which a write would cut. Nothing when it fits whole.
std::optional<Error> unfit(const Field& field, const Value& value);

/// Makes an empty table file, with its folder and its memo file, in place of any that is there, and opens it shared.
/// One that is open anywhere stays as it is, and raises `errors::access_denied`.
Table create_table_file(const QString& path, const Layout& layout);

} // namespace zur
