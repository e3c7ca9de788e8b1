/*
 * Checks the parsers for customer calls: which tables each one makes, how nested warnings, details
 * and consents are linked to their customer, and what remains after a refusal or a fault. A
 * response is received into a Reply, the parser runs on it, and the rows are read back from the
 * workspace that all replies of a test share. The search result also links two tables, so that
 * moving in the customers changes which consents are visible.
 */
#include "tests/transport/replies/reply_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CustomerReplies = ReplyTest;

// One saved customer brings three levels of nesting, result, detail and consents, and each level
// goes to a table of its own. The attribute named Unknown has no field to go to and must not
// disturb the rest.
TEST_F(CustomerReplies, ASavedCustomerGivesItsResultWarningsDetailAndConsents)
{
    answer(zur_document(R"(
        <Zur:InsertUpdateCustomer Number="0" CustId="4711" Version="2024-07-02T08:30:15.000+02:00" ErrCode="0">
          <Zur:WarningSet CustId="4711" Number="1" WarningCod="12" WarningText="  Chybí telefon  "/>
          <Zur:WarningSet Number="2" WarningCod="13" WarningText="Neplatná adresa"/>
          <Zur:CustomerDetailSet Number="0" CustId="4711" FirstName="Jan" LastName="Dvořák" TitleBefore="Ing."
              PhonePrivat2="+420 602 111 222" InvalidAddress="1" CustomerTyp="2" Unknown="x" BirthDay="1970-05-01">
            <Zur:CustomerAgreementSet AgreementBID="260" Agreement="1" AgreementPhone="0"
                AgreementVersion="2023-01-02T10:00:00"/>
            <Zur:CustomerAgreementSet Number="1" AgreementBID="401" Agreement="0" AgreementReasonText="Nechce"/>
          </Zur:CustomerDetailSet>
        </Zur:InsertUpdateCustomer>)"),
           Packed::cdata);
    insertupdatecustomer(reply);

    // The contact persons are listed too, although the reply has none; their table is made empty,
    // as the last check confirms.
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_InsUpdCus", "x_WarningSet", "x_CustDetailSet",
                                              "x_DetCustomerAgreement", "x_ContactPersons"));
    EXPECT_EQ(reply.rcval, "0");
    EXPECT_EQ(table("x_InsUpdCus").row(1)["CustId"].integer(), 4711);
    // The time is taken as written, 8:30:15, without converting the +02:00 offset or keeping the
    // milliseconds.
    EXPECT_EQ(table("x_InsUpdCus").row(1)["Version"].date_time(), DateTime(2024, 7, 2, 8, 30, 15));
    EXPECT_THAT(column("x_WarningSet", "CustId"), ElementsAre("4711", "4711"));
    // Blanks at the end of a text are dropped and those at the start are kept.
    EXPECT_THAT(column("x_WarningSet", "WarningTex"), ElementsAre("  Chybí telefon", "Neplatná adresa"));

    const TableRow customer = table("x_CustDetailSet").row(1);
    EXPECT_EQ(customer["LastName"].text(), "Dvořák");
    EXPECT_EQ(customer["TitleBefor"].text(), "Ing.");
    EXPECT_EQ(customer["PP2"].text(), "+420 602 111 222");
    EXPECT_EQ(customer["InvAdd"].integer(), 1);
    // Text in this table, whereas the search result further down holds the same attribute as a
    // number.
    EXPECT_EQ(customer["CustomerTy"].text(), "2");
    EXPECT_EQ(customer["BirthDay"].date(), Date(1970, 5, 1));

    // The consents carry no CustId of their own and take 4711 from the customer around them.
    EXPECT_THAT(column("x_DetCustomerAgreement", "CustId"), ElementsAre("4711", "4711"));
    // Znacka is derived from AgreementBID: 260 gives C and 401 gives V.
    EXPECT_THAT(column("x_DetCustomerAgreement", "Znacka"), ElementsAre("C", "V"));
    EXPECT_THAT(column("x_DetCustomerAgreement", "ART"), ElementsAre("", "Nechce"));
    EXPECT_EQ(table("x_DetCustomerAgreement").row(1)["AgrVer"].date_time(), DateTime(2023, 1, 2, 10, 0, 0));
    EXPECT_EQ(table("x_ContactPersons").count(), 0);
}

TEST_F(CustomerReplies, AWarningWithoutItsOwnCustomerTakesTheOneBeforeItAndTheFirstTakesNone)
{
    answer(zur_document(R"(
        <Zur:InsertUpdateCustomer Number="0" CustId="1"><Zur:WarningSet Number="1"/></Zur:InsertUpdateCustomer>
        <Zur:InsertUpdateCustomer Number="1" CustId="2">
          <Zur:WarningSet CustId="2" Number="1"/><Zur:WarningSet Number="2"/>
          <Zur:CustomerDetailSet CustId="2"/>
        </Zur:InsertUpdateCustomer>)"),
           Packed::escaped_once);
    insertupdatecustomer(reply);
    EXPECT_THAT(column("x_InsUpdCus", "CustId"), ElementsAre("1", "2"));
    // The first warning gets 0 and not the 1 of the result around it, because only an earlier
    // warning can supply the number. The last one takes 2 from its neighbour.
    EXPECT_THAT(column("x_WarningSet", "CustId"), ElementsAre("0", "2", "2"));
    EXPECT_EQ(table("x_CustDetailSet").count(), 1);
}

TEST_F(CustomerReplies, AReplyWithoutRecordsLeavesTheTablesOfAnEarlierCall)
{
    answer(zur_document(R"(<Zur:InsertUpdateCustomer CustId="1"/>)"), Packed::escaped_once);
    insertupdatecustomer(reply);

    // A new Reply on the same workspace: its codes start empty, but the table made by the first
    // call is still open.
    Reply later{workspace, [](const QString&, char) {}};
    receive({200, "text/xml",
             ("<r>" + zur_document("", R"(Val="-5" Msg="Zakaznik neexistuje")").toHtmlEscaped() + "</r>").toUtf8()},
            later);
    insertupdatecustomer(later);
    EXPECT_EQ(later.rcval, "-5");
    EXPECT_EQ(later.rcmsg, "Zakaznik neexistuje");
    EXPECT_THAT(later.UsedCursor, IsEmpty());
    // The row of the first call is still there, so the refusal neither emptied nor replaced the
    // table.
    EXPECT_THAT(column("x_InsUpdCus", "CustId"), ElementsAre("1"));
}

// Sends the same fault to two parsers and compares what they archive: the save adds an entry of
// kind T between R and E, the detail does not.
TEST_F(CustomerReplies, OnlyTheSavedCustomerKeepsTheParsedFaultAsWell)
{
    const QByteArray fault = R"(<soapenv:Envelope xmlns:soapenv="urn:s"><soapenv:Body><soapenv:Fault>)"
                             R"(<faultcode>Server</faultcode><faultstring>Down</faultstring>)"
                             R"(</soapenv:Fault></soapenv:Body></soapenv:Envelope>)";
    answer(fault);
    insertupdatecustomer(reply);
    EXPECT_EQ(archived(), "RTE");
    // The message joins the fault's code and its text, here Server and Down.
    EXPECT_EQ(reply.lcchyba, "Služba vrátila chybu: Server - Down");

    // Without this the entries of the first call would stand in front of those of the second.
    archive.clear();
    // This reply needs a working callback, unlike the silent ones elsewhere, since the archived
    // entries are what is being compared.
    Reply detail{workspace, [this](const QString& text, char kind) { archive.emplace_back(kind, text); }};
    receive({200, "text/xml", fault}, detail);
    getcustomerdetail(detail);
    EXPECT_EQ(archived(), "RE");
}

TEST_F(CustomerReplies, TheConsentsOfASearchFollowTheCurrentCustomer)
{
    answer(zur_document(R"(
        <Zur:CustomerSet Number="0" CustId="10" LastName="Novák" CustomerTyp="2">
          <Zur:CustomerAgreementSet AgreementBID="260" Agreement="1"/>
        </Zur:CustomerSet>
        <Zur:CustomerSet Number="1" CustId="20" LastName="Svoboda">
          <Zur:CustomerAgreementSet AgreementBID="260"/><Zur:CustomerAgreementSet AgreementBID="401"/>
        </Zur:CustomerSet>
        <Zur:CustomerSet Number="2" CustId="30" LastName="Černá">
          <Zur:CustomerAgreementSet AgreementBID="999123"/>
        </Zur:CustomerSet>)"),
           Packed::escaped_twice);
    getcustomerset(reply);

    const Table customers = table("x_GetCustomerSet");
    const Table consents = table("x_CustomerAgreement");
    EXPECT_EQ(customers.row(1)["CustomerTy"].integer(), 2);
    // Right after parsing, the last customer, 30, is current, so only its consent is visible. Its
    // AgreementBID of 999123 is cut to three characters, and no Znacka belongs to it.
    EXPECT_THAT(column("x_CustomerAgreement", "AgreementB"), ElementsAre("999"));
    EXPECT_THAT(column("x_CustomerAgreement", "Znacka"), ElementsAre(""));
    // Moving to the second customer is enough to switch the visible consents to the two of
    // customer 20.
    customers.go(2);
    EXPECT_THAT(column("x_CustomerAgreement", "Znacka"), ElementsAre("C", "V"));
    // With the filter removed, the consents of all three customers appear: 1 + 2 + 1 = 4.
    consents.set_filter({});
    EXPECT_EQ(consents.count(), 4);
}

TEST_F(CustomerReplies, TheOwnersOfACarAndTheConsentsOfACustomer)
{
    answer(zur_document(R"(<Zur:CustomerSet Number="0" CustId="5" LastName="Malá">
                             <Zur:CustomerAgreementSet AgreementBID="260"/></Zur:CustomerSet>)"),
           Packed::escaped_once);
    getcustomertocar(reply);
    // The owner's record contains a consent, yet this parser reports just the one table.
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GetCustomerCar"));
    EXPECT_THAT(column("x_GetCustomerCar", "LastName"), ElementsAre("Malá"));

    Reply consents{workspace, [](const QString&, char) {}};
    receive({200, "text/xml",
             ("<r>" + zur_document(R"(<Zur:GetAgreementSet Number="0" CustId="5" Agreement="1"/>)").toHtmlEscaped() +
              "</r>")
                 .toUtf8()},
            consents);
    getagreement(consents);
    // Two tables are reported even though the reply fills only the first; the second is made
    // empty.
    EXPECT_THAT(consents.UsedCursor, ElementsAre("x_AgreementSet", "x_CustomerAgreementSet"));
    EXPECT_EQ(workspace.table("x_AgreementSet").row(1)["Agreement"].integer(), 1);
    EXPECT_EQ(workspace.table("x_CustomerAgreementSet").count(), 0);
}

} // namespace
} // namespace zur
