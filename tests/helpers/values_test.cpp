/*
 * Pins the exact text that the helper functions write for given input, mostly through tables of
 * input and expected output. The tests share two constant times and no other state, so they can
 * run in any order. Functions that fall back on the current time get it as an argument, which
 * keeps their results fixed. Accented Czech letters appear throughout, because escaping, folding
 * and filtering each treat them differently from plain letters.
 */
#include "helpers/cleaners.h"
#include "helpers/customer_codes.h"
#include "helpers/escaping.h"
#include "helpers/filters.h"
#include "helpers/formats.h"
#include "platform/core/text.h"
#include "tests/support/printing.h"

#include <gtest/gtest.h>

namespace zur {
namespace {

using Cases = std::initializer_list<std::pair<QString, QString>>;

const DateTime morning{2004, 3, 4, 7, 5, 9};
// Differs from morning in each part, so a result shows which of the two times was used.
const DateTime now{2024, 7, 2, 19, 30, 15};

TEST(Escaping, ConvtransWritesEachListedCharacterAsItsOwnReference)
{
    // The input is read once: the ampersand of a reference already there is escaped, but the new
    // one is not, so &#58; becomes &#38;&#35;58&#59;. The numbers are of two kinds: Š gives its
    // Unicode number 352, while š gives 154, its byte in code page 1250. The last row holds
    // characters that pass unchanged.
    for (const auto& [text, markup] : Cases{
             {"TFKJB46Y0A1234567", "TFKJB46Y0A1234567"},
             {"&#58;", "&#38;&#35;58&#59;"},
             {"Dvůr & sad", "Dv&#367;r &#38; sad"},
             {"ŠšŤťŽžČčá", "&#352;&#154;&#356;&#157;&#142;&#158;&#268;&#269;&#225;"},
             {"„€—“", "„&#128;&#151;&#147;"},
             {" \u00A0\t\r\nˇ˘˛˝˙‚…†‡‰‹ñ", " \u00A0\t\r\nˇ˘˛˝˙‚…†‡‰‹ñ"},
         })
        EXPECT_EQ(convtrans(text).markup, markup);

    QString code_page;
    // Counting the references over the whole code page catches a character added to the list or
    // dropped from it, which the rows above could miss.
    for (int byte = 0; byte < 256; ++byte)
        code_page += cp1250_character(byte);
    EXPECT_EQ(convtrans(code_page).markup.count("&#"), 142);
}

TEST(Escaping, ConvAndWritesEntitiesAndTurnsSlashesIntoHyphens)
{
    // An entity in the input gets no special treatment: its own ampersand is escaped again.
    EXPECT_EQ(conv_and(R"( <"Č'"> &amp; 12/3\4)").markup, " &lt;&quot;Č'&quot;&gt; &amp;amp; 12-3-4");
}

TEST(Formats, DatesAndTimes)
{
    EXPECT_EQ(ttoxml(morning), "2004-03-04T07:05:09");
    EXPECT_EQ(ttoxml(morning.date()), "2004-03-04T00:00:00");
    // An empty date is handled differently by each function: ttoxml writes zeros, dttoxml takes
    // now and _dtoxml gives an empty text.
    EXPECT_EQ(ttoxml(Date{}), "0000-00-00T00:00:00");
    EXPECT_EQ(dttoxml(morning, now), "2004-03-04T07:05:09.000+01:00");
    EXPECT_EQ(dttoxml(DateTime{}, now), "2024-07-02T19:30:15.000+01:00");
    EXPECT_EQ(dttoxml(morning.date(), now), "2004-03-04T00:00:00.000+01:00");
    EXPECT_EQ(dttoxml(Date{}, now), "2024-07-02T19:30:15.000+01:00");
    EXPECT_EQ(_dtoxml(morning.date()), "2004-03-04");
    EXPECT_EQ(_dtoxml(morning), "2004-03-04");
    EXPECT_EQ(_dtoxml(Date{}), "");
}

TEST(Formats, Numbers)
{
    // The first two forms round half away from zero, so -2.125 gives -2.13. The whole form cuts
    // the fraction, so 1.999 gives 1 and -0.5 gives 0 without a sign. A number of sixteen digits
    // does not fit and comes out as fifteen asterisks.
    const struct {
        Decimal number;
        QString fixed, trimmed, whole;
    } cases[] = {
        {1234.5_d, "1234.50", "1234.5", "1234"},
        {0, "0.00", "0", "0"},
        {100, "100.00", "100", "100"},
        {-0.5_d, "-0.50", "-0.5", "0"},
        {-2.125_d, "-2.13", "-2.13", "-2"},
        {1.999_d, "2.00", "2", "1"},
        {1'000'000'000'000'000, "***************", "***************", "***************"},
    };
    for (const auto& [number, fixed, trimmed, whole] : cases) {
        EXPECT_EQ(_strxmldes(number, 2), fixed);
        EXPECT_EQ(_strxmlfloat(number, 2), trimmed);
        EXPECT_EQ(_strxmlint(number), whole);
    }
    // Without a number of decimals _strxmldes still rounds, 1234.5 to 1235, where _strxmlint gave
    // 1234 above.
    EXPECT_EQ(_strxmldes(1234.5_d), "1235");
    EXPECT_EQ(_strxmlint(999'999'999'999'999), "999999999999999");
}

TEST(Filters, FoldAndKeepByClassOfCharacter)
{
    // Lower-case accented letters fold to plain capitals, so é becomes E, while ó, Ô and ł are
    // outside the set and stay.
    EXPECT_EQ(_prevcz("České Budějovice, Köln, óÔł"), "CeskE BudEjovice, KOln, óÔł");
    EXPECT_EQ(_prevcz("áäčďéëěíĺľňöŕřšťúůüýž ŽÝÜŮÚŤŠŘŔÖŇĽĹÍĚËÉĎČÄÁ"), "AACDEEEILLNORRSTUUUYZ ZYUUUTSRRONLLIEEEDCAA");
    // One question mark replaces each character that is neither a plain letter nor listed in the
    // second argument, so the length is kept.
    EXPECT_EQ(_preved_ceske("Nové Město-2"), "Nov??M?sto??");
    EXPECT_EQ(_preved_ceske("Nové Město-2", "-é"), "Nové?M?sto-?");
    EXPECT_EQ(_remove_not_09az("<Jiří_2+zur@firma.cz>; ˇ×", "@.\\-_"), "Jiří_2zur@firma.cz");
    EXPECT_EQ(_remove_az("FV-0023/15²"), "002315");
}

TEST(Cleaners, AStampIsRearrangedByPositionOrReplacedByNow)
{
    // Length alone decides: fourteen characters are cut 4-2-2-2-2-2 without a check for digits,
    // while eight or fifteen give now.
    for (const auto& [stamp, written] : Cases{{"20020328160000", "2002-03-28T16:00:00"},
                                              {"abcdefghijklmn", "abcd-ef-ghTij:kl:mn"},
                                              {"20020328", "2024-07-02T19:30:15"},
                                              {"200203281600001", "2024-07-02T19:30:15"}})
        EXPECT_EQ(conv_cdtot(stamp, now), written);
    EXPECT_EQ(conv_cdtot(morning, now), "2004-03-04T07:05:09");
    EXPECT_EQ(conv_cdtot(DateTime{}, now), "2024-07-02T19:30:15");
}

TEST(Cleaners, AUnitIsNormalisedAndLookedUpWhole)
{
    // The dot of Kus. and the digit of m2 do not hinder the lookup. A text that is not found gives
    // U, and so does ks, which is a result here but not a key.
    for (const auto& [unit, code] : Cases{{"Kus.", "ks"},
                                          {"ks", "U"},
                                          {"m2", "m"},
                                          {"dm3", "dm"},
                                          {"pár", "Pár"},
                                          {"č. j.", "CJ"},
                                          {from_cp1250("ČJ"), "CJ"},
                                          {"k/g", "U"},
                                          {" 1,-", "U"}})
        EXPECT_EQ(conv_jednotky(unit), code) << unit.toStdString();
}

TEST(CustomerCodes, PhoneTexts)
{
    // Hyphens and slashes go even when punctuation is kept; dots, colons, commas, # and & are what
    // the second form adds.
    const struct {
        QString text, cleaned, with_punctuation;
    } cases[] = {
        {"+1 (0)23-45/67\\", "+1(0)234567", "+1(0)234567"},
        {"tel.: 12, 34 #5 & šéf", "12345", ".:12,34#5&"},
        {"123 4567 dôl.", "1234567Ô", "1234567Ô."},
        {"nemá", "", ""},
    };
    for (const auto& [text, cleaned, with_punctuation] : cases) {
        EXPECT_EQ(telefon(text), cleaned);
        EXPECT_EQ(telefon(text, PhonePunctuation::kept), with_punctuation);
    }
}

TEST(CustomerCodes, SexAndSalutation)
{
    // Joined into one text, so that anything returned for 0 or 3 would show up between M and F.
    EXPECT_EQ(sex(1) + sex(0) + sex(3) + sex(2), "MF");
    EXPECT_EQ(sex_revert("M"), 1);
    EXPECT_EQ(sex_revert("F "), 2);
    EXPECT_EQ(sex_revert("m"), 0);

    EXPECT_EQ(salutation(10, "Milá slečna", 1), "3");
    // Without its hook the word is not recognised, and the sex decides.
    EXPECT_EQ(salutation(10, "Slecna", 2), "2");
    EXPECT_EQ(salutation(20, "Slečna", 2) + salutation(30, "", 1) + salutation(40, "", 1) + salutation(0, "", 1),
              "4450");
    EXPECT_EQ(salutation_word(4), "Firma");
    EXPECT_EQ(salutation_text(4), "Společnost");
    EXPECT_EQ(salutation_text(2), "Paní");
    EXPECT_EQ(salutation_word(-1) + salutation_text(6), "");
}

} // namespace
} // namespace zur
