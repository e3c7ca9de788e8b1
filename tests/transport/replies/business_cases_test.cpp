/*
 * Checks how the parse methods for inserting and deleting business cases turn a reply into tables
 * and result codes. Each test fills a `Reply`, runs a method on it and reads the tables from the
 * fixture's workspace. That workspace outlives a single call, so a table in it may be an earlier
 * one, while `UsedCursor` names those of the current reply. The later tests settle which replies
 * without text count as a deletion done and which as a failure.
 */
#include "tests/transport/replies/reply_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BusinessCaseReplies = ReplyTest;

TEST_F(BusinessCaseReplies, AnInsertOfVersionTwoGivesTheCaseTheCarAndTheCustomer)
{
    // Longer than the message column, which keeps the first 250 of these 300 characters.
    const QString refusal(300, u'x');
    // The nested elements repeat attribute names of their parents with other values, such as
    // ErrCode 7 and CustId 1. None of these may reach the tables: a row takes the attributes of
    // its own element, and an attribute without a column does no harm.
    answer(zur_document(R"(
        <Zur:BusinessCaseSet Number="0" BusinessCaseId="910001" CustId="710001" CarId="510001" ErrCode="0"
            Unknown="1">
          <Zur:WarningSet Number="0" ErrCode="7" ErrMessage="Nečte se"/>
        </Zur:BusinessCaseSet>
        <Zur:BusinessCaseSet Number="1" ErrCode="-119" ErrMessage=")" +
                        refusal + R"("/>
        <Zur:InsertUpdateCar Number="0" CarId="510001" ErrCode="0"/>
        <Zur:InsertUpdateCustomer Number="0" CustId="710001" Version="2024-07-02T08:30:15.000+02:00" ErrCode="0">
          <Zur:CustomerDetailSet CustId="1" ErrMessage="Nečte se"/>
        </Zur:InsertUpdateCustomer>)"),
           Packed::cdata);
    insertbusinesscase2(reply);

    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_InsBusCase2", "x_InsUpdCar", "x_InsUpdCus"));
    EXPECT_EQ(reply.rcval, "0");
    // The second case carries no ids, and a missing number is stored as 0.
    EXPECT_THAT(column("x_InsBusCase2", "BCI"), ElementsAre("910001", "0"));
    EXPECT_THAT(column("x_InsBusCase2", "CustId"), ElementsAre("710001", "0"));
    EXPECT_THAT(column("x_InsBusCase2", "ErrCode"), ElementsAre("0", "-119"));
    EXPECT_THAT(column("x_InsBusCase2", "ErrMessage"), ElementsAre("", refusal.left(250)));
    // The table is left standing on the last row added, not on the first.
    EXPECT_EQ(table("x_InsBusCase2").recno(), 2);

    EXPECT_THAT(column("x_InsUpdCar", "CarId"), ElementsAre("510001"));
    EXPECT_THAT(column("x_InsUpdCar", "ErrMessage"), ElementsAre(""));
    EXPECT_THAT(column("x_InsUpdCus", "CustId"), ElementsAre("710001"));
    EXPECT_THAT(column("x_InsUpdCus", "ErrMessage"), ElementsAre(""));
    // The time matches the clock time written before the offset, without the milliseconds.
    EXPECT_EQ(table("x_InsUpdCus").row(1)["Version"].date_time(), DateTime(2024, 7, 2, 8, 30, 15));
}

TEST_F(BusinessCaseReplies, AnInsertWithoutCarAndCustomerLeavesTheirTablesOfAnEarlierCall)
{
    // A leftover of an earlier call. The reply below has no car element, so the method must
    // neither clear this table nor list it as its own.
    workspace.create("x_InsUpdCar", Layout{fields::integer("CarId")}).append({{"CarId", 5}});
    answer(zur_document(R"(<Zur:BusinessCaseSet Number="0" BusinessCaseId="910002"/>)"), Packed::escaped_once);
    insertbusinesscase2(reply);
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_InsBusCase2"));
    EXPECT_THAT(column("x_InsUpdCar", "CarId"), ElementsAre("5"));
    EXPECT_FALSE(workspace.is_open("x_InsUpdCus"));
}

TEST_F(BusinessCaseReplies, TheCasesOfVersionOneAndADeletionWithItsDocument)
{
    struct Case {
        ParseMethod method;
        const char* element;
        const char* table;
    };
    for (const Case& operation : {Case{insertbusinesscase, "BusinessCaseSet", "x_InsBusCase"},
                                  Case{deletebusinesscase, "DeleteBusinessCaseSet", "x_DelBusCase"},
                                  Case{deletebusinesscase2, "DeleteBusinessCase2Set", "x_DelBusCase2"}}) {
        const QString element = QString{"Zur:"} + operation.element;
        // A new reply for each operation, so that codes and table names of the previous one cannot
        // satisfy the checks.
        Reply call{workspace, [](const QString&, char) {}};
        // The document travels as escaped text inside an outer element, so it has to be unescaped
        // before its elements can be found.
        receive({200, "text/xml",
                 ("<r>" +
                  zur_document("<" + element + R"( Number="0" CustId="710001" CarId="510001" OrderId="800000417"/>)" +
                                   "<" + element + R"( Number="1" ErrCode="-118" ErrMessage="Případ je již smazán"/>)",
                               R"(Val="-118" Msg="Případ je již smazán")")
                      .toHtmlEscaped() +
                  "</r>")
                     .toUtf8()},
                call);
        operation.method(call);
        EXPECT_THAT(call.UsedCursor, ElementsAre(operation.table));
        // The code comes from the head of the document, here -118. It is the service's own refusal
        // and not a failed call, which is why `lcchyba` stays empty.
        EXPECT_EQ(call.rcval, "-118");
        EXPECT_EQ(call.lcchyba, "");
        EXPECT_THAT(column(operation.table, "OrderId"), ElementsAre("800000417", "0"));
        EXPECT_THAT(column(operation.table, "CarId"), ElementsAre("510001", "0"));
        EXPECT_THAT(column(operation.table, "ErrCode"), ElementsAre("0", "-118"));
        EXPECT_THAT(column(operation.table, "ErrMessage"), ElementsAre("", "Případ je již smazán"));
    }
}

TEST_F(BusinessCaseReplies, ADeletionWithoutReplyTextIsDoneOnlyWhenZurAnsweredIt)
{
    const QByteArray gateway = "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1><br></body></html>";
    struct Case {
        const char* what;
        /// Nothing for a call that got no answer over HTTP, as with a canned reply.
        std::optional<HttpReply> answer;
        // Whether the case counts as deleted; if so, a table with a row of success is expected.
        bool done;
        qint64 lnchyba;
        const char* lcchyba;
    };
    // Status and content decide together. A 200 or 204 with no body, or with plain text, is a
    // deletion done, but an HTML page is not, even with status 200. The failures differ in
    // wording: an error status without a body means the service did not answer, while a page or a
    // missing HTTP reply means that it returned no reply.
    for (const Case& outcome : {
             Case{"no body", HttpReply{200, "text/xml", ""}, true, 0, ""},
             Case{"no content", HttpReply{204, "", ""}, true, 0, ""},
             Case{"not a document", HttpReply{200, "text/plain", "OK"}, true, 0, ""},
             Case{"a gateway's error page", HttpReply{502, "text/html", gateway}, false, -99,
                  "Služba nevrátila odpověď"},
             Case{"a gateway's page that claims success", HttpReply{200, "text/html", gateway}, false, -99,
                  "Služba nevrátila odpověď"},
             Case{"a server error without body", HttpReply{500, "text/xml", ""}, false, -99, "Služba neodpověděla"},
             Case{"a gateway's error without body", HttpReply{503, "text/html", ""}, false, -99, "Služba neodpověděla"},
             Case{"an empty canned reply", std::nullopt, false, -99, "Služba nevrátila odpověď"},
         }) {
        SCOPED_TRACE(outcome.what);
        // The table of a successful outcome would otherwise stay open and fail the check of the
        // next unsuccessful one.
        workspace.close_all();
        Reply call{workspace, [](const QString&, char) {}};
        // A value that the method has to overwrite: a deletion done must end with an empty code,
        // not with whatever was there before.
        call.rcval = "stale";
        // Without this step the reply holds no HTTP status at all, which the method must not take
        // for success.
        if (outcome.answer)
            receive(*outcome.answer, call);
        deletebusinesscase2(call);
        EXPECT_EQ(call.lnchyba, outcome.lnchyba);
        EXPECT_EQ(call.lcchyba, outcome.lcchyba);
        if (!outcome.done) {
            EXPECT_THAT(call.UsedCursor, IsEmpty());
            EXPECT_FALSE(workspace.is_open("x_DelBusCase2"));
            continue;
        }
        EXPECT_EQ(call.rcval, "");
        EXPECT_EQ(call.rcmsg, "OK");
        EXPECT_THAT(call.UsedCursor, ElementsAre("x_DelBusCase2"));
        // ZUR sent no row, so the method makes one itself, with the number 999 and error code 0.
        // Callers find a table just as after a reply with text.
        EXPECT_THAT(column("x_DelBusCase2", "Number"), ElementsAre("999"));
        EXPECT_THAT(column("x_DelBusCase2", "ErrCode"), ElementsAre("0"));
        EXPECT_THAT(column("x_DelBusCase2", "ErrMessage"), ElementsAre(""));
    }
}

TEST_F(BusinessCaseReplies, AFailedSendStandsForEveryOperationWithoutReplyText)
{
    for (const ParseMethod method :
         {insertbusinesscase, deletebusinesscase, insertbusinesscase2, deletebusinesscase2}) {
        for (const auto& [number, text] : {std::pair<qint64, QString>{1429, "Error: 1429 - Server neodpověděl včas"},
                                           {-91, "Error load class libcurl"}}) {
            Reply call{workspace, [](const QString&, char) {}};
            // The error is set before parsing, as a failed send leaves it. The method must keep
            // both number and text and not replace them with its own -99, or the real cause would
            // be lost.
            call.lnchyba = number;
            call.lcchyba = text;
            method(call);
            EXPECT_EQ(call.lnchyba, number);
            EXPECT_EQ(call.lcchyba, text);
            EXPECT_THAT(call.UsedCursor, IsEmpty());
        }
    }
    // Checked once for all eight calls, since they share the workspace: four methods with two
    // errors each, and none may have opened a table.
    EXPECT_THAT(workspace.aliases(), IsEmpty());

    // Only the deletion of version two takes an answer without body as done.
    Reply v1{workspace, [](const QString&, char) {}};
    // The same reply that `deletebusinesscase2` accepts as done in the test above.
    receive({200, "text/xml", ""}, v1);
    deletebusinesscase(v1);
    EXPECT_EQ(v1.lnchyba, -99);
    EXPECT_EQ(v1.lcchyba, "Služba neodpověděla");
    EXPECT_THAT(v1.UsedCursor, IsEmpty());
}

} // namespace
} // namespace zur
