/*
 * Feeds open_reply and open_soap_reply with texts that are missing, packed in several ways,
 * broken, or holding a SOAP fault, and checks what they leave on the Reply. A text arrives either
 * through answer(), which runs it through receive(), or by direct assignment to _odpoved, which
 * skips that step. The strings compared with archived() list one letter per archive entry in
 * writing order, so they check the sequence as well as the kinds.
 */
#include "tests/transport/replies/reply_fixture.h"
#include "transport/replies/preamble.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Preamble = ReplyTest;

TEST_F(Preamble, NoReplyTextFailsUnlessTheSenderHasFailedAlready)
{
    EXPECT_FALSE(open_reply(reply));
    EXPECT_EQ(reply.lnchyba, -99);
    EXPECT_EQ(reply.lcchyba, "Služba nevrátila odpověď");

    // An error already set must survive: the missing text is reported as -99 only when nothing
    // went wrong earlier.
    reply.lnchyba = 1429;
    reply.lcchyba = "Error: 1429 - Server neodpověděl včas";
    EXPECT_FALSE(open_reply(reply));
    EXPECT_EQ(reply.lnchyba, 1429);
    EXPECT_EQ(archived(), "");
}

TEST_F(Preamble, EachPackingReachesTheSameValues)
{
    // Each round of escaping adds a layer: escaped twice, &#268; travels as &amp;amp;#268; and
    // must still end as one letter. The &quot; pair is expected back as apostrophes.
    const QString firm = R"(<Zur:Firm Name="A &amp; B &lt;s.r.o.&gt; O'Neil &quot;Q&quot; Č &#268;"/>)";
    for (const Packed packed : {Packed::escaped_once, Packed::escaped_twice, Packed::cdata}) {
        // The three rounds share one archive; without this the second would see "RTRT".
        archive.clear();
        answer(zur_document(firm), packed);
        const auto document = open_reply(reply);
        ASSERT_TRUE(document) << static_cast<int>(packed) << reply._odpoved.toStdString();
        EXPECT_EQ(document->first("Zur:Firm")->attribute("Name"), "A & B <s.r.o.> O'Neil 'Q' Č Č");
        EXPECT_EQ(reply.rcval, "0");
        EXPECT_EQ(reply.rcmsg, "OK");
        EXPECT_EQ(archived(), "RT");
        EXPECT_TRUE(archived('R').startsWith("<?xml")) << archived('R').toStdString();
    }
}

TEST_F(Preamble, AReplyWithoutItsRootKeepsTheCodeOfItsRawText)
{
    // The markup stays unparsable after unescaping, yet Val and Msg are recovered, with Msg
    // trimmed. The E entry keeps the escaped text exactly as it came.
    reply._odpoved = R"(&lt;Zur:ROOT&gt;&lt;Zur:ReturnCode Val="-1" Msg=" Nelze " /Zur&gt; &lt;broken)";
    EXPECT_FALSE(open_reply(reply));
    EXPECT_EQ(reply.rcval, "-1");
    EXPECT_EQ(reply.rcmsg, "Nelze");
    EXPECT_EQ(reply.lcchyba, "");
    EXPECT_EQ(archived(), "RE");
    EXPECT_EQ(archived('E'), reply._odpoved);
}

TEST_F(Preamble, ASalvagedSuccessCountsOnlyWhereTheCodeIsAllThatIsNeeded)
{
    const QString unreadable = R"(&lt;Zur:ROOT&gt;&lt;Zur:ReturnCode Val="0" Msg="OK"/&gt;&lt;Zur:Car &lt;&gt;)";
    reply._odpoved = unreadable;
    EXPECT_FALSE(open_reply(reply));
    EXPECT_EQ(reply.lnchyba, -95);

    Reply location{workspace, [](const QString&, char) {}};
    location._odpoved = unreadable;
    // The option suppresses the error, but there is still no document, so the result stays false
    // and the caller has to look at rcval. A new Reply is used because the first already carries
    // -95.
    EXPECT_FALSE(open_reply(location, {.salvaged_success_counts = true}));
    EXPECT_EQ(location.rcval, "0");
    EXPECT_EQ(location.lcchyba, "");
}

TEST_F(Preamble, ASoapFaultIsReportedWithItsCodeAndString)
{
    answer(R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>)"
           R"(<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>a &lt; b</faultstring>)"
           R"(</soapenv:Fault></soapenv:Body></soapenv:Envelope>)");
    // The T entry is written even though the parsed envelope turns out to be a fault, and E
    // follows it.
    EXPECT_FALSE(open_reply(reply, {.archive_parsed_early = true}));
    EXPECT_EQ(reply.lnchyba, -95);
    EXPECT_EQ(reply.lcchyba, "Služba vrátila chybu: soapenv:Server - a < b");
    EXPECT_EQ(archived(), "RTE");
}

TEST_F(Preamble, ABareAmpersandIsThePlusOfTheLastAttempt)
{
    const QString bare = zur_document(R"(<Zur:Car Model="A&B" Code="&unknown;"/>)");
    reply._odpoved = bare;
    EXPECT_FALSE(open_reply(reply));
    EXPECT_EQ(reply.lnchyba, -95);

    Reply last_resort{workspace, [](const QString&, char) {}};
    last_resort._odpoved = bare;
    // Only the ampersand character changes, so an undeclared entity keeps its name and semicolon.
    const auto document = open_reply(last_resort, {.ampersand_as_plus = true});
    ASSERT_TRUE(document);
    EXPECT_EQ(document->first("Zur:Car")->attribute("Model"), "A+B");
    EXPECT_EQ(document->first("Zur:Car")->attribute("Code"), "+unknown;");
}

TEST_F(Preamble, ASoapReplyIsReadAsItStands)
{
    answer(R"(<e:Envelope xmlns:e="urn:e"><e:Body><ns2:Reply xmlns:ns2="urn:x"><ns2:Code>0</ns2:Code>)"
           R"(<ns2:Message>a &lt; b &amp;#200;</ns2:Message></ns2:Reply></e:Body></e:Envelope>)");
    const SoapReply opened = open_soap_reply(reply, {.root = "Reply", .strip_ns_prefixes = true});
    ASSERT_TRUE(opened.has_response);
    // One XML parse and no second unescaping: &amp;#200; becomes the literal text &#200;, not a
    // letter.
    EXPECT_EQ(opened.document->first("Message")->text(), "a < b &#200;");
    EXPECT_EQ(archived(), "RT");
    EXPECT_THAT(reply.UsedCursor, IsEmpty());
}

TEST_F(Preamble, ATableIsListedOnce)
{
    _additemcoll(reply, "x_A");
    _additemcoll(reply, "x_B");
    // Names are compared without regard to case, and the first spelling and position stay.
    _additemcoll(reply, "X_A");
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_A", "x_B"));
}

} // namespace
} // namespace zur
