/*
 * Checks how a reply's text is decoded: single references, the depth at which a document is
 * escaped, the removal of that escaping, and the names and values that go into table fields. The
 * tests set inputs beside literal results, except the one for large replies, which compares two
 * runs of unescape_reply with each other. What that one takes as right therefore rests on the
 * other tests.
 */
#include "tests/support/printing.h"
#include "transport/replies/decoding.h"

#include <gmock/gmock.h>

namespace zur {
namespace {

TEST(Decoding, ReferencesBecomeTheirCharactersOnce)
{
    // One level of escaping goes, and the rest must still be usable inside XML: the bare & of R&D
    // becomes &amp;, and &#60; becomes &lt; rather than a raw bracket. Numbers may be Windows-1250
    // bytes (200 is Č) or Unicode (268 is Č too), while &#65; and &#9999; stay as written.
    const std::vector<std::pair<QString, QString>> cases{
        {"&#34;, &amp;#34; and &quot;", "', ' and '"},
        {"&#200;&#268;&amp;amp;#200;&#232;&#138;&#154;&#157;", "ČČČčŠšť"},
        {"&#65;&#0200;&#9999;", "&#65;&#0200;&#9999;"},
        {"&#130;&#178;&#179;", ".23"},
        {"A &amp;amp; B", "A &amp; B"},
        {"R&D & Co", "R&amp;D &amp; Co"},
        {"&#60;b&#62; &#38;", "&lt;b> &amp;"},
        {"&lt;kept&gt; &amp;lt;", "&lt;kept&gt; &lt;"},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(odhesovani(text), decoded) << text.toStdString();
}

TEST(Decoding, ARootOrAFaultInTheTextKeepsItAsItIs)
{
    // The root standing as markup decides, so the &lt; in an attribute value does not count as
    // escaping.
    EXPECT_EQ(escaping_of("<Zur:ROOT><Zur:X Name=\"a &lt; b\"/></Zur:ROOT>", "Zur:ROOT"), Escaping::none);
    EXPECT_EQ(escaping_of("<s:Envelope><s:Body><s:Fault>&lt;x&gt;</s:Fault>", "Zur:ROOT"), Escaping::none);
    // The depth comes from the root's own bracket; the deeper &amp;lt; in the value does not make
    // it twice.
    EXPECT_EQ(escaping_of("&lt;Zur:ROOT&gt;&lt;Zur:X Name=\"a &amp;lt; b\"/&gt;", "Zur:ROOT"), Escaping::once);
    EXPECT_EQ(escaping_of("&amp;lt;Zur:ROOT&amp;gt;", "Zur:ROOT"), Escaping::twice);
    EXPECT_EQ(escaping_of("<CarSet/>", "CarSet"), Escaping::none);
    EXPECT_EQ(unescape_reply("<a>&amp;#200;</a>", Escaping::none), "<a>&amp;#200;</a>");
}

// A large reply is decoded a piece at a time: wherever the end of a piece falls in markup or a reference, the text
// comes out as that of a small reply, which is decoded at once.
TEST(Decoding, APieceEndingInsideMarkupOrAReferenceChangesNothing)
{
    const QString fragments[]{
        "&lt;b c=&quot;&amp;amp;amp;#200;&quot;/&gt;",
        "&amp;amp;#268;&#268;&#0200;",
        "&amp;quot;&quot;&#039;",
        "R&D & Co &amp;x",
        "&#60;b&#62; &#38;&#9999;",
        "&amp;lt;kept&amp;gt;",
        "&amp;amp;amp;amp;amp;amp;",
    };
    for (const QString& fragment : fragments) {
        for (const Escaping escaping : {Escaping::once, Escaping::twice}) {
            const QString open = escaping == Escaping::once ? "&lt;" : "&amp;lt;";
            const QString close = escaping == Escaping::once ? "&gt;" : "&amp;gt;";
            const QString small = open + "r" + close + fragment + open + "/r" + close;
            const QString expected = unescape_reply(small, escaping);
            // The text ahead of the fragment is piece_size - before characters long, so a piece of
            // that size ends so many characters into the fragment: at 0 just ahead of it, at
            // fragment.size() just behind it, and one later inside the bracket of the closing tag.
            for (qsizetype before = 0; before <= fragment.size() + 1; ++before) {
                const QString filler{InnerDocument::piece_size - open.size() - 1 - close.size() - before, u'x'};
                const QString large = open + "r" + close + filler + fragment + open + "/r" + close;
                const QString decoded = unescape_reply(large, escaping);
                // The decoded start tag is 3 characters long and the filler decodes to itself, so
                // cutting the filler out must leave the small reply's text.
                EXPECT_EQ(decoded.first(3) + decoded.sliced(3 + filler.size()), expected)
                    << fragment.toStdString() << " split " << before << " before its end";
            }
        }
    }
}

TEST(Decoding, NamesShortenByTheirCapitals)
{
    // Fitting into ten characters is not enough to keep a name: PhoneFirm2 has exactly ten and
    // still becomes PF2.
    const std::vector<std::pair<QString, QString>> cases{
        {"TitleBefore", "TitleBefor"},
        {"AgreementBID", "AgreementB"},
        {"PhoneFirm2", "PF2"},
        {"PhonePrivat2", "PP2"},
        {"ContactPersonFirstName", "CPFN"},
        {"AgreementVersion", "AgrVer"},
        {"Car-Id", "Car_Id"},
        {"Number", "Number"},
        {"abcdefghijklmnop", "abcdefghij"},
    };
    for (const auto& [name, field] : cases)
        EXPECT_EQ(convuppe(name), field) << name.toStdString();
    // Only the width of the field names differs: a name of 13 characters is abbreviated by both.
    const std::pair<QString, QString> long_cases[] = {
        {"L_CustomerId", "L_CustomerId"}, {"ConCustomerId", "CCI"},         {"Z_Description", "Z_D"},
        {"M_DealerReward", "M_DR"},       {"ConContactPersonName", "CCPN"}, {"ContractNumber", "ConNum"},
    };
    for (const auto& [name, field] : long_cases)
        EXPECT_EQ(convuppe2(name), field) << name.toStdString();
}

TEST(Decoding, ValuesAreReadForTheTypeOfTheirField)
{
    // The fraction and the offset are dropped without converting the time.
    EXPECT_EQ(prev_val("2024-07-02T08:30:15.123+02:00", 'T').date_time(), DateTime(2024, 7, 2, 8, 30, 15));
    EXPECT_TRUE(prev_val("02.07.2024", 'T').date_time().empty());
    EXPECT_EQ(prev_val("2024-07-02", 'D').date(), Date(2024, 7, 2));
    EXPECT_TRUE(prev_val("0000-00-00", 'D').date().isNull());
    EXPECT_EQ(prev_val("TRUE", 'N').number(), Decimal{1});
    EXPECT_EQ(prev_val("false", 'N').number(), Decimal{0});
    // A decimal comma and a decimal point give the same number.
    EXPECT_EQ(prev_val("12,5", 'Y').number(), prev_val("12.5", 'N').number());
    EXPECT_TRUE(prev_val("1", 'L').logical());
    EXPECT_FALSE(prev_val("yes", 'L').logical());
    EXPECT_EQ(prev_val(" 007 ", 'C').text(), " 007 ");
}

} // namespace
} // namespace zur
