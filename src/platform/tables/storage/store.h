#pragma once

#include "platform/core/error.h"
#include "platform/tables/storage/format.h"
#include "platform/tables/storage/key_index.h"
#include "platform/tables/storage/memo_file.h"
#include "platform/tables/value.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zur::storage {

/// Values by the position of their field.
using Changes = std::vector<std::pair<int, Value>>;

/// The records of one opened table, as bytes. A table in memory is the same bytes as a file, on another `Medium`.
///
/// Each call locks the table for its own length only, and begins by checking whether anybody else has written; if so,
/// the indexes and the records read ahead are forgotten. The store's own writes keep both up to date. A write goes
/// memo, record, count, so that the table is readable wherever its writer dies; an append marks the header while it
/// writes, so that its record is told from damage until it is counted. A record whose deletion mark is neither raises
/// for each of its values, and holds no other record back.
class Store {
public:
    static std::shared_ptr<Store> in_memory(const Layout& layout);
    static std::shared_ptr<Store> open(const QString& path, const std::vector<Tag>& tags, Sharing sharing,
                                       Duration patience);
    static void create_files(const QString& path, const Layout& layout);

    Store(std::unique_ptr<Medium> medium, Format format, std::optional<MemoFile> memos, Sharing sharing);

    const Layout& layout() const { return format_.layout; }
    QString path() const { return medium_->path(); }
    const QByteArray& blank_record() const { return blank_; }
    Value value(const QByteArray& record, int position) const;
    /// `value`, also of a record whose deletion mark is neither a blank nor a star.
    Value value_despite_mark(const QByteArray& record, int position) const;

    int count();
    QByteArray read(int recno);
    /// For walking the table: reads many records at once, and is as fresh as the last other call. Empty past the end.
    QByteArray read_ahead(int recno);

    /// Nothing for a key that its fields cannot hold.
    std::optional<KeyHash> hash_of(const Changes& key) const;
    /// The number and bytes of the first record after `after` whose `fields` have this hash; 0 when there is none.
    std::pair<int, QByteArray> next_with_hash(const std::vector<int>& fields, KeyHash hash, int after);

    int append(const Changes& changes, Durability durability);
    /// Claims the record for the write, unless the caller holds its lock already (`claimed`).
    void update(int recno, const Changes& changes, Durability durability, bool claimed);
    /// Writes nothing, but raises what `update` would raise, and answers the values as they would be read back.
    Changes rehearse_update(int recno, const Changes& changes);
    void set_deleted(int recno, bool deleted, bool claimed);
    void replace_all(const std::vector<Changes>& rows);
    /// What a write would raise for the table as it stands now, whatever the record; nothing when it may be written.
    std::optional<Error> write_refusal();

private:
    /// Differs after any write, ours or another program's.
    struct Version {
        quint32 count;
        quint64 write_count;
        Medium::State state;

        bool operator==(const Version&) const = default;
    };

    /// Runs `work` under the lock, on a store that is up to date.
    template <typename Work>
    auto reading(Work work);
    template <typename Work>
    auto writing(Work work);
    void require_writable() const;
    void refresh();

    int known_count() const { return count_; }
    /// The records of a file of `size` bytes, as the header counts them. A count that the file does not bear out is
    /// damage, unless the difference is what an interrupted `append` leaves, one record behind the count: it is
    /// counted when it was finished, and otherwise is none and is written over by the next append.
    int records_held(qint64 size) const;
    QByteArray fetch(int recno) const;
    void require_mark(const char* record) const;
    void fetch_ahead(int recno);
    /// Where a record lies in `ahead_`, if it does.
    std::optional<qint64> place_ahead(int recno) const;

    KeyHash hash_of(const std::vector<int>& fields, const char* record) const;
    KeyIndex& index_on(const std::vector<int>& fields);

    /// `record` with the changes, but their memos blank. Whatever can be wrong with a value is raised here.
    QByteArray encoded(QByteArray record, const Changes& changes) const;
    void assign_ids(QByteArray& record);
    void add_memos(QByteArray& record, const Changes& changes);
    void sync_memos(Durability durability);
    void sync(Durability durability);
    void write_header(int count);
    void overwrite(int recno, const QByteArray& before, const QByteArray& after);
    /// Brings what is remembered up to date with a record that we have written.
    void note_written(int recno, const QByteArray& record);

    std::unique_ptr<Medium> medium_;
    Format format_;
    std::optional<MemoFile> memos_;
    Sharing sharing_;
    QByteArray blank_;

    Header header_{};
    /// The records that there are, which differs from the header's count only after an interrupted append.
    int count_ = 0;
    /// What `indexes_` and `ahead_` are true for.
    std::optional<Version> version_;
    /// By the positions of the key's fields.
    std::map<std::vector<int>, KeyIndex> indexes_;
    /// Whole records, from number `ahead_first_` on.
    QByteArray ahead_;
    int ahead_first_ = 1;
};

} // namespace zur::storage
