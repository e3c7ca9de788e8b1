/*
 * Checks how a delivery file becomes rows: parse_delivery splits the text into values by position,
 * and read_delivery_file decodes the file and fits those values into a layout. The heading line is
 * dropped unread, so column names in the file have no effect.
 */
#include "console/delivery_file.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {
namespace {

using namespace fields;
using testing::ElementsAre;

struct Parsed {
    const char* text;
    std::vector<QStringList> lines;
};

TEST(DeliveryFile, ValuesArePositionalAndAnApostropheEndsATextOnlyBeforeACommaOrTheEnd)
{
    // In 'Těsnění O'Ring čerpadla','x' the apostrophe before R stays in the text, and the one
    // before the comma closes it. Blank lines give no row, and an unclosed text runs to the end of
    // its line.
    const Parsed cases[] = {
        {"'A','B'\n'K7A1','C'\n", {{"K7A1", "C"}}},
        // The first line is skipped whatever it holds.
        {"'K7A1','C'\r\n'K5B2','V'\r\n", {{"K5B2", "V"}}},
        {"h\n'K7A1','C','Těsnění O'Ring čerpadla','x'\n", {{"K7A1", "C", "Těsnění O'Ring čerpadla", "x"}}},
        {"h\n'rock 'n' roll'\n", {{"rock 'n' roll"}}},
        {"h\n'A', 12 ,'',8\n", {{"A", "12", "", "8"}}},
        {"h\n'a, b','c' \n", {{"a, b", "c"}}},
        {"h\n\n'A'\n\r\n", {{"A"}}},
        {"h\n'unclosed, text\n", {{"unclosed, text"}}},
        {"h", {}},
    };
    for (const Parsed& parsed : cases)
        EXPECT_EQ(parse_delivery(QString::fromUtf8(parsed.text)), parsed.lines) << parsed.text;
}

TEST(DeliveryFile, IsReadInWindows1250IntoItsLayoutAndAnEmptyFileIsAFailure)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("C_sda_nd.da0");
    write_file(path, to_cp1250(u"'Typorig','fabrikant','SJKPOV','spocet'\r\n'K7A1','C','Těsnění čerpadla',12,'x'\r\n"));

    // SJKPOV holds 8 characters, so "Těsnění čerpadla" is cut after the blank and trims to
    // "Těsnění". The fifth value, 'x', has no field and is dropped.
    const Table parts = read_delivery_file(
        path, Layout{text("Typorig", 4), text("fabrikant", 1), text("SJKPOV", 8), integer("spocet")});
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(trim(parts["SJKPOV"].text()), "Těsnění");
    EXPECT_EQ(parts["spocet"].integer(), 12);
    EXPECT_TRUE(file_exists(path));

    // A file of no bytes is an error, whereas a heading alone parses to no rows.
    write_file(path, {});
    EXPECT_THROW(read_delivery_file(path, parts.layout()), Error);
    EXPECT_THROW(read_delivery_file(folder.filePath("missing.da0"), parts.layout()), Error);
}

} // namespace
} // namespace zur
