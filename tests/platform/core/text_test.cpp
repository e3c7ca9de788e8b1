/*
 * Checks the conversion to and from Windows-1250 and the rules for case, trimming, prefixes and
 * Czech sorting.
 */
#include "platform/core/text.h"
#include "tests/support/printing.h"

#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(Text, Windows1250KeepsEveryByteAndMarksWhatItLacks)
{
    // The emoji is two UTF-16 units but gives a single question mark.
    EXPECT_EQ(to_cp1250(u"Šťěř€ Ω😀"), "\x8A\x9D\xEC\xF8\x80 ??");

    QByteArray every_byte;
    for (int byte = 0; byte < 256; ++byte)
        every_byte += static_cast<char>(byte);
    EXPECT_EQ(to_cp1250(from_cp1250(every_byte)), every_byte);
}

TEST(Text, FollowsTheHostsRules)
{
    EXPECT_EQ(upper("žluťoučký ß µ"), "ŽLUŤOUČKÝ ß µ");
    EXPECT_EQ(trim("  a b\t "), "a b\t");
    EXPECT_FALSE(has_prefix("FEROK01", ""));
    EXPECT_TRUE(has_prefix("FEROK01", "FEROK"));
    // In Czech, "ch" is a letter of its own that follows "h".
    EXPECT_TRUE(czech_less("hrad", "chata"));
    EXPECT_TRUE(czech_less("čaj", "dům"));
}

} // namespace
} // namespace zur
