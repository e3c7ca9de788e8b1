/*
 * Checks how several openings of one table file, in this process and in forked ones, keep each
 * other out and see each other's writes. The fixture writes two rows before a test begins. A child
 * then opens the same path itself, and lines sent through the pipes, or the wait for its end, put
 * the steps of both processes in a fixed order. Locks must end with the process that holds them,
 * so some children are killed and not asked to finish.
 */
#include "tests/platform/tables/fixtures.h"
#include "tests/platform/tables/other_process.h"

#include <set>

namespace zur {
namespace {

using namespace std::chrono_literals;

class SharedTable : public WithTableFile {
protected:
    // The layout is declared further down but initialised before this body runs, so it can be used
    // here. The local table goes away with the constructor, and a test starts with no opening left
    // over.
    SharedTable()
    {
        const Table table = create_table_file(path, layout);
        table.append({{"Key", "A"}, {"Part", 1}, {"Note", "první"}});
        table.append({{"Key", "B"}, {"Part", 1}, {"Note", "druhá"}});
    }

    const Layout layout =
        Layout{auto_id("Id"), text("Key", 8), integer("Part"), integer("Writer"), memo("Note")}.tagged("KeyPart",
                                                                                                       {"Key", "Part"});
};

TEST_F(SharedTable, SharedAndExclusiveOpeningsKeepEachOtherOut)
{
    // The number is what our opening raises while theirs is held, and 0 stands for no error. Only
    // two shared openings go together.
    const std::tuple<Sharing, Sharing, int> cases[] = {
        {Sharing::shared, Sharing::shared, 0},
        {Sharing::shared, Sharing::exclusive, errors::access_denied},
        {Sharing::exclusive, Sharing::shared, errors::access_denied},
        {Sharing::exclusive, Sharing::exclusive, errors::access_denied},
    };
    for (const auto& [theirs, ours, number] : cases) {
        // Captured by name, as clang before 16 cannot capture a structured binding.
        OtherProcess other{[&, theirs = theirs](const OtherProcess::Side& test) {
            const Table table = open_table(path, {.sharing = theirs});
            test.say("open");
            // Nothing is ever said to this child, so it blocks here with the table still open
            // until it is killed.
            test.hear();
        }};
        ASSERT_EQ(other.hear(), "open");
        EXPECT_EQ(error_of([&, ours = ours] { open_table(path, {.sharing = ours}); }), number);
        other.kill();
        // kill() only sends the signal. Without this wait the exclusive opening below could come
        // while the child still holds the file.
        other.wait();
        EXPECT_EQ(error_of([&] { open_table(path, {.sharing = Sharing::exclusive}); }), 0) << "gone with its process";
    }
    EXPECT_EQ(error_of([&] { open_table(folder.filePath("Free/None.dbf")); }), errors::file_not_found);
}

TEST_F(SharedTable, AppendsOfSeveralProcessesEachGetTheirOwnRecord)
{
    constexpr int writers = 4;
    constexpr int rows = 150;
    std::vector<std::unique_ptr<OtherProcess>> others;
    for (int writer = 1; writer <= writers; ++writer) {
        others.push_back(std::make_unique<OtherProcess>([&, writer](const OtherProcess::Side& test) {
            const Table table = open_table(path);
            // The table is opened before this wait, so that the appends of the four children
            // overlap as much as possible.
            test.hear(); // all begin together
            QByteArray numbers;
            for (int part = 1; part <= rows; ++part) {
                // Notes are 1 to 70 letters long, with a letter for each writer: part 69 of writer
                // 1 is seventy times "b", and its part 70 a single "b". A memo overwritten by
                // another process would show a foreign letter or a wrong length.
                const QString note = QString{part % 70 + 1, QChar('a' + writer)};
                numbers += QByteArray::number(table.append({{"Writer", writer}, {"Part", part}, {"Note", note}})) + ' ';
            }
            test.say(numbers);
        }));
    }
    for (const auto& other : others)
        other->say("go");

    std::set<int> all;
    const Table table = open_table(path);
    for (int writer = 1; writer <= writers; ++writer) {
        // Each number is followed by a blank. Without trimming the last one, the split would give
        // 151 pieces instead of 150.
        const QList<QByteArray> numbers = others[writer - 1]->hear().trimmed().split(' ');
        ASSERT_EQ(numbers.size(), rows);
        for (int part = 1; part <= rows; ++part) {
            const TableRow row = table.row(numbers[part - 1].toInt());
            ASSERT_EQ(row["Writer"], writer);
            ASSERT_EQ(row["Part"], part);
            ASSERT_EQ(row["Note"], QString(part % 70 + 1, QChar('a' + writer))) << "memo space is nobody else's";
            ASSERT_EQ(row["Id"], row.number()) << "ids are given under the same lock";
            all.insert(row.number());
        }
    }
    // The set drops duplicates, so it reaches 4 * 150 = 600 only if no record number was given
    // twice. The count below adds the two rows of the fixture.
    EXPECT_EQ(all.size(), std::size_t{writers} * rows);
    EXPECT_EQ(table.count(), writers * rows + 2);
}

TEST_F(SharedTable, ALookUpNeverAnswersFromAStaleIndex)
{
    const Table table = open_table(path, {layout.tags()});
    for (int i = 0; i < 100; ++i) // enough for the index to be sorted
        ASSERT_TRUE(table.seek("KeyPart", "B", 1));
    EXPECT_FALSE(table.seek("Key", "C"));

    // The child turns (A, 1), (B, 1) into (A, 2), (C, 1), (B, 1). The key B with part 1 thus moves
    // from row 2 to row 3, and an index kept from before would still answer 2.
    OtherProcess other{[&](const OtherProcess::Side&) {
        const Table theirs = open_table(path);
        theirs.update(2, {{"Key", "C"}});
        theirs.update(1, {{"Part", 2}});
        theirs.append({{"Key", "B"}, {"Part", 1}});
    }};
    // The child must have ended before the look-ups, or they might run ahead of its writes. Exit
    // code 0 also tells that it raised no Error.
    ASSERT_EQ(other.wait(), 0);

    EXPECT_TRUE(table.seek("KeyPart", "B", 1));
    EXPECT_EQ(table.recno(), 3);
    EXPECT_THAT(numbers_of(table.find_all("Key", "C")), ElementsAre(2));
    EXPECT_THAT(numbers_of(table.find_all("KeyPart", "A", 2)), ElementsAre(1));
    EXPECT_FALSE(table.seek("KeyPart", "A", 1));
    EXPECT_EQ(table.row(2)["Key"], "C");
}

TEST_F(SharedTable, AnUpdateChangesOnlyTheFieldsItSets)
{
    const Table ours = open_table(path);
    const Table theirs = open_table(path);
    // This reads row 1 through our opening before the other one changes it. If the update below
    // wrote back the whole row as read here, "A" and "první" would return.
    EXPECT_EQ(ours["Key"], "A");
    theirs.update({{"Key", "Z"}, {"Note", "jejich"}});
    ours.update({{"Part", 9}});
    EXPECT_EQ(theirs.record(), (Record{{"ID", 1}, {"KEY", "Z"}, {"PART", 9}, {"WRITER", 0}, {"NOTE", "jejich"}}));
}

TEST_F(SharedTable, ARowLockLastsAsLongAsItsHoldersProcess)
{
    OtherProcess other{[&](const OtherProcess::Side& test) {
        const Table table = open_table(path);
        const std::optional<RowLock> lock = table.try_lock_row(1);
        test.say(lock ? "locked" : "refused");
        table.update(1, {{"Part", 5}}); // its holder may write
        {
            // Closing any descriptor of a file drops all plain POSIX record locks that the process
            // has on it. The row lock must outlast that, which the parent checks after "closed".
            const Table another = open_table(path); // another opening that closes takes nothing away
        }
        test.say("closed");
        test.hear();
    }};
    ASSERT_EQ(other.hear(), "locked");
    ASSERT_EQ(other.hear(), "closed");

    const Table table = open_table(path, {}, 0s);
    EXPECT_FALSE(table.try_lock_row(1));
    EXPECT_EQ(error_of([&] { table.update(1, {{"Part", 6}}); }), errors::row_locked);
    EXPECT_EQ(error_of([&] { table.remove(1); }), errors::row_locked);
    EXPECT_EQ(table.row(1)["Part"], 5) << "reading is not hindered";
    // The child's lock covers row 1 alone, so row 2 can be written and locked from here.
    table.update(2, {{"Part", 6}});
    std::optional<RowLock> second = table.try_lock_row(2);
    EXPECT_TRUE(second);
    table.update(2, {{"Part", 7}});

    other.kill();
    other.wait();
    EXPECT_TRUE(table.try_lock_row(1));
    table.update(1, {{"Part", 6}});
    EXPECT_EQ(open_table(path).row(1)["Part"], 6);
    second.reset();
    EXPECT_TRUE(open_table(path).try_lock_row(2)) << "and ends with its last copy";
}

} // namespace
} // namespace zur
