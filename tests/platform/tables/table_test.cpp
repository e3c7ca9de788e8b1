/*
 * Runs each test twice, on a table in memory and on one in a file, as the bool parameter of the
 * suite says. make() hides that difference, and terms() adds four known rows whose numbers the
 * tests of pointers, filters and look-ups rely on. The tests mostly hold a table as const and
 * still write through it and move its pointer, as it acts as a handle.
 */
#include "tests/platform/tables/fixtures.h"

namespace zur {
namespace {

/// Whatever is tested here holds in memory and in a file alike.
class AnyTable : public WithTableFile, public testing::WithParamInterface<bool> {
protected:
    Table make(const Layout& layout) const
    {
        if (!GetParam())
            return Table{layout};
        // The table returned here is dropped at once, so that no other opening stands in the way
        // of the exclusive one that follows.
        create_table_file(path, layout);
        return open_table(path, {layout.tags(), Sharing::exclusive});
    }

    Table terms() const
    {
        // In the order of the tag the rows are 1 (7, 1, AB), 3 (7, 10, AA), 4 (7, 10, ABCD) and 2
        // (8, 10, ABC). The fourth value of the last row has no field and is ignored.
        Table table = make(Layout{integer("Contract"), numeric("Model", 6, 1), text("Code", 4)}.tagged(
            "Terms", {"Contract", "Model", "Code"}));
        table.append_by_position({7, 1, "AB"});
        table.append_by_position({8, 10, "ABC"});
        table.append_by_position({7, 10, "AA"});
        table.append_by_position({7, 10, "ABCD", "surplus"});
        return table;
    }
};

INSTANTIATE_TEST_SUITE_P(, AnyTable, testing::Bool(), [](const auto& in) { return in.param ? "file" : "memory"; });

TEST_P(AnyTable, EveryTypeKeepsItsValueAndHasItsBlank)
{
    const Table table = make(every_type);
    // An empty table stands at its end, where the record holds the blank of each type: empty, yet
    // not nothing. It serves below as the expected value of what was never set or has been set to
    // nothing.
    const Record at_the_end = table.record();
    EXPECT_EQ(table.append(every_value), 1);
    EXPECT_EQ(table.append(), 2);

    for (const auto& [name, value] : every_value) {
        EXPECT_EQ(table.row(1)[name], value);
        EXPECT_EQ(table.row(1).record()[name], value);
        EXPECT_TRUE(at_the_end[name].empty() && !at_the_end[name].is_nothing()) << name.toStdString();
        EXPECT_EQ(table[name], name == "Id" ? 2 : at_the_end[name]);
        table.update(1, {{name, {}}});
        EXPECT_EQ(table.row(1)[name], at_the_end[name]);
    }
}

TEST_P(AnyTable, ValuesAreConvertedCutAndRounded)
{
    // Rate is three characters wide with two decimals. Written out, 0.50 takes four, so 0.5 must
    // be fitted in and not refused.
    const Table table = make(every_type + Layout{numeric("Rate", 3, 2)});
    table.append();
    // Texts are cut to 12 characters, and what the code page lacks becomes one question mark each,
    // even the emoji. Halves round away from zero: 12.345 gives 12.35 and -0.00005 gives -0.0001.
    // A day that does not exist, such as 30 February, is stored as the blank date.
    const std::tuple<QString, Value, Value> cases[] = {
        {"name", "Škoda lásky, která", "Škoda lásky,"},
        {"NAME", "Ñ😀ř", "??ř"},
        {"Name", 12.50_d, "12.5"},
        {"Price", "12,345 Kč", 12.35_d},
        {"Price", 99999.994_d, 99999.99_d},
        {"Rate", 0.5_d, 0.5_d},
        {"Count", " 42", 42},
        {"Amount", -0.00005_d, -0.0001_d},
        {"V_L_OdDatum", "2024-07-02T08:30:15", Date{2024, 7, 2}},
        {"V_L_OdDatum", "20240703", Date{2024, 7, 3}},
        {"V_L_OdDatum", "2024-02-30", Date{}},
        {"When", Date{2024, 7, 2}, DateTime{2024, 7, 2, 0, 0, 0}},
        {"When", "20240702083015", DateTime{2024, 7, 2, 8, 30, 15}},
        {"isOK", "TRUE", true},
        {"isOK", "false", false},
    };
    for (const auto& [field, given, stored] : cases) {
        table.update({{field, given}});
        EXPECT_EQ(table[field], stored);
    }
    EXPECT_EQ(table.row().padded("Name"), "12.5        ");
}

TEST_P(AnyTable, ARefusedWriteChangesNothing)
{
    const Table table = make(every_type);
    table.append(every_value);
    const Record before = table.record();
    // Each number is just past its limit. 99999.995 rounds to 100000.00, which is a character too
    // long; 2'147'483'648 is one more than 32 bits with a sign hold; and the Amount, times 10'000
    // for its four decimals, exceeds the largest 64-bit integer.
    const std::pair<Record::Entry, int> cases[] = {
        {{"Price", 99999.995_d}, errors::numeric_overflow},
        {{"Count", 2'147'483'648}, errors::numeric_overflow},
        {{"Amount", 922'337'203'685'478}, errors::numeric_overflow},
        {{"Colour", "red"}, errors::no_such_field},
    };
    for (const auto& [entry, number] : cases) {
        // Two good values go along with the bad one, so a write that gave up halfway would leave
        // "new" behind.
        const Record values{{"Name", "new"}, {"Note", "new"}, entry};
        EXPECT_EQ(error_of([&] { table.update(values); }), number);
        EXPECT_EQ(error_of([&] { table.append(values); }), number);
    }
    EXPECT_THAT(table.records(), ElementsAre(before));

    table.go_eof();
    EXPECT_EQ(error_of([&] { table.update({{"Name", "new"}}); }), errors::no_such_record);
    EXPECT_EQ(error_of([&] { table.go(2); }), errors::no_such_record);
}

TEST_P(AnyTable, IdsContinueAfterTheHighestEverGiven)
{
    const Table table = make(every_type);
    table.append({{"Id", 40}});
    // A lower id given by hand does not move the counter back, and neither does clearing the
    // table: the next id is 40 + 1.
    table.append({{"Id", 7}});
    table.clear();
    table.append();
    EXPECT_EQ(table["Id"], 41);
}

TEST_P(AnyTable, ThePointerMeetsOnlyVisibleRows)
{
    const Table table = terms();
    table.remove(1);
    // With row 1 deleted and row 4 filtered out, rows 2 and 3 are the visible ones.
    table.set_filter([](const TableRow& row) { return row["Code"] != "ABCD"; });

    EXPECT_TRUE(table.go_bottom());
    EXPECT_EQ(table.recno(), 3);
    EXPECT_TRUE(table.go_top());
    {
        // The guard puts the pointer back on row 2 when the block ends, although the second skip
        // has run past the last visible row.
        const auto pointer = table.keep_pointer();
        EXPECT_TRUE(table.skip());
        EXPECT_FALSE(table.skip());
        EXPECT_TRUE(table.eof());
    }
    EXPECT_THAT(numbers_of(table.rows()), ElementsAre(2, 3));
    EXPECT_EQ(table.recno(), 2);
    // count() includes deleted and filtered rows; visible_count() does not.
    EXPECT_EQ(table.count(), 4);
    EXPECT_FALSE(table.seek("Code", "AB"));

    table.show_deleted();
    ASSERT_TRUE(table.seek("Code", "AB"));
    EXPECT_TRUE(table.row().deleted());
    // This recalls the current row, which the look-up could reach only while deleted rows were
    // shown. Row 4 stays filtered out, hence three visible rows.
    table.recall();
    table.show_deleted(false);
    EXPECT_EQ(table.visible_count(), 3);
}

TEST_P(AnyTable, AFilterFollowsItsParent)
{
    const Table children = terms();
    const Table parent{Layout{integer("Id")}};
    parent.append({{"Id", 7}});
    parent.append({{"Id", 8}});
    children.follow(parent, "Contract", "Id");

    // The last append left the parent on Id 8, which only row 2 refers to. Moving the parent to Id
    // 7 is enough to change the rows seen, without calling follow() again.
    EXPECT_THAT(numbers_of(children.rows()), ElementsAre(2));
    parent.go_top();
    EXPECT_THAT(numbers_of(children.rows()), ElementsAre(1, 3, 4));
}

// A key may give only the leading fields of a tag, and blanks at its end do not count. The keys
// that must miss lie close to real ones: 4'294'967'303 is 2^32 + 7 and would become contract 7 if
// cut to 32 bits, and 1.04 would become model 1 if rounded to one decimal.
TEST_P(AnyTable, LookUpsAreExact)
{
    const Table table = terms();
    EXPECT_THAT(numbers_of(table.find_all("terms", 7)), ElementsAre(1, 3, 4));
    EXPECT_THAT(numbers_of(table.find_all("Terms", "7", 10)), ElementsAre(3, 4));
    EXPECT_THAT(numbers_of(table.find_all("Terms", 7, 10, "AA      ")), ElementsAre(3));

    // None of these may be cut, rounded or folded into a key that exists.
    for (const auto& [tag, key] : Record{{"Code", "A"},
                                         {"Code", "ab"},
                                         {"Code", "ABCDE"},
                                         {"Model", 1.04_d},
                                         {"Model", -1},
                                         {"Contract", 4'294'967'303}})
        EXPECT_FALSE(table.seek(tag, key)) << key.text().toStdString();
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(error_of([&] { table.seek("Colour", 1); }), errors::no_such_tag);

    // The first match in key order wins, so the pointer lands on "AA" in row 3, not on "AB" in row
    // 1.
    EXPECT_TRUE(table.seek_prefix("Code", "A"));
    EXPECT_EQ(table["Code"], "AA");
}

TEST_P(AnyTable, LookUpsAndWalksSeeTheirOwnWrites)
{
    const Table table = make({integer("Key"), text("Filler", 250)});
    constexpr int rows = 600; // several reads ahead, and enough look-ups for the index to be sorted
    for (int key = 1; key <= rows; ++key) {
        ASSERT_FALSE(table.seek("Key", key));
        table.append({{"Key", key}});
        ASSERT_EQ(table.find("Key", key).value().number(), key);
    }
    // Every turn appends a row and changes the one that the walk reaches next: at row 1, row 2
    // gets the key -2. Rows read ahead must therefore be refreshed. The walk must also leave out
    // the rows appended meanwhile, or it would not end after 600 turns.
    for (const TableRow& row : table.rows()) {
        ASSERT_EQ(row["Key"], row.number() == 1 ? 1 : -row.number());
        table.append();
        table.update(row.number() + 1, {{"Key", -row.number() - 1}});
        ASSERT_FALSE(table.seek("Key", row.number() + 1));
        ASSERT_EQ(table.find("Key", -row.number() - 1).value().number(), row.number() + 1);
    }
    EXPECT_EQ(table.count(), 2 * rows);
}

TEST_P(AnyTable, ReplacingAllRowsIsAllOrNothing)
{
    const Table table = make(every_type);
    table.append(every_value);
    const Record old = table.record();
    EXPECT_TRUE(table.seek("Count", old["Count"]));

    EXPECT_EQ(error_of([&] {
                  // The first record is good and the second too large for Price, so the failure
                  // comes after part of the work could have been done.
                  table.replace_all({Record{{"Note", "a"}}, Record{{"Price", 1'000'000}}});
              }),
              errors::numeric_overflow);
    EXPECT_THAT(table.records(), ElementsAre(old));
    EXPECT_EQ(table.append(), 2);
    EXPECT_EQ(table["Id"], 2) << "the failed step gave no ids away";

    // Unlike update() and append(), this ignores a field that the table lacks.
    table.replace_all({Record{{"Note", "new"}, {"Count", 5}, {"Colour", "red"}}});
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(table["Note"], "new");
    EXPECT_TRUE(table.seek("Count", 5));

    table.clear();
    EXPECT_TRUE(table.empty() && table.eof());
    table.append(every_value);
    EXPECT_EQ(table["Note"], every_value["Note"]);
}

} // namespace
} // namespace zur
