/*
 * Gives each opening of a table its own record pointer, filter, deletion switch and buffer over a
 * store that holds the records. Copies of a `Table` share one `Opening`, so a move or a filter set
 * through one copy shows in the others. Reads turn the store's bytes into rows through `row_of`,
 * which lays the buffered changes over them. Walks then go through `next_visible`, while keyed
 * look-ups merge the store's hash index with the buffer in `matches`. Updates go to the store at
 * once or wait in the buffer until `commit`.
 */
#include "platform/tables/table.h"

#include "platform/core/text.h"
#include "platform/tables/storage/field_codec.h"
#include "platform/tables/storage/file.h"
#include "platform/tables/storage/store.h"

#include <algorithm>

namespace zur {

using storage::Changes;
using storage::Store;

struct Table::Opening {
    std::shared_ptr<Store> store;
    int recno = 0;
    RowTest filter;
    bool shows_deleted = false;
    bool buffered = false;
    /// The changes that wait for a commit, by record number and field position.
    std::map<int, std::map<int, Value>> buffer;
    /// The rows that this opening has claimed, while a copy of the claim lives.
    std::map<int, std::weak_ptr<storage::File>> claims;

    // An entry whose lock has been let go still sits in the map, so finding the number is not
    // enough: the weak pointer must be alive too.
    bool holds_claim(int recno) const
    {
        const auto claim = claims.find(recno);
        return claim != claims.end() && !claim->second.expired();
    }
};

namespace {

// Names become positions here, before the store is called, so a name that is no field raises while
// nothing has been written.
Changes changes_of(const Layout& layout, const Record& values)
{
    Changes changes;
    changes.reserve(values.size());
    for (const auto& [name, value] : values)
        changes.emplace_back(layout.position(name), value);
    return changes;
}

bool any_row(const TableRow&)
{
    return true;
}

} // namespace

Table::Table(const Layout& layout) : Table{Store::in_memory(layout)} {}

Table::Table(std::shared_ptr<Store> store) : opening_{std::make_shared<Opening>(Opening{std::move(store)})} {}

Table open_table(const QString& path, const OpenOptions& options, Duration patience)
{
    Table table{Store::open(path, options.tags, options.sharing.value_or(Sharing::shared), patience)};
    table.go_top();
    return table;
}

std::optional<Error> unfit(const Field& field, const Value& value)
{
    if (field.type == FieldType::memo)
        return std::nullopt;
    // The width counts bytes of the stored code page, so the text is converted before it is
    // measured. A text of exactly the width still fits.
    if (field.type == FieldType::text && to_cp1250(value.text()).size() > field.width)
        return Error{errors::numeric_overflow, "Hodnota " + value.text() + " se nevejde do pole " + field.name};
    // The encoding goes into a scratch buffer that is thrown away; what counts is the error it may
    // raise, which `guarded` turns into the answer.
    QByteArray bytes(field.width, '\0');
    return guarded([&] { storage::encode(field, value, bytes.data()); });
}

Table create_table_file(const QString& path, const Layout& layout)
{
    Store::create_files(path, layout);
    return open_table(path, {.tags = layout.tags()});
}

const Layout& Table::layout() const
{
    return opening_->store->layout();
}

QString Table::path() const
{
    return opening_->store->path();
}

TableRow Table::row() const
{
    // `read` knows no record 0, so the end of the table gets a blank row with that number instead.
    return eof() ? row_of(0, opening_->store->blank_record()) : row(recno());
}

TableRow Table::row(int recno) const
{
    return row_of(recno, opening_->store->read(recno));
}

// The row takes its own copy of the buffered changes, so a later `update` or `commit` does not
// alter a row already handed out.
TableRow Table::row_of(int recno, QByteArray bytes) const
{
    TableRow row{opening_->store, recno, std::move(bytes)};
    if (const auto changes = opening_->buffer.find(recno); changes != opening_->buffer.end())
        row.buffered_ = changes->second;
    return row;
}

// Deletion is tested first, so a filter meets deleted rows only while they are shown. It judges
// the buffered values, not just the stored ones.
bool Table::visible(const TableRow& row) const
{
    return (opening_->shows_deleted || !row.deleted()) && (!opening_->filter || opening_->filter(row));
}

// `after` is left out and `last` is included: after 3 with a last of 5, records 4 and 5 are tried.
std::optional<TableRow> Table::next_visible(int after, int last) const
{
    for (int recno = after + 1; recno <= last; ++recno) {
        // Empty bytes mean that there is no such record, which ends the walk even short of `last`.
        QByteArray bytes = opening_->store->read_ahead(recno);
        if (bytes.isEmpty())
            break;
        if (TableRow row = row_of(recno, std::move(bytes)); visible(row))
            return row;
    }
    return std::nullopt;
}

int Table::recno() const
{
    return opening_->recno;
}

void Table::point_at(int recno) const
{
    opening_->recno = recno;
}

bool Table::go_to(const std::optional<TableRow>& row) const
{
    point_at(row ? row->number() : 0);
    return !eof();
}

// The row is read before the pointer moves, so a missing record raises and leaves the pointer
// where it was.
void Table::go(int recno) const
{
    go_to(row(recno));
}

bool Table::go_top() const
{
    return locate(any_row);
}

bool Table::go_bottom() const
{
    // Walks back from the highest number. When no row is visible it runs down to 0, which is the
    // end position.
    int recno = count();
    while (recno > 0 && !visible(row(recno)))
        --recno;
    point_at(recno);
    return !eof();
}

void Table::go_eof() const
{
    point_at(0);
}

bool Table::skip() const
{
    // At the end it stays there. The count is asked anew at each step, so rows appended since the
    // last one are reached.
    return !eof() && go_to(next_visible(recno(), count()));
}

// Reads all visible rows and keeps the smallest matching key. The comparison is strict, so among
// equal keys the lowest record number wins.
bool Table::seek_prefix(const QString& tag, const QString& prefix) const
{
    const int field = layout().key_fields(tag).front();
    std::optional<TableRow> first;
    for (const TableRow& row : rows()) {
        // The text comes without its padding, so it is padded again to the prefix's length: the
        // key "AB" must match the prefix "AB ".
        const QString key = row.at(field).text();
        if (key.leftJustified(prefix.size()).startsWith(prefix) && (!first || key < first->at(field).text()))
            first = row;
    }
    return go_to(first);
}

Table::PointerGuard Table::keep_pointer() const
{
    return PointerGuard{*this};
}

int Table::count() const
{
    return opening_->store->count();
}

int Table::visible_count() const
{
    return count_if(any_row);
}

int Table::count_if(const RowTest& test) const
{
    return static_cast<int>(std::ranges::count_if(rows(), std::cref(test)));
}

bool Table::empty() const
{
    return !find_if(any_row);
}

Table::Rows Table::rows() const
{
    return Rows{*this};
}

std::vector<Record> Table::records() const
{
    std::vector<Record> copies;
    for (const TableRow& row : rows())
        copies.push_back(row.record());
    return copies;
}

std::optional<TableRow> Table::find_if(const RowTest& test) const
{
    for (const TableRow& row : rows()) {
        if (test(row))
            return row;
    }
    return std::nullopt;
}

// Answers in record order. `first_only` stops at the first row that agrees and is visible.
std::vector<TableRow> Table::matches(const QString& tag, std::vector<Value> key, bool first_only) const
{
    std::vector<int> fields = layout().key_fields(tag);
    if (key.empty() || key.size() > fields.size())
        throw Error{errors::invalid_argument, "Klíč neodpovídá indexu " + tag};
    // A short key is compared with the leading fields of the tag: two values for a tag of three
    // fields use the first two.
    fields.resize(key.size());
    Changes wanted;
    // Values of different kinds are never equal, so the key must take the fields' types before it
    // is compared.
    for (std::size_t i = 0; i < key.size(); ++i)
        wanted.emplace_back(fields[i], storage::converted(layout().fields()[fields[i]].type, key[i]));
    const std::optional<storage::KeyHash> hash = opening_->store->hash_of(wanted);
    if (!hash)
        return {};

    // The index knows only hashes, and nothing of the buffer: it names the candidates, and their values decide.
    const auto next_candidate = [&](int after) -> std::optional<TableRow> {
        auto [recno, bytes] = opening_->store->next_with_hash(fields, *hash, after);
        // The lower of the next indexed and the next buffered record comes first, since a buffered
        // change may match where the stored row does not. After 4, with 9 from the index and 7 in
        // the buffer, 7 is tried, and then 9 is found again.
        const auto changed = opening_->buffer.upper_bound(after);
        if (changed != opening_->buffer.end() && (recno == 0 || changed->first < recno))
            return row(changed->first);
        return recno == 0 ? std::nullopt : std::optional{row_of(recno, std::move(bytes))};
    };
    std::vector<TableRow> found;
    for (auto row = next_candidate(0); row; row = next_candidate(row->number())) {
        // Drops rows that merely share the hash, and those whose buffered value no longer matches.
        const auto agrees = [&](const auto& part) { return row->at(part.first) == part.second; };
        if (!std::ranges::all_of(wanted, agrees) || !visible(*row))
            continue;
        found.push_back(*row);
        if (first_only)
            break;
    }
    return found;
}

void Table::set_filter(RowTest test) const
{
    opening_->filter = std::move(test);
}

// The fields are looked up once, so a wrong name raises here and not during a walk. The filter
// holds a copy of `parent`, which keeps that opening alive, and reads its current row at each
// test; moving the parent changes what is visible but does not move this table's pointer.
void Table::follow(const Table& parent, const QString& field, const QString& parent_field) const
{
    const int own = layout().position(field);
    const int leading = parent.layout().position(parent_field.isEmpty() ? field : parent_field);
    set_filter([=](const TableRow& row) { return row.at(own) == parent.row().at(leading); });
}

void Table::show_deleted(bool shown) const
{
    opening_->shows_deleted = shown;
}

// Goes to the store even while buffering is on. The pointer moves only after the store has
// succeeded, and the new row becomes current even if the filter hides it.
int Table::append(const Record& values, Durability durability) const
{
    point_at(opening_->store->append(changes_of(layout(), values), durability));
    return recno();
}

int Table::append_by_position(const std::vector<Value>& values) const
{
    const int given = std::min(static_cast<int>(values.size()), layout().size());
    Changes changes;
    changes.reserve(given);
    for (int position = 0; position < given; ++position) {
        // A value that is nothing is left out, and its field stays blank as in any appended row.
        if (!values[position].is_nothing())
            changes.emplace_back(position, values[position]);
    }
    point_at(opening_->store->append(changes, Durability::cached));
    return recno();
}

void Table::update(const Record& values, Durability durability) const
{
    update(recno(), values, durability);
}

void Table::update(int recno, const Record& values, Durability durability) const
{
    const Changes changes = changes_of(layout(), values);
    if (!buffered())
        return opening_->store->update(recno, changes, durability, opening_->holds_claim(recno));
    // The buffer takes the values that the rehearsal gives back, not the caller's. If the
    // rehearsal raises, the buffer is unchanged; a second change of the same field replaces the
    // first.
    for (auto& [position, value] : opening_->store->rehearse_update(recno, changes))
        opening_->buffer[recno][position] = std::move(value);
}

Record Table::matching(const Record& values) const
{
    Record known;
    for (const auto& [name, value] : values) {
        if (has_field(name))
            known.set(name, value);
    }
    for (const Field& field : layout().fields()) {
        // The copy of a file's row has such a field under its cut name.
        if (field.name.size() > stored_name_length && values.has(field.name))
            known.set(field.name, values[field.name]);
    }
    return known;
}

void Table::remove(int recno) const
{
    opening_->store->set_deleted(recno, true, opening_->holds_claim(recno));
}

void Table::remove_if(const RowTest& test) const
{
    // Removing during the walk is sound because a deleted row keeps its number, and the walk goes
    // on from that number.
    for (const TableRow& row : rows()) {
        if (test(row))
            remove(row.number());
    }
}

void Table::recall(int recno) const
{
    opening_->store->set_deleted(recno, false, opening_->holds_claim(recno));
}

void Table::replace_all(const std::vector<Record>& rows) const
{
    // All rows are prepared before the store is touched, so a value that cannot be matched to a
    // position leaves the old records alone.
    std::vector<Changes> changes;
    changes.reserve(rows.size());
    for (const Record& values : rows)
        changes.push_back(changes_of(layout(), matching(values)));
    opening_->store->replace_all(changes);
    // The buffered changes belong to the old record numbers. They go after the exchange has
    // succeeded, and before `go_top` reads the new rows through them.
    opening_->buffer.clear();
    go_top();
}

void Table::set_buffered(bool buffered) const
{
    // Commits first: if that raises, buffering stays on and the unwritten changes are kept.
    if (!buffered)
        commit();
    opening_->buffered = buffered;
}

bool Table::buffered() const
{
    return opening_->buffered;
}

void Table::commit() const
{
    // A row leaves the buffer only once it is written, so after a failure that row and the higher
    // ones still wait for another `commit`.
    for (auto& buffer = opening_->buffer; !buffer.empty(); buffer.erase(buffer.begin())) {
        const auto& [recno, changes] = *buffer.begin();
        opening_->store->update(recno, Changes(changes.begin(), changes.end()), Durability::cached,
                                opening_->holds_claim(recno));
    }
}

std::optional<Error> Table::write_refusal() const
{
    return opening_->store->write_refusal();
}

std::optional<RowLock> Table::try_lock_row(int recno) const
{
    if (path().isEmpty())
        return RowLock{nullptr};
    // A descriptor of its own, so that the claim does not end with this opening.
    const auto holder = std::make_shared<storage::File>(path());
    if (!holder->try_claim_row(recno))
        return std::nullopt;
    std::erase_if(opening_->claims, [](const auto& claim) { return claim.second.expired(); });
    // Only a weak reference is kept here; the `RowLock` owns the claim, which therefore ends with
    // its last copy.
    opening_->claims[recno] = holder;
    return RowLock{holder};
}

} // namespace zur
