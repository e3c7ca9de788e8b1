/*
 * Checks table files down to their bytes: what creating and appending write to the table and memo
 * files, and what opening, reading and writing do when those bytes have been altered. The damage
 * tests make a sound table, write back a patched copy and expect an error that names the fault.
 * Their offsets follow one plan: 32 bytes of header, 32 for each field, an end byte, 263 bytes of
 * room, then the records, each led by its deletion mark.
 */
#include "platform/core/files.h"
#include "tests/platform/tables/fixtures.h"

#include <QFile>

namespace zur {
namespace {

using TableFile = WithTableFile;

// A file that cannot be opened gives the same empty bytes as an empty one, so a caller that
// indexes into the result must know that the file exists.
QByteArray bytes_of_file(const QString& path)
{
    QFile file{path};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
}

// Truncating matters for the shorter contents, which would otherwise keep the tail of the old
// file. A failed ASSERT_TRUE leaves just this function, not the test that called it.
void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file{path};
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write(bytes);
}

TEST_F(TableFile, TheHeaderTellsTheVersionTheCodePageAndTheMemoFile)
{
    create_table_file(path, every_type);
    const QByteArray header = bytes_of_file(path);
    EXPECT_EQ(quint8(header[0]), 0x31) << "an integer field assigns the ids";
    EXPECT_EQ(quint8(header[28]) & 0x02, 0x02) << "memo file";
    EXPECT_EQ(quint8(header[29]), 0xC8) << "Windows-1250";
    // With no memo written yet, the memo file consists of its 512-byte header.
    EXPECT_EQ(bytes_of_file(memo_path).size(), 512);

    const QString plain = folder.filePath("Plain.dbf");
    create_table_file(plain, {integer("Count"), text("Name", 10)});
    // With neither an id nor a memo field, the version byte is the plain one, the flags are 0 and
    // no memo file is made.
    EXPECT_EQ(quint8(bytes_of_file(plain)[0]), 0x30);
    EXPECT_EQ(quint8(bytes_of_file(plain)[28]), 0);
    EXPECT_FALSE(file_exists(folder.filePath("Plain.fpt")));
}

TEST_F(TableFile, TextsAreWindows1250AndMemosLieInTheMemoFile)
{
    const Table table = create_table_file(path, {text("Name", 10), memo("Note")});
    table.append({{"Name", "Žluťák"}, {"Note", "Kůň úpěl ďábelské ódy"}});

    // "Žluťák" has six characters, so four blanks fill the field of ten.
    EXPECT_TRUE(bytes_of_file(path).contains("\x8Elu\x9D\xE1k    "));
    EXPECT_FALSE(bytes_of_file(path).contains("\xFAp\xECl"));
    // The literal is split because a hex escape swallows all hex digits that follow: "\xE1"
    // directly before "b" would be read as one longer number.
    EXPECT_TRUE(bytes_of_file(memo_path).contains("K\xF9\xF2 \xFAp\xECl \xEF\xE1"
                                                  "belsk\xE9 \xF3"
                                                  "dy"));
}

TEST_F(TableFile, ALongNameIsFoundOnDiskByItsFirstTenCharacters)
{
    const Layout layout{text("ZK_PRIJMENI", 20), text("zkm_majit", 5)};
    create_table_file(path, layout).append({{"ZK_PRIJMENI", "Nováková"}, {"zkm_majit", "ano"}});
    // The name of eleven characters is cut to ten and closed by a zero byte. The length is given
    // because the array would otherwise end before that zero.
    EXPECT_TRUE(bytes_of_file(path).contains(QByteArray{"ZK_PRIJMEN\0", 11}));

    const Table file = open_table(path);
    EXPECT_EQ(file["zk_prijmeni"], "Nováková");
    EXPECT_EQ(file["ZK_PRIJMEN"], "Nováková");
    EXPECT_EQ(file.record()["ZK_PRIJMENI"], "Nováková");
    // Cut to ten characters, ZK_PRIJMENIX is ZK_PRIJMEN and so is found; ZK_PRIJME has nine and is
    // a different name.
    EXPECT_EQ(error_of([&] { file["ZK_PRIJMENIX"]; }), 0) << "only the first ten count";
    EXPECT_EQ(error_of([&] { file["ZK_PRIJME"]; }), errors::no_such_field);

    // In memory the long name is the only one, and a copy from the file finds it.
    const Table copy{layout};
    copy.append_matching(file.record());
    EXPECT_EQ(copy["ZK_PRIJMENI"], "Nováková");
    EXPECT_EQ(copy["zkm_majit"], "ano");
    EXPECT_FALSE(copy.has_field("ZK_PRIJMEN"));
    EXPECT_EQ(error_of([&] {
                  // Both names are cut to V_L_OdDatu.
                  create_table_file(path, {text("V_L_OdDatum", 8), date("V_L_OdDatuX")});
              }),
              errors::invalid_argument)
        << "two names that are one on disk";
}

TEST_F(TableFile, PathsAndNamesIgnoreCase)
{
    create_table_file(path, {text("Name", 10), memo("Note")});
    // The memo file now differs in case from the table's name, so opening the table has to look
    // for it regardless of case.
    QFile::rename(memo_path, folder.filePath("Free/CARS.FPT"));

    const Table table = open_table(folder.path() + "\\FREE\\cars.DBF");
    table.append({{"NAME", "a"}, {"note", "poznámka"}});
    // path() gives the spelling on disk, not the one that the table was opened with.
    EXPECT_EQ(table.path(), path);
    EXPECT_EQ(open_table(path)["Note"], "poznámka");
    EXPECT_TRUE(table.has_field("nAmE"));
    EXPECT_FALSE(table.has_field("Names"));
}

TEST_F(TableFile, AForeignIndexFileLetsTheTableBeReadButNotWritten)
{
    create_table_file(path, every_type).append(every_value);
    QByteArray bytes = bytes_of_file(path);
    // Bit 0x01 of the flags says that the table has an index file of its own. None lies beside it
    // here; the bit alone is enough to forbid writing.
    bytes[28] = char(bytes[28] | 0x01);
    write_bytes(path, bytes);

    // Opened exclusively, since clear() on a shared table is refused with needs_exclusive and
    // would not show the error expected here.
    const Table table = open_table(path, {.sharing = Sharing::exclusive});
    EXPECT_EQ(table["Name"], every_value["Name"]);
    EXPECT_TRUE(table.seek("Count", every_value["Count"]));
    const std::function<void()> writes[] = {
        [&] { table.append(); },
        [&] {
            table.update({{"Name", "x"}});
        },
        [&] { table.remove(); },
        [&] { table.clear(); },
    };
    for (const auto& write : writes) {
        const std::optional<Error> error = guarded(write);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, errors::table_read_only);
        EXPECT_TRUE(error->message.contains("indexový soubor")) << error->message.toStdString();
    }
    EXPECT_EQ(bytes_of_file(path), bytes);
}

TEST_F(TableFile, DamageIsAnErrorAndNeverACrash)
{
    create_table_file(path, every_type).append(every_value);
    const QByteArray table = bytes_of_file(path);
    const QByteArray memos = bytes_of_file(memo_path);
    // Nine fields: 32 + 288 + 1 + 263 = 584, where the first record begins.
    const int header_size = 32 + 9 * 32 + 1 + 263;
    // The deletion mark and then the widths of every_type in its order, 58 bytes in all. A change
    // to that layout must be carried over here and into the offsets below.
    const int record_size = 1 + 4 + 12 + 8 + 4 + 8 + 8 + 8 + 1 + 4;
    // The memo's reference is the last field, at 584 + 58 - 4 = 638; the logical value is the byte
    // before it.
    const int note = header_size + record_size - 4;

    // Each case holds its name, the table's bytes and the memo file's bytes, with one of the two
    // files damaged. Field offsets add up the widths before them: the date starts at 584 + 1 + 4 +
    // 12 + 8 + 4 + 8 = 621. In the memo file the first block starts at 512, with its kind in four
    // bytes and its length in the next four.
    const std::vector<std::tuple<const char*, QByteArray, QByteArray>> cases = {
        {"empty", {}, memos},
        {"cut in the header", table.left(40), memos},
        {"cut in the record", table.left(header_size + 10), memos},
        {"no table", QByteArray{table}.replace(0, 1, "\x8B"), memos},
        {"record size", QByteArray{table}.replace(10, 1, "\x07"), memos},
        {"field width", QByteArray{table}.replace(32 + 32 + 16, 1, "\0"), memos},
        {"field type", QByteArray{table}.replace(32 + 11, 1, "X"), memos},
        {"count beyond the records", QByteArray{table}.replace(4, 1, "\x09"), memos},
        {"count below the records", QByteArray{table}.replace(4, 1, QByteArray(1, '\0')), memos},
        {"a record more than counted", table.chopped(1) + table.mid(header_size, record_size) + '\x1A', memos},
        {"deletion mark", QByteArray{table}.replace(header_size, 1, "#"), memos},
        {"date", QByteArray{table}.replace(header_size + 1 + 4 + 12 + 8 + 4 + 8, 2, "2x"), memos},
        {"number", QByteArray{table}.replace(header_size + 1 + 4 + 12, 2, "1a"), memos},
        {"logical", QByteArray{table}.replace(note - 1, 1, "x"), memos},
        {"memo block", QByteArray{table}.replace(note, 4, QByteArray{"\x01\0\0\0", 4}), memos},
        {"memo beyond", QByteArray{table}.replace(note, 4, QByteArray{"\0\0\x01\0", 4}), memos},
        {"memo file cut", table, memos.left(600)},
        {"memo header", table, memos.left(100)},
        {"memo kind", table, QByteArray{memos}.replace(512 + 3, 1, "\x07")},
        {"memo length", table, QByteArray{memos}.replace(512 + 4, 1, "\x7F")},
    };
    for (const auto& [what, table_bytes, memo_bytes] : cases) {
        write_bytes(path, table_bytes);
        write_bytes(memo_path, memo_bytes);
        const std::optional<Error> error = guarded([&] {
            const Table damaged = open_table(path);
            // Opening does not look into the fields, so each record is read in full to bring out
            // damage to a mark, a value or a memo.
            for (const TableRow& row : damaged.rows())
                row.record();
        });
        ASSERT_TRUE(error) << what;
        EXPECT_EQ(error->number, errors::table_damaged) << what << ": " << error->message.toStdString();
        EXPECT_TRUE(error->message.contains("je poškozen")) << what;
    }

    // The sound table is put back, so that the missing memo file is the sole fault.
    write_bytes(path, table);
    QFile::remove(memo_path);
    EXPECT_EQ(error_of([&] { open_table(path); }), errors::table_damaged) << "no memo file";
}

TEST_F(TableFile, AHeaderThatCountsOtherRecordsThanTheFileHoldsIsDamageAndNothingIsWrittenOverARecord)
{
    const Table written = create_table_file(path, Layout{text("Name", 10)});
    for (const char* name : {"první", "druhý", "třetí"})
        written.append({{"Name", name}});
    const QByteArray whole = bytes_of_file(path);
    const qint64 size = whole.size();
    // Byte 4 is the lowest byte of the record count, which is enough for counts this small.
    const auto counted = [&](char count) { return QByteArray{whole}.replace(4, 1, QByteArray(1, count)); };
    // The number held follows from the size: the header takes 328 bytes, a record 11, and an end
    // mark closes the file, so 328 + 3 * 11 + 1 = 362 bytes hold 3 records.
    const auto told = [&](int count, int held) {
        return "Soubor " + path + " je poškozen: hlavička udává počet záznamů " + QString::number(count) +
               ", ale soubor o velikosti " + QString::number(size) + " bajtů jich obsahuje " + QString::number(held);
    };
    // A count that is too low is the dangerous one: with 2 told, an append would land on the third
    // record.
    for (const auto& [count, message] : {std::pair{'\2', told(2, 3)}, {'\0', told(0, 3)}, {'\4', told(4, 3)}}) {
        write_bytes(path, counted(count));
        const std::optional<Error> error = guarded([&] { open_table(path).append({{"Name", "čtvrtý"}}); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, message);
        EXPECT_EQ(bytes_of_file(path), counted(count)) << "nothing written";
    }
}

TEST_F(TableFile, TheRecordsBeginBehindTheDescriptorsAndTheRoomThatTheVersionKeepsAfterThem)
{
    const Table written = create_table_file(path, Layout{text("Name", 10)});
    for (const char* name : {"první", "druhý"})
        written.append({{"Name", name}});
    const QByteArray whole = bytes_of_file(path);
    const int descriptors_end = 32 + 32;
    const int backlink = 263;
    // The header's length told in bytes 8 and 9, and `room` bytes between the descriptors' end and the records.
    const auto laid_out = [&](char version, int told, int room) {
        // Keeps everything up to the end byte, puts in `room` zero bytes and goes on with the
        // records, so the told length and the real gap can be varied apart from each other.
        QByteArray bytes =
            whole.left(descriptors_end + 1) + QByteArray(room, '\0') + whole.mid(descriptors_end + 1 + backlink);
        bytes[0] = version;
        // The length is stored low byte first: 328 is 0x0148, so byte 8 gets 0x48 and byte 9 gets
        // 0x01.
        bytes[8] = static_cast<char>(told & 0xFF);
        bytes[9] = static_cast<char>(told >> 8);
        return bytes;
    };
    const int sound = descriptors_end + 1 + backlink;
    // The flag tells whether the table must open. A told length of 65 is right for version 0x03,
    // whose records follow the end byte at once, but too short for 0x30, 0x31 and 0x32, which keep
    // 263 bytes there, whether or not the file really has them.
    const std::vector<std::tuple<const char*, QByteArray, bool>> cases = {
        {"as made", laid_out('\x30', sound, backlink), true},
        {"longer, as another program may leave it", laid_out('\x30', sound + 5, backlink + 5), true},
        {"the oldest version, which keeps no room", laid_out('\x03', descriptors_end + 1, 0), true},
        {"without the room, the records right behind the descriptors", laid_out('\x30', descriptors_end + 1, 0), false},
        {"told without the room, which the file still has", laid_out('\x30', descriptors_end + 1, backlink), false},
        {"the version that assigns ids, without the room", laid_out('\x31', descriptors_end + 1, 0), false},
        {"the version with texts of varying length, without the room", laid_out('\x32', descriptors_end + 1, 0), false},
    };
    for (const auto& [what, bytes, sound_header] : cases) {
        SCOPED_TRACE(what);
        write_bytes(path, bytes);
        if (sound_header) {
            QStringList names;
            for (const TableRow& row : open_table(path).rows())
                names << row["Name"].trimmed();
            EXPECT_EQ(names, (QStringList{"první", "druhý"}));
            continue;
        }
        // The append is tried as well, so that a header wrongly accepted would show up as a
        // changed file below.
        const std::optional<Error> error = guarded([&] { open_table(path).append({{"Name", "třetí"}}); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, "Soubor " + path + " je poškozen: má chybnou hlavičku");
        EXPECT_EQ(bytes_of_file(path), bytes) << "nothing written";
    }
}

TEST_F(TableFile, ARecordWhoseDeletionMarkIsNeitherIsDamagedAloneAndIsNotWritten)
{
    const Layout layout{text("Name", 10)};
    const Table written = create_table_file(path, layout);
    for (const char* name : {"první", "druhý", "třetí"})
        written.append({{"Name", name}});
    // The records begin at 328 and take 11 bytes each, the mark and ten characters, so the second
    // mark is at 339.
    const qint64 second = 32 + 32 + 1 + 263 + 11;
    // A sound mark is a blank for a live record or an asterisk for a deleted one.
    for (const char mark : {'X', '\0'}) {
        write_bytes(path, QByteArray{bytes_of_file(path)}.replace(second, 1, QByteArray(1, mark)));
        const QByteArray damaged = bytes_of_file(path);
        const Table table = open_table(path);
        QStringList read;
        QStringList refused;
        for (const TableRow& row : table.rows()) {
            // The guard is around the single row, so the error of record 2 does not end the walk
            // and record 3 is still read.
            if (const std::optional<Error> error = guarded([&] { read << row["Name"].trimmed(); }))
                refused << QString::number(row.number()) + ": " + error->message;
        }
        EXPECT_EQ(read, (QStringList{"první", "třetí"}));
        EXPECT_EQ(refused, QStringList{"2: Soubor " + path + " je poškozen: má chybný záznam"});
        EXPECT_EQ(error_of([&] { table.update(2, {{"Name", "jiný"}}); }), errors::table_damaged);
        EXPECT_EQ(error_of([&] { table.recall(2); }), errors::table_damaged) << "not made a live record";
        EXPECT_EQ(error_of([&] { table.remove(2); }), errors::table_damaged);
        EXPECT_EQ(bytes_of_file(path), damaged);
    }
}

TEST_F(TableFile, NoTableIsReplacedUnderTheFeetOfItsUsers)
{
    create_table_file(path, every_type).append(every_value);
    const Table shared = open_table(path);
    EXPECT_EQ(error_of([&] { shared.clear(); }), errors::needs_exclusive);
    // `shared` still holds the file open, and creating the table anew would pull it away from that
    // user.
    EXPECT_EQ(error_of([&] { create_table_file(path, every_type); }), errors::access_denied);
    shared.append();
    EXPECT_EQ(open_table(path).count(), 2);
}

TEST_F(TableFile, BufferedChangesWaitForTheCommit)
{
    create_table_file(path, every_type).append(every_value);
    const Table table = open_table(path, {.tags = {{"Key", {"Name", "Count"}}}});
    const Table other = open_table(path);
    // Taken before any change, as the base for the record expected after the commit.
    Record expected = other.record();
    table.set_buffered(true);

    table.update({{"Name", "nový"}, {"Note", "jiná"}});
    // 1000000.00 takes ten characters and Price has eight. The refused update must leave the
    // changes buffered before it in place.
    EXPECT_EQ(error_of([&] { table.update({{"Price", 1'000'000}}); }), errors::numeric_overflow);
    EXPECT_EQ(table["Name"], "nový");
    // The table's own index already follows the buffered name, while the other handle below still
    // reads the old one.
    EXPECT_TRUE(table.seek("Key", "nový", every_value["Count"]));
    EXPECT_EQ(other["Name"], every_value["Name"]);
    // Writes to the same record from outside: Count is not among the buffered changes, Note is.
    other.update(1, {{"Count", 7}, {"Note", "ostatní"}});

    table.commit();
    EXPECT_TRUE(table.buffered());
    // The commit writes just the fields that were changed: Count keeps the 7 of the other handle,
    // and for Note, changed on both sides, the later commit wins.
    expected.set("Name", "nový").set("Count", 7).set("Note", "jiná");
    EXPECT_EQ(other.record(), expected);
    EXPECT_EQ(open_table(path).record(), expected);
}

} // namespace
} // namespace zur
