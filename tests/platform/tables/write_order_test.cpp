#include "platform/tables/storage/store.h"
#include "tests/platform/tables/fixtures.h"

#include <algorithm>
#include <span>

namespace zur::storage {
namespace {

/// Every write and sync of a table and its memos, in the order made.
struct Journal {
    enum File { table, memos };
    struct Entry {
        File file;
        qint64 offset;
        QByteArray bytes;
        bool sync = false;
    };

    std::vector<Entry> entries;

    /// The two files as they are when the writer stops after `steps` entries, and after the first `partly` bytes of the
    /// next one, as a full disk or a kill in the middle of a write leaves it.
    std::pair<QByteArray, QByteArray> replayed(std::size_t steps, QByteArray table_bytes, QByteArray memo_bytes,
                                               qsizetype partly = 0) const
    {
        for (std::size_t step = 0; step <= steps && step < entries.size(); ++step) {
            const Entry& entry = entries[step];
            QByteArray& bytes = entry.file == table ? table_bytes : memo_bytes;
            const QByteArray written =
                step < steps ? entry.bytes : entry.bytes.first(std::min(partly, entry.bytes.size()));
            if (entry.sync || written.isEmpty())
                continue;
            if (entry.offset + written.size() > bytes.size())
                bytes.resize(entry.offset + written.size());
            bytes.replace(entry.offset, written.size(), written);
        }
        return {table_bytes, memo_bytes};
    }
};

/// Memory that writes down what is done to it.
class Journaled final : public Medium {
public:
    Journaled(const QByteArray& bytes, Journal& journal, Journal::File file)
        : memory_{bytes}, journal_{journal}, file_{file}
    {
    }

    QString path() const override { return {}; }
    State state() const override { return memory_.state(); }
    bool writable() const override { return true; }
    void read(qint64 offset, char* bytes, qint64 size) const override { memory_.read(offset, bytes, size); }
    void write(qint64 offset, QByteArrayView bytes) override
    {
        journal_.entries.push_back({file_, offset, bytes.toByteArray()});
        memory_.write(offset, bytes);
    }
    void replace(const QByteArray&) override { FAIL() << "not expected here"; }
    void sync() override { journal_.entries.push_back({file_, 0, {}, true}); }
    void lock(Sharing) override {}
    void unlock() noexcept override {}
    void lock_row(int) override {}
    void unlock_row(int) noexcept override {}

private:
    Memory memory_;
    Journal& journal_;
    Journal::File file_;
};

/// A store of the two files as they are.
std::unique_ptr<Store> store_of(const QByteArray& table_bytes, const QByteArray& memo_bytes)
{
    Format format = Format::read(Memory{table_bytes}, {});
    return std::make_unique<Store>(std::make_unique<Memory>(table_bytes), std::move(format),
                                   MemoFile{std::make_unique<Memory>(memo_bytes)}, Sharing::shared);
}

std::vector<Record> rows_in(Store& store)
{
    std::vector<Record> rows;
    for (int recno = 1; recno <= store.count(); ++recno) {
        const QByteArray record = store.read(recno);
        Record row;
        for (int position = 0; position < store.layout().size(); ++position)
            row.set(store.layout().fields()[position].name, store.value(record, position));
        rows.push_back(row);
    }
    return rows;
}

std::vector<Record> rows_of(const QByteArray& table_bytes, const QByteArray& memo_bytes)
{
    return rows_in(*store_of(table_bytes, memo_bytes));
}

/// That the two files that a writer stopped at `where` left hold the rows from `before` or from `after` its write, and
/// that the next writer goes on from there: its row comes after every row that there is.
void expect_before_or_after(const std::pair<QByteArray, QByteArray>& files, const std::vector<Record>& before,
                            const std::vector<Record>& after, const std::string& where)
{
    std::vector<Record> rows;
    const std::optional<Error> error = guarded([&] { rows = std::apply(rows_of, files); });
    ASSERT_FALSE(error) << where << ": " << error->message.toStdString();
    EXPECT_TRUE(rows == before || rows == after) << where;

    const std::unique_ptr<Store> next = std::apply(store_of, files);
    const int recno = next->append({{1, "poslední"}}, Durability::cached);
    std::vector<Record> then = rows_in(*next);
    ASSERT_FALSE(then.empty());
    EXPECT_EQ(recno, static_cast<int>(then.size()));
    EXPECT_EQ(then.back()["Name"], Value{"poslední"}) << where;
    then.pop_back();
    EXPECT_EQ(then, rows) << where;
}

/// That the synced writes among `entries`, the first two of those that `ends` bound, reached the disk in the order in
/// which they are made: memo, then record, then count.
void expect_synced_in_order(const std::vector<Journal::Entry>& entries, const Format& format,
                            const std::vector<std::size_t>& ends)
{
    const auto is_memo = [](const Journal::Entry& entry) { return !entry.sync && entry.file == Journal::memos; };
    const auto is_record = [&](const Journal::Entry& entry) {
        return !entry.sync && entry.file == Journal::table && entry.offset >= format.records_start;
    };
    const auto is_count = [](const Journal::Entry& entry) {
        return !entry.sync && entry.file == Journal::table && entry.offset == 0;
    };
    const auto synced_between = [&](Journal::File file, std::size_t from, std::size_t to) {
        return std::ranges::any_of(std::span{entries}.subspan(from, to - from),
                                   [&](const Journal::Entry& entry) { return entry.sync && entry.file == file; });
    };
    for (std::size_t write = 0; write < 2; ++write) {
        for (std::size_t before = ends[write]; before < ends[write + 1]; ++before) {
            for (std::size_t after = before + 1; after < ends[write + 1]; ++after) {
                if (is_memo(entries[before]) && is_record(entries[after])) {
                    EXPECT_TRUE(synced_between(Journal::memos, before, after)) << before << " to " << after;
                }
                if (write == 0 && is_record(entries[before]) && is_count(entries[after])) {
                    EXPECT_TRUE(synced_between(Journal::table, before, after)) << before << " to " << after;
                }
            }
        }
    }
}

TEST(Memory, HoldsWhatIsWrittenAnywhereAsOneStretchOfBytesWould)
{
    // A table in memory of some megabytes, written in pieces that straddle the edges of its blocks: appended, written
    // over in the middle, and grown past its end with a gap.
    constexpr qint64 megabyte = qint64{1024} * 1024;
    const QByteArray head = "head of the table";
    Memory memory{head};
    QByteArray expected = head;
    const auto write = [&](qint64 offset, const QByteArray& bytes) {
        memory.write(offset, bytes);
        if (offset + bytes.size() > expected.size())
            expected.resize(offset + bytes.size(), '\0');
        expected.replace(offset, bytes.size(), bytes);
    };
    for (int piece = 0; expected.size() < 3 * megabyte + 17; ++piece)
        write(expected.size(), QByteArray(333'331, static_cast<char>('a' + piece % 26)));
    write(megabyte - 5, "across the first edge");
    write(2 * megabyte, QByteArray(2 * megabyte + 3, 'z'));
    write(expected.size() + 100, "after a gap");
    write(0, "HEAD");

    ASSERT_EQ(memory.state().size, expected.size());
    // The gap holds no bytes that were written: it is read, but not compared.
    const qint64 gap = expected.size() - 11 - 100;
    QByteArray read(expected.size(), Qt::Uninitialized);
    memory.read(0, read.data(), read.size());
    EXPECT_TRUE(read.first(gap) == expected.first(gap));
    EXPECT_EQ(read.last(11), "after a gap");
    QByteArray stretch(30, Qt::Uninitialized);
    memory.read(megabyte - 10, stretch.data(), stretch.size());
    EXPECT_EQ(stretch, expected.sliced(megabyte - 10, 30));
    EXPECT_THROW(memory.read(expected.size() - 5, stretch.data(), 6), Error);

    memory.replace("new");
    EXPECT_EQ(memory.state().size, 3);
    EXPECT_EQ(memory.bytes_at(0, 3), "new");
    EXPECT_THROW(memory.read(0, stretch.data(), 4), Error);
}

TEST(WriteOrder, AWriterThatStopsAnywhereLeavesTheTableBeforeOrAfterItsWrite)
{
    const Layout layout{auto_id("Id"), text("Name", 10), memo("Note"), memo("More")};
    const Format format = Format::of(layout);
    const QByteArray empty_table = format.empty_table();
    const QByteArray empty_memos = MemoFile::empty_content();
    Journal journal;
    Store store{std::make_unique<Journaled>(empty_table, journal, Journal::table), format,
                MemoFile{std::make_unique<Journaled>(empty_memos, journal, Journal::memos)}, Sharing::exclusive};

    const std::vector<std::function<void()>> writes = {
        [&] {
            store.append({{1, "první"}, {2, QString(100, u'ř')}, {3, "další"}}, Durability::synced);
        },
        [&] {
            store.update(1, {{1, "změněný"}, {2, "jiná poznámka"}}, Durability::synced, false);
        },
        [&] {
            store.append({{2, "druhá"}}, Durability::cached);
        },
        [&] { store.set_deleted(1, true, false); },
    };
    std::vector<std::size_t> ends{0};
    for (const auto& write : writes) {
        write();
        ends.push_back(journal.entries.size());
    }

    std::vector<std::vector<Record>> states;
    for (const std::size_t end : ends)
        states.push_back(std::apply(rows_of, journal.replayed(end, empty_table, empty_memos)));
    ASSERT_EQ(states.back().size(), 2U);
    EXPECT_EQ(states.back()[0], (Record{{"Id", 1}, {"Name", "změněný"}, {"Note", "jiná poznámka"}, {"More", "další"}}));
    EXPECT_EQ(states.back()[1], (Record{{"Id", 2}, {"Name", ""}, {"Note", "druhá"}, {"More", ""}}));

    for (std::size_t write = 0; write < writes.size(); ++write) {
        for (std::size_t step = ends[write]; step <= ends[write + 1]; ++step) {
            // An append is also stopped in the middle of each of its writes; an update changes values in place.
            const bool append = write == 0 || write == 2;
            const qsizetype longest = append && step < ends[write + 1] ? journal.entries[step].bytes.size() - 1 : 0;
            for (qsizetype partly = 0; partly <= longest; ++partly) {
                const std::string where = "write " + std::to_string(write) + ", step " + std::to_string(step) +
                                          ", bytes " + std::to_string(partly);
                expect_before_or_after(journal.replayed(step, empty_table, empty_memos, partly), states[write],
                                       states[write + 1], where);
            }
        }
    }

    expect_synced_in_order(journal.entries, format, ends);
}

} // namespace
} // namespace zur::storage
