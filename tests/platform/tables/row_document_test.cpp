/*
 * Turns records into XML text and back. One test writes a record and reads it again, one appends a
 * document's row to a table in memory, and one hands malformed documents to the reader. Reading by
 * itself gives plain texts; appending to a table converts them to the types of its fields.
 */
#include "platform/tables/row_document.h"
#include "tests/platform/tables/fixtures.h"

namespace zur {
namespace {

TEST(RowDocument, CzechLettersSurviveTheDeclaredCodePage)
{
    // The note holds letters that Windows-1252 lacks, characters that XML reserves, a line break
    // and a control character that XML 1.0 forbids. That last one comes back as a space, the rest
    // unchanged.
    const Record row{{"vin", "TMBJJ7NE8L0123456"},
                     {"Note", "Příliš žluťoučký kůň & <úpěl> \"ďábelské\" ódy\r\n\x01"},
                     {"stamp", Date{2024, 7, 2}},
                     {"amount", 1234.5_d},
                     {"empty", ""}};
    const QString document = row_document("c_UCL", row);
    EXPECT_TRUE(document.startsWith(R"(<?xml version = "1.0" encoding="Windows-1252" standalone="yes"?>)"));
    EXPECT_TRUE(document.contains("<c_UCL>"));
    EXPECT_TRUE(document.contains("<stamp>2024-07-02</stamp>"));

    const std::optional<Record> read = read_row_document(document);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (Record{{"vin", "TMBJJ7NE8L0123456"},
                             {"Note", "Příliš žluťoučký kůň & <úpěl> \"ďábelské\" ódy\r\n "},
                             {"stamp", "2024-07-02"},
                             {"amount", "1234.5"},
                             {"empty", ""}}));
}

TEST(RowDocument, ARowGoesIntoATableByName)
{
    const Table table{{text("VIN", 17), date("Stamp"), numeric("Amount", 10, 2), logical("isOK"), memo("Note")}};
    // Element names match fields in any case, "unknown" has no field and is passed over, and
    // 12.345 is rounded to the two decimals of Amount.
    const QString document = R"(<?xml version = "1.0" encoding="Windows-1252" standalone="yes"?>
<Radky><c_UCL><vin>TMB</vin><stamp>2024-07-02</stamp><amount>12.345</amount><isok>true</isok>
<unknown>x</unknown><note>řádek</note></c_UCL></Radky>)";
    EXPECT_TRUE(append_row_document(table, document));
    EXPECT_EQ(
        table.record(),
        (Record{{"VIN", "TMB"}, {"Stamp", Date{2024, 7, 2}}, {"Amount", 12.35_d}, {"isOK", true}, {"Note", "řádek"}}));

    // A well-formed document without a row is no error: the answer is false and nothing is
    // appended.
    EXPECT_FALSE(append_row_document(table, "<DunelData/>"));
    EXPECT_EQ(table.count(), 1);
}

TEST(RowDocument, WhatIsNoSuchDocumentIsAnError)
{
    const char* const wrong[] = {
        "",
        "<DunelData><c_UCL><vin>1</vin></DunelData>",
        "<DunelData><c_UCL><vin>a & b</vin></c_UCL></DunelData>",
        R"(<!DOCTYPE d [<!ENTITY e SYSTEM "file:///etc/passwd">]><d><r><v>&e;</v></r></d>)",
    };
    for (const char* document : wrong)
        EXPECT_EQ(error_of([&] { read_row_document(document); }), errors::invalid_argument) << document;
}

} // namespace
} // namespace zur
