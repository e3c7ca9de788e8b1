/*
 * Turns field values into fixed-size record bytes and back, and keeps hash indexes and a window of
 * records read ahead. Work on the table's content runs inside `reading` or `writing`, which lock
 * the medium and refresh header, count and caches first; private helpers such as `fetch` and
 * `index_on` rely on that. A write encodes its values, adds memo texts, puts out record and
 * header, and then patches the caches. These belong to one version of the file and are dropped
 * when a refresh finds another.
 */
#include "platform/tables/storage/store.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/field_codec.h"
#include "platform/tables/storage/file.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace zur::storage {
namespace {

constexpr int read_ahead_bytes = 64 * 1024;

MemoFile open_memos(const QString& table_path)
{
    const QString path = MemoFile::path_beside(table_path);
    if (!file_exists(path))
        throw damaged(table_path, "chybí soubor " + path);
    return MemoFile{std::make_unique<File>(path)};
}

} // namespace

std::shared_ptr<Store> Store::in_memory(const Layout& layout)
{
    Format format = Format::of(layout);
    auto medium = std::make_unique<Memory>(format.empty_table());
    std::optional<MemoFile> memos;
    if (format.has_memos())
        memos.emplace(std::make_unique<Memory>(MemoFile::empty_content()));
    return std::make_shared<Store>(std::move(medium), std::move(format), std::move(memos), Sharing::exclusive);
}

std::shared_ptr<Store> Store::open(const QString& path, const std::vector<Tag>& tags, Sharing sharing,
                                   Duration patience)
{
    auto file = std::make_unique<File>(path, patience);
    file->hold(sharing);
    Format format;
    std::optional<MemoFile> memos;
    {
        // Held while the format is read and the memo file opened, so that another program's write
        // is not seen halfway.
        const MediumLock lock{*file, Sharing::shared};
        format = Format::read(*file, tags);
        if (format.has_memos())
            memos = open_memos(file->path());
    }
    return std::make_shared<Store>(std::move(file), std::move(format), std::move(memos), sharing);
}

void Store::create_files(const QString& path, const Layout& layout)
{
    // Comes before anything is touched, so a layout that cannot be stored leaves an existing table
    // as it was.
    require_storable(layout);
    const Format format = Format::of(layout);
    const QString native = native_path(path);
    make_folder(QFileInfo{native}.path());
    // Whoever has the old file open would go on using it, unaware that it is no longer the table.
    std::optional<File> present;
    if (file_exists(native)) {
        present.emplace(native);
        present->hold(Sharing::exclusive);
    }
    // The memo file goes first, because `open_memos` treats a table without one as damaged.
    if (format.has_memos())
        write_file(MemoFile::path_beside(native), MemoFile::empty_content());
    write_file(native, format.empty_table());
}

Store::Store(std::unique_ptr<Medium> medium, Format format, std::optional<MemoFile> memos, Sharing sharing)
    : medium_{std::move(medium)},
      format_{std::move(format)},
      memos_{std::move(memos)},
      sharing_{sharing},
      blank_(format_.record_size, '\0')
{
    blank_[0] = live_mark;
    // Each field is encoded from an empty value, so a new record has valid bytes in the fields
    // that its changes leave out.
    for (int position = 0; position < layout().size(); ++position)
        encode(layout().fields()[position], {}, blank_.data() + format_.places[position].offset);
}

template <typename Work>
auto Store::reading(Work work)
{
    // The lock comes before the refresh; the other way round, somebody could write between the
    // check and the work.
    const MediumLock lock{*medium_, Sharing::shared};
    refresh();
    return work();
}

template <typename Work>
auto Store::writing(Work work)
{
    require_writable(); // a file that is open only for reading cannot even be locked
    const MediumLock lock{*medium_, Sharing::exclusive};
    refresh();
    // Asked again because the refresh has just read the header anew, and another program may have
    // announced an index file since.
    require_writable();
    return work();
}

void Store::require_writable() const
{
    if (!medium_->writable())
        throw Error{errors::table_read_only, "Tabulka " + path() + " je jen pro čtení"};
    if (header_.announces_index_file()) {
        throw Error{errors::table_read_only,
                    "Do tabulky " + path() + " nelze zapisovat: má indexový soubor jiného programu, který by zastaral"};
    }
}

std::optional<Error> Store::write_refusal()
{
    return reading([&] { return guarded([&] { require_writable(); }); });
}

void Store::refresh()
{
    header_ = read_block<Header>(*medium_, 0);
    const Version now{header_.count, header_.write_count, medium_->state()};
    if (now == version_)
        return;
    indexes_.clear();
    ahead_.clear();
    count_ = records_held(now.state.size);
    // Set last: when `records_held` throws, the old version stays, and the next call checks the
    // file again instead of trusting a stale count.
    version_ = now;
}

int Store::records_held(qint64 size) const
{
    const qint64 counted = header_.count;
    // The division drops the end mark. With records of 50 bytes from offset 300 on, a file of 451
    // bytes gives 151 / 50 = 3.
    const qint64 held = std::max<qint64>(size - format_.records_start, 0) / format_.record_size;
    if (held == counted && counted < std::numeric_limits<int>::max())
        return static_cast<int>(counted);
    // What `append` leaves when it stops, killed or failed, after the bytes of its record and before their count. Its
    // deletion mark, written last, tells whether the record was finished: then the record and the end mark behind it
    // are whole. An unfinished record is none.
    if (header_.append_unfinished() && held == counted + 1 && counted < std::numeric_limits<int>::max()) {
        const int recno = static_cast<int>(held);
        // The old end mark is still in this place if the append stopped early, so the count stays
        // as the header has it.
        if (medium_->bytes_at(format_.offset_of(recno), 1) != QByteArrayView{&live_mark, 1})
            return recno - 1;
        if (size == format_.offset_of(recno + 1) + 1 && medium_->bytes_at(size - 1, 1) == QByteArrayView{&end_mark, 1})
            return recno;
    }
    throw damaged(path(), "hlavička udává počet záznamů " + QString::number(counted) + ", ale soubor o velikosti " +
                              QString::number(size) + " bajtů jich obsahuje " + QString::number(held));
}

Value Store::value(const QByteArray& record, int position) const
{
    require_mark(record.constData());
    return value_despite_mark(record, position);
}

Value Store::value_despite_mark(const QByteArray& record, int position) const
{
    const Field& field = layout().fields().at(position);
    const char* const bytes = record.constData() + format_.places[position].offset;
    // The record holds just the number of the text's first block, little-endian unlike the numbers
    // in the memo file itself.
    if (field.type == FieldType::memo)
        return memos_->read(qFromLittleEndian<quint32>(bytes));
    if (std::optional<Value> value = decode(field, bytes))
        return std::move(*value);
    throw damaged(path(), "má chybnou hodnotu v poli " + field.name);
}

int Store::count()
{
    return reading([&] { return known_count(); });
}

QByteArray Store::read(int recno)
{
    return reading([&] { return fetch(recno); });
}

QByteArray Store::fetch(int recno) const
{
    // Records are numbered from 1, so an empty table refuses every number.
    if (recno < 1 || recno > known_count())
        throw Error{errors::no_such_record, "Záznam " + QString::number(recno) + " v tabulce není"};
    return medium_->bytes_at(format_.offset_of(recno), format_.record_size);
}

void Store::require_mark(const char* record) const
{
    if (*record != live_mark && *record != deleted_mark)
        throw damaged(path(), "má chybný záznam");
}

QByteArray Store::read_ahead(int recno)
{
    // A record within the window is served without a lock or a refresh, which is what makes
    // walking the table cheap.
    if (!place_ahead(recno))
        reading([&] { fetch_ahead(recno); });
    const std::optional<qint64> place = place_ahead(recno);
    if (!place)
        return {};
    // Copies the bytes, so the caller's record outlives the next change of the window.
    return {ahead_.constData() + *place, format_.record_size};
}

std::optional<qint64> Store::place_ahead(int recno) const
{
    // With records of 50 bytes and a window starting at record 101, record 103 lies at 100.
    // Numbers before the window give a negative place.
    const qint64 place = qint64{recno - ahead_first_} * format_.record_size;
    return place >= 0 && place < ahead_.size() ? std::optional{place} : std::nullopt;
}

void Store::fetch_ahead(int recno)
{
    // Records of 100 bytes give 65536 / 100 + 1 = 656 at a time, fewer near the end: from record
    // 990 of 1000 on, 11 are left. The added one lets a record larger than the whole allowance
    // still be read, and past the end the result is 0.
    const int records = std::clamp(known_count() - recno + 1, 0, read_ahead_bytes / format_.record_size + 1);
    QByteArray bytes = std::exchange(ahead_, {}); // a failed read must leave nothing behind
    bytes.resize(qsizetype{records} * format_.record_size);
    if (records > 0)
        medium_->read(format_.offset_of(recno), bytes.data(), bytes.size());
    ahead_ = std::move(bytes);
    ahead_first_ = recno;
}

std::optional<KeyHash> Store::hash_of(const Changes& key) const
{
    std::vector<int> fields;
    for (const auto& [position, value] : key)
        fields.push_back(position);
    QByteArray record;
    // The key is encoded into a blank record so that the hash is taken over the same bytes as for
    // a stored one. A value that its field cannot hold matches no record, hence no hash.
    if (guarded([&] { record = encoded(blank_, key); }))
        return std::nullopt;
    return hash_of(fields, record.constData());
}

KeyHash Store::hash_of(const std::vector<int>& fields, const char* record) const
{
    std::size_t hash = 0;
    for (const int position : fields) {
        const char* const bytes = record + format_.places[position].offset;
        // The order of the fields counts: hashes 5 and 7 give 5 * 31 + 7 = 162, the reverse 222. A
        // look-up must therefore name its fields in the order of the key that was hashed.
        hash = hash * 31 + std::hash<std::string_view>{}(significant_bytes(layout().fields()[position], bytes));
    }
    // Cut to 32 bits, so different keys may share a hash.
    return static_cast<KeyHash>(hash);
}

KeyIndex& Store::index_on(const std::vector<int>& fields)
{
    if (const auto known = indexes_.find(fields); known != indexes_.end())
        return known->second;
    // Built aside and stored when complete; a failed read then leaves no partial index to be found
    // by the next look-up.
    KeyIndex index;
    for (int recno = 1; recno <= known_count();) {
        // Moves the read-ahead window through the whole table. The inner loop advances `recno` by
        // the records fetched, at least one each time, so the outer loop ends. Deleted records are
        // indexed too.
        fetch_ahead(recno);
        for (const char* record = ahead_.cbegin(); record != ahead_.cend(); record += format_.record_size)
            index.set(recno++, hash_of(fields, record));
    }
    return indexes_[fields] = std::move(index);
}

std::pair<int, QByteArray> Store::next_with_hash(const std::vector<int>& fields, KeyHash hash, int after)
{
    return reading([&] {
        const int recno = index_on(fields).next(hash, after);
        // Fetched under the same lock as the look-up, so the bytes belong to the version that the
        // index describes.
        return std::pair{recno, recno == 0 ? QByteArray{} : fetch(recno)};
    });
}

int Store::append(const Changes& changes, Durability durability)
{
    // Encoded before the lock is taken, so a wrong value raises without anything having been
    // locked or written.
    QByteArray record = encoded(blank_, changes);
    return writing([&] {
        // The count includes a finished record left by an interrupted append, which is thereby
        // kept; an unfinished one is not counted and gets written over here.
        const int recno = known_count() + 1;
        const qint64 offset = format_.offset_of(recno);
        assign_ids(record);
        add_memos(record, changes);
        // The texts must be on the disk before a record that points at them.
        sync_memos(durability);
        header_.appending = Header::appending_mark;
        // Announces the append with the new record still uncounted. Without this mark,
        // `records_held` would take an extra record for damage.
        write_header(recno - 1);
        sync(durability);
        // The old end mark goes last, for the readers that trust it rather than the count.
        medium_->write(offset + 1, record.append(end_mark).sliced(1));
        // This byte replaces the old end mark and thereby declares the record finished, so the
        // rest has to be in place, and on the disk when durability asks for it.
        medium_->write(offset, QByteArrayView{record}.first(1));
        sync(durability);
        header_.appending = 0;
        write_header(recno);
        sync(durability);
        // Takes the end mark off again, since `note_written` expects exactly one record's bytes.
        record.chop(1);
        note_written(recno, record);
        return recno;
    });
}

void Store::update(int recno, const Changes& changes, Durability durability, bool claimed)
{
    require_writable(); // before the claim, which a file open only for reading cannot make
    // Claimed before the table is locked, so that waiting for the record's holder does not keep
    // the table locked. The claim lasts until the function returns, beyond the table lock.
    std::optional<RowClaim> claim;
    if (!claimed)
        claim.emplace(*medium_, recno);
    writing([&] {
        const QByteArray before = fetch(recno);
        require_mark(before.constData()); // a record of unknown state is not to be taken for a live one
        // Encoded over the present bytes, read under the lock, so fields that are not in `changes`
        // keep what others may have just written.
        QByteArray record = encoded(before, changes);
        add_memos(record, changes);
        sync_memos(durability);
        overwrite(recno, before, record);
        sync(durability);
    });
}

Changes Store::rehearse_update(int recno, const Changes& changes)
{
    const QByteArray record = encoded(read(recno), changes);
    require_writable();
    Changes stored;
    for (const auto& [position, given] : changes) {
        const bool is_memo = layout().fields()[position].type == FieldType::memo;
        // A memo would have to be added to the memo file to be read back, so its text makes the
        // trip through the code page alone; other fields are decoded from the encoded record.
        stored.emplace_back(position, is_memo ? from_cp1250(to_cp1250(given.text())) : value(record, position));
    }
    return stored;
}

void Store::set_deleted(int recno, bool deleted, bool claimed)
{
    require_writable(); // before the claim, which a file open only for reading cannot make
    std::optional<RowClaim> claim;
    if (!claimed)
        claim.emplace(*medium_, recno);
    writing([&] {
        const QByteArray before = fetch(recno);
        require_mark(before.constData()); // a recall would make whatever the record holds a live one
        // Just the first byte can differ. If the mark is already as asked, `overwrite` finds no
        // difference and writes nothing.
        overwrite(recno, before, (deleted ? deleted_mark : live_mark) + before.sliced(1));
    });
}

void Store::replace_all(const std::vector<Changes>& rows)
{
    if (sharing_ != Sharing::exclusive)
        throw Error{errors::needs_exclusive, "Tabulka " + path() + " musí být otevřena výhradně"};
    writing([&] {
        // Every value is checked before anything is written, even an id or a memo.
        std::vector<QByteArray> encoded_rows;
        encoded_rows.reserve(rows.size());
        for (const Changes& changes : rows)
            encoded_rows.push_back(encoded(blank_, changes));
        QByteArray records;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            assign_ids(encoded_rows[row]);
            add_memos(encoded_rows[row], rows[row]); // behind the old ones, which the old records need to the last
            // Releases each row once it is appended, so the table is not held twice in memory.
            records += std::exchange(encoded_rows[row], {});
        }
        // Synced whatever the caller does, because the new content refers to these texts as soon
        // as it is in place.
        sync_memos(Durability::synced);
        // A copy is changed, and `note_written` is not called: the next refresh meets a new write
        // count and drops the indexes and the window.
        Header header = header_;
        header.count = rows.size();
        header.write_count += 1;
        header.appending = 0;
        // Read after `assign_ids`, so the field descriptors carry the advanced next ids into the
        // new content.
        QByteArray content = medium_->bytes_at(0, format_.records_start);
        medium_->replace(content.replace(0, sizeof header, bytes_of(header)) + records + end_mark);
        // Comes after the exchange, when no record refers to a memo text any more.
        if (rows.empty() && memos_)
            memos_->clear();
    });
}

// Takes the record by value and changes its own copy, so `blank_` can be passed in and stays
// blank.
QByteArray Store::encoded(QByteArray record, const Changes& changes) const
{
    char* const bytes = record.data();
    for (const auto& [position, value] : changes)
        encode(layout().fields()[position], value, bytes + format_.places[position].offset);
    return record;
}

void Store::assign_ids(QByteArray& record)
{
    for (int position = 0; position < layout().size(); ++position) {
        const Field& field = layout().fields()[position];
        if (!field.assigns_ids)
            continue;
        const Format::Place place = format_.places[position];
        auto descriptor = read_block<FieldDescriptor>(*medium_, place.descriptor);
        const qint64 given = value(record, position).integer();
        // An id of 0 asks for the next one. With next id 10 and step 1, 0 becomes 10 and leaves
        // 11; a given 50 is kept and leaves 51; a given 3 is kept and leaves 10. A step of 0
        // counts as 1.
        const qint64 id = given != 0 ? given : qint64{descriptor.next_id};
        const qint64 next = std::max<qint64>(descriptor.next_id, id + std::max<int>(descriptor.id_step, 1));
        encode(field, id, record.data() + place.offset);
        encode(field, next, reinterpret_cast<char*>(&descriptor.next_id));
        // Written before the record, so a write that fails later skips an id rather than handing
        // it out twice.
        medium_->write(place.descriptor, bytes_of(descriptor));
    }
}

void Store::add_memos(QByteArray& record, const Changes& changes)
{
    for (const auto& [position, value] : changes) {
        // An empty text is stored as block 0. On an update the former text stays in the memo file,
        // with this record no longer pointing at it.
        if (layout().fields()[position].type == FieldType::memo)
            qToLittleEndian(memos_->add(value.text()), record.data() + format_.places[position].offset);
    }
}

void Store::sync_memos(Durability durability)
{
    if (durability == Durability::synced && memos_)
        memos_->sync();
}

void Store::sync(Durability durability)
{
    if (durability == Durability::synced)
        medium_->sync();
}

void Store::write_header(int count)
{
    count_ = count;
    header_.count = count;
    // Raised even when the count stays the same, because this is how other stores notice an
    // update.
    header_.write_count += 1;
    medium_->write(0, bytes_of(header_));
}

void Store::overwrite(int recno, const QByteArray& before, const QByteArray& after)
{
    const auto first = std::mismatch(after.begin(), after.end(), before.begin()).first;
    // Narrows the write to the bytes between the first and the last difference: from "ABCDE" to
    // "ABXYE", "XY" goes to position 2. Both records must have the same length.
    const auto last = std::mismatch(after.rbegin(), after.rend(), before.rbegin()).first.base();
    // Equal records leave the header alone too, so nobody's indexes are dropped for nothing.
    if (first == after.end())
        return;
    write_header(known_count()); // first, so that others distrust their indexes even if we die now
    medium_->write(format_.offset_of(recno) + (first - after.begin()), {first, last});
    note_written(recno, after);
}

void Store::note_written(int recno, const QByteArray& record)
{
    for (auto& [fields, index] : indexes_)
        index.set(recno, hash_of(fields, record.constData()));
    if (const std::optional<qint64> place = place_ahead(recno))
        std::ranges::copy(record, ahead_.data() + *place);
    // Taken after the write, so the next refresh recognises our own change and keeps the caches.
    // If a write fails before this point, the old version stays and the changed header makes the
    // refresh discard them.
    version_ = Version{header_.count, header_.write_count, medium_->state()};
}

} // namespace zur::storage
