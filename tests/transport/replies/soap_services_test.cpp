/*
 * Feeds hand-written SOAP bodies to the parse methods and checks three things: the error number
 * and text left in the reply, the names listed in UsedCursor, and the rows written to the
 * workspace tables. Each call gets a new Reply, but the workspace lasts for the whole test, so a
 * later call can still see rows that an earlier one wrote. Several tests rely on that to show
 * which tables a poor reply empties and which it leaves alone. The order of calls inside such a
 * test therefore matters.
 */
#include "tests/transport/replies/reply_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoapReplies : public ReplyTest {
protected:
    /// A reply of its own for each call, as each transport window has; the tables stay in the one workspace.
    Reply call(ParseMethod method, const QString& body, int status = 200)
    {
        // Archive entries pile up in the fixture across calls, kind first and text second. Nothing
        // here empties them, so a test that checks the archive for one call has to clear it
        // beforehand.
        Reply reply{workspace, [this](const QString& text, char kind) { archive.emplace_back(kind, text); }};
        // The parse method is handed nothing but the reply, so the status and body must be in it
        // before the method runs.
        receive({status, "text/xml", body.toUtf8()}, reply);
        method(reply);
        return reply;
    }

    // The content goes in as it stands, without escaping. Callers must pass well-formed XML and
    // write an ampersand as an entity, as the decision note of the offer state does.
    static QString soap(const QString& content)
    {
        // The adjacent literals are joined before the plus is applied, so the XML declaration
        // stays at the very start of the body, where XML requires it.
        return R"(<?xml version="1.0" encoding="UTF-8"?>)"
               R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>)" +
               content + "</soapenv:Body></soapenv:Envelope>";
    }

    // Code and text are pasted in unescaped. The code may be a word or a number, and the expected
    // error number depends on which it is.
    static QString fault(const QString& code, const QString& text)
    {
        return soap("<soapenv:Fault><faultcode>" + code + "</faultcode><faultstring>" + text +
                    "</faultstring></soapenv:Fault>");
    }

    // Builds a commission response in which each element of the result carries the namespace
    // prefix, so cases can be written with bare names. The prefix is a parameter because the
    // parser recognises only some of them.
    static QString commission_reply(const QString& result, const QString& prefix = "ns3")
    {
        // Prefixing takes two passes, in this order. With ns3 the first pass puts the prefix after
        // every opening bracket, which leaves a closing tag of Code with its slash behind the
        // prefix; the second pass moves the slash back in front. The copy of the result is needed
        // because replace changes the string in place. Both arguments go to one arg call, so a
        // percent marker inside the result would not be expanded.
        return soap(QString{R"(<%1:InsertCommissionResponse xmlns:%1="urn:car"><%1:Result>%2</%1:Result>)"
                            "</%1:InsertCommissionResponse>"}
                        .arg(prefix, QString{result}
                                         .replace("<", "<" + prefix + ":")
                                         .replace("<" + prefix + ":/", "</" + prefix + ":")));
    }
};

// The sign tells the two kinds of failure apart. A body in which no fault is found gives plain 95
// with the default text, while a fault that is found gives a negative number: its own code
// negated, so 123 becomes -123, or -95 when the code is a word such as soapenv:Server.
TEST_F(SoapReplies, TheOfferAndCommissionFaultsTakeTheirNumberFromTheFaultCode)
{
    // The same pair is expected to give -123 from the two offer methods and 95 from the commission
    // method, to which it looks like no fault at all.
    const QString own_fault = "<FaultCode>123</FaultCode><FaultMessage>Nabídka neexistuje</FaultMessage>";
    const struct {
        ParseMethod method;
        QString body;
        qint64 number;
        QString text;
    } cases[]{
        {getofferstate, soap("<Other/>"), 95, "Služba vrátila chybu"},
        {insertupdateoffer, soap("<Other/>"), 95, "Služba vrátila chybu"},
        {insertcommission, soap("<Other/>"), 95, "Služba vrátila chybu"},
        {getofferstate, fault("soapenv:Server", "Databáze nedostupná"), -95, "Databáze nedostupná"},
        {insertupdateoffer, soap(own_fault), -123, "Nabídka neexistuje"},
        {getofferstate, soap(own_fault), -123, "Nabídka neexistuje"},
        // The standard pair wins over the service's own, which the commission service never reads.
        {insertupdateoffer, soap("<x>" + own_fault + "<faultcode>7</faultcode><faultstring>Jinak</faultstring></x>"),
         -7, "Jinak"},
        {insertcommission, soap(own_fault), 95, "Služba vrátila chybu"},
        // A failure without a text would count as done.
        {insertupdateoffer, fault("12", ""), -12, "Služba vrátila chybu"},
    };
    for (const auto& [method, body, number, text] : cases) {
        // The archive belongs to the fixture and would otherwise still hold the entries of the
        // previous case.
        archive.clear();
        const Reply reply = call(method, body, 500);
        EXPECT_EQ(reply.lnchyba, number) << body.toStdString();
        EXPECT_EQ(reply.lcchyba, text) << body.toStdString();
        EXPECT_EQ(archived(), "RE") << body.toStdString();
        // None of these failures names a table, so a caller has no rows to look at. A commission
        // refused by its own code differs: it still names x_InsertComm.
        EXPECT_THAT(reply.UsedCursor, IsEmpty());
    }
}

// These four methods do not take the number from the fault code. The number is -95, and code and
// text are joined with a dash behind the default message.
TEST_F(SoapReplies, TheOtherServicesReportAFaultTheGeneralWay)
{
    for (const ParseMethod method :
         {getprepaidservicebusinesscase, getfleetcontractset, getfleetcontractdetail, getcarsonroad2}) {
        const Reply reply = call(method, fault("soapenv:Client", "Smlouva nebyla nalezena"), 500);
        EXPECT_EQ(reply.lnchyba, -95);
        EXPECT_EQ(reply.lcchyba, "Služba vrátila chybu: soapenv:Client - Smlouva nebyla nalezena");
        EXPECT_THAT(reply.UsedCursor, IsEmpty());

        // A success salvaged from the text of a reply that cannot be read proves nothing.
        const Reply salvaged = call(method, soap(R"(<r>Zur:ReturnCode Val="0" Msg="OK"</r>)"));
        // The body holds a return code of 0 only as plain text inside an element, and the status
        // is 200. The failure number must stand and rcval must stay empty, or a caller would read
        // the reply as done.
        EXPECT_EQ(salvaged.lnchyba, -95);
        EXPECT_EQ(salvaged.rcval, "");
    }
}

// With commission ids present, codes 0 and 1000 give 0, another whole number is negated, so 7
// becomes -7, and 0.5 gives -16. A word such as OK succeeds only if ids came with it. A missing
// code gives a positive 99, with -99 in rcval.
TEST_F(SoapReplies, TheCommissionCodeDecidesTheOutcome)
{
    // Every case but the last includes these ids. The last leaves them out to show that the word
    // OK alone is turned into -95.
    const QString ids = R"(<CommissionYear>2024</CommissionYear><CommissionId Number="1">310458</CommissionId>)";
    const struct {
        QString result;
        qint64 number;
        QString text;
        QString rcval;
        QString rcmsg;
    } cases[]{
        {"<Code>1000</Code><Message>Vytvořeno</Message>" + ids, 0, "", "1000", "Vytvořeno"},
        {"<Code>0</Code>" + ids, 0, "", "0", "Neznámá odpoveď"},
        {ids, 99, "Neznámá odpoveď", "-99", "Neznámá odpoveď"},
        {"<Code>7</Code><Message>Vůz nelze objednat</Message>" + ids, -7, "Vůz nelze objednat", "7",
         "Vůz nelze objednat"},
        {"<Code>0.5</Code>" + ids, -16, "Neznámá odpoveď", "0.5", "Neznámá odpoveď"},
        {"<Code>OK</Code>" + ids, 0, "", "OK", "Neznámá odpoveď"},
        // Without a number and without a commission nothing shows that anything was ordered.
        {"<Code>OK</Code><Message></Message>", -95, "Služba vrátila chybu", "OK", ""},
    };
    for (const auto& [result, number, text, rcval, rcmsg] : cases) {
        // The status keeps its default of 200, so the differences between the cases come from the
        // body alone.
        const Reply reply = call(insertcommission, commission_reply(result));
        EXPECT_EQ(reply.lnchyba, number) << result.toStdString();
        EXPECT_EQ(reply.lcchyba, text) << result.toStdString();
        EXPECT_EQ(reply.rcval, rcval) << result.toStdString();
        // rcmsg keeps the service's message even on success, where lcchyba is empty. A missing
        // Message element is replaced by the default text, but one that is present and empty stays
        // empty, as the last case shows.
        EXPECT_EQ(reply.rcmsg, rcmsg) << result.toStdString();
        // The table is named whatever the outcome, even for the last case, which has no ids to
        // write.
        EXPECT_THAT(reply.UsedCursor, ElementsAre("x_InsertComm"));
    }
}

// The fleet panel receives what the table holds, not just what the latest reply brought. The calls
// below therefore build on each other and cannot be reordered.
TEST_F(SoapReplies, EveryCommissionIdIsARowAndReachesTheFleetPanel)
{
    // Code 7 is a refusal, yet the rows are still expected. The third id has no Number attribute,
    // which must come out as 0 and must not repeat the 2 before it.
    const Reply made = call(insertcommission, commission_reply(R"(<Code>7</Code><CommissionYear>2024</CommissionYear>
        <CommissionId Number="1">310458</CommissionId><CommissionId Number="2">310459</CommissionId>
        <CommissionId>310460</CommissionId>)"));
    EXPECT_EQ(made.lnchyba, -7);
    // The count of ids, here 3, is repeated on every row, and so is the year, which the reply
    // states once.
    EXPECT_THAT(column("x_InsertComm", "CountSet"), ElementsAre("3", "3", "3"));
    EXPECT_THAT(column("x_InsertComm", "Number"), ElementsAre("1", "2", "0"));
    EXPECT_THAT(column("x_InsertComm", "ComId"), ElementsAre("310458", "310459", "310460"));
    EXPECT_THAT(column("x_InsertComm", "ComYea"), ElementsAre("2024", "2024", "2024"));
    EXPECT_THAT(made.commissions, ElementsAre(CommissionRow{3, 1, 310458, 2024}, CommissionRow{3, 2, 310459, 2024},
                                              CommissionRow{3, 0, 310460, 2024}));

    // A prefix outside the four that are removed hides the response; the rows of the earlier call are published.
    const Reply hidden = call(insertcommission, commission_reply("<Code>0</Code>", "ns5"));
    // An unknown prefix leads to the same 95 as a body without any response, although the code
    // inside it is 0.
    EXPECT_EQ(hidden.lnchyba, 95);
    EXPECT_EQ(hidden.commissions, made.commissions);
    // An empty body gives -99, which keeps a silent service apart from one whose answer was not
    // recognised.
    const Reply silent = call(insertcommission, "");
    EXPECT_EQ(silent.lnchyba, -99);
    EXPECT_EQ(silent.commissions, made.commissions);

    // Closing the table drops the old rows. The next reply has a code but no ids, so there is
    // nothing left to publish.
    workspace.close("x_InsertComm");
    EXPECT_THAT(call(insertcommission, commission_reply("<Code>0</Code>")).commissions, IsEmpty());
}

// The columns follow the servlet's names, not those of the SOAP elements: Brand goes to Fabrikat,
// Colour to Color and CommissionBID to ComiseBID. DateDelivery and DealerCarTyp are cut to ten
// characters, giving DateDelive and DealerCarT.
TEST_F(SoapReplies, CarsOnTheRoadAreNamedAsInTheServletsTable)
{
    const Reply empty = call(getcarsonroad2, soap(R"(<ns3:GetCarsOnRoad2Response xmlns:ns3="urn:car">)"
                                                  R"(<CarSet Count="0"/></ns3:GetCarsOnRoad2Response>)"));
    // The reply has no return code of its own. rcval agrees with the Count of the set in both
    // calls, 0 here and 1 below, so any value from 0 up means success.
    EXPECT_EQ(empty.rcval, "0");
    EXPECT_EQ(empty.rcmsg, "OK");
    EXPECT_EQ(empty.lcchyba, "");
    // Has to be checked before the second call, which does open the table.
    EXPECT_FALSE(workspace.is_open("x_GetCarsOnRoad"));

    // ModelDescr is sent twice on purpose. The first value must win, so the second description may
    // not appear in the Model column.
    const Reply reply = call(getcarsonroad2, soap(R"(<CarSet Count="1"><Car>
        <Number>0</Number><CarId>88</CarId><VIN>TMBAB7NE5K0123456</VIN><CommissionBID>260</CommissionBID>
        <CommissionYear>2024</CommissionYear><CommissionId>310458</CommissionId><Brand>C</Brand>
        <ModelDescr>Sumec Combi 1.5</ModelDescr><ModelDescr>druhý popis</ModelDescr><Colour>M4M4</Colour>
        <ColorDescr>Modrá říční metalíza</ColorDescr><CustomerId>4711</CustomerId><Status>30</Status>
        <DealerCarTyp>1</DealerCarTyp><DateOrder>2024-01-22</DateOrder><DateDelivery>2024-03-26</DateDelivery>
        </Car></CarSet>)"));
    EXPECT_EQ(reply.rcval, "1");
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GetCarsOnRoad"));
    const TableRow car = table("x_GetCarsOnRoad").row(1);
    EXPECT_EQ(car["CarId"].integer(), 88);
    EXPECT_EQ(car["ComiseBID"].text(), "260");
    EXPECT_EQ(car["ComiseYear"].text(), "2024");
    EXPECT_EQ(car["ComiseId"].text(), "310458");
    EXPECT_EQ(car["Fabrikat"].text(), "C");
    EXPECT_EQ(car["Model"].trimmed(), "Sumec Combi 1.5");
    EXPECT_EQ(car["Color"].trimmed(), "M4M4");
    EXPECT_EQ(car["ColorDescr"].trimmed(), "Modrá říční metalíza");
    EXPECT_EQ(car["CustID"].integer(), 4711);
    EXPECT_EQ(car["DealerCarT"].integer(), 1);
    EXPECT_EQ(car["DateDelive"].date(), Date(2024, 3, 26));
}

// The car, product and dealer groups share one row and are told apart by the prefixes C_, P_ and
// D_. DateSold occurs in both car and product with different days, so a parser that searched the
// whole case for the name would fail here.
TEST_F(SoapReplies, APrepaidServiceCaseIsReadInItsThreeGroups)
{
    call(getprepaidservicebusinesscase, soap(R"(<PrepaidServiceBusinessCaseSet Count="2">
        <PrepaidServiceBusinessCase>
          <Car><BrandName>Ferok</BrandName><ModelDescription>Sumec Combi 1.5</ModelDescription><Type>Osobní</Type>
            <LicencePlate>1B2 3456</LicencePlate><DateSold>2023-05-12</DateSold><Price>619900.00</Price></Car>
          <Product><ProductId>PS4-88</ProductId><DateInvoice>2023-06-05</DateInvoice><DateSold>2023-06-02</DateSold>
            <PrepaidKilometers>60000</PrepaidKilometers><PrepaidPeriod>48</PrepaidPeriod><VatRate>21</VatRate></Product>
        </PrepaidServiceBusinessCase>
        <PrepaidServiceBusinessCase>
          <Dealer><DealerId>20533</DealerId><RegistrationNumber>90633812</RegistrationNumber><Name>Autodům</Name></Dealer>
        </PrepaidServiceBusinessCase>
        </PrepaidServiceBusinessCaseSet>)"));

    // The number of cases goes to a table of its own with a single row, taken from the Count
    // attribute.
    EXPECT_THAT(column("x_GPSCC", "Count"), ElementsAre("2"));
    const TableRow first = table("x_GPSBC").row(1);
    EXPECT_EQ(first["C_BrandNam"].trimmed(), "Ferok");
    EXPECT_EQ(first["C_ModDes"].trimmed(), "Sumec Combi 1.5");
    EXPECT_EQ(first["C_TYPE"].trimmed(), "Osobní");
    EXPECT_EQ(first["C_LicenceP"].trimmed(), "1B2 3456");
    EXPECT_EQ(first["C_DateSold"].date(), Date(2023, 5, 12));
    EXPECT_EQ(first["C_Price"].number(), 619900_d);
    EXPECT_EQ(first["P_ProductI"].trimmed(), "PS4-88");
    EXPECT_EQ(first["P_DateInvo"].date(), Date(2023, 6, 5));
    EXPECT_EQ(first["P_DateSold"].date(), Date(2023, 6, 2));
    EXPECT_EQ(first["P_PreKil"].integer(), 60000);
    EXPECT_EQ(first["P_PrePer"].integer(), 48);
    // Each case lacks a group the other has. The first has no dealer and the second no product,
    // and the missing numbers must read 0 and not the neighbour's value.
    EXPECT_THAT(column("x_GPSBC", "D_RegNum"), ElementsAre("0", "90633812"));
    EXPECT_THAT(column("x_GPSBC", "P_VatRate"), ElementsAre("21", "0"));

    // An empty set without a Count gives 0 and names only the count table. The case table keeps
    // its two rows from the call above, so a reader must go by UsedCursor and not by whether the
    // table has rows.
    const Reply none = call(getprepaidservicebusinesscase, soap("<PrepaidServiceBusinessCaseSet/>"));
    EXPECT_THAT(none.UsedCursor, ElementsAre("x_GPSCC"));
    EXPECT_THAT(column("x_GPSCC", "Count"), ElementsAre("0"));
    EXPECT_EQ(table("x_GPSBC").count(), 2);
}

// The contractor's fields are folded into the contract's row under names of their own: CustomerId
// becomes CCI, IC becomes ConIC and Name becomes ConName. VersionValidFrom shrinks to VVF, next to
// the separate ValidFrom.
TEST_F(SoapReplies, AFleetContractListTakesItsContractorWithAPrefix)
{
    const Reply reply = call(getfleetcontractset, soap(R"(<ns3:GetFleetContractSetResponse xmlns:ns3="urn:o">
        <ContractSet>
          <Contract><ContractId>4101</ContractId><Nr>RS-2024-4101</Nr><State>Platná</State>
            <ValidFrom>2024-01-01</ValidFrom><VersionNr>2</VersionNr><VersionValidFrom>2024-03-01</VersionValidFrom>
            <Contractor><CustomerId>5001</CustomerId><IC>90204174</IC><Name>Stavby Morava a.s.</Name></Contractor>
          </Contract>
          <Contract><ContractId>4102</ContractId></Contract>
        </ContractSet></ns3:GetFleetContractSetResponse>)"));
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GFCDS"));
    const TableRow contract = table("x_GFCDS").row(1);
    EXPECT_EQ(contract["Nr"].trimmed(), "RS-2024-4101");
    EXPECT_EQ(contract["ValidFrom"].date(), Date(2024, 1, 1));
    EXPECT_EQ(contract["VVF"].date(), Date(2024, 3, 1));
    EXPECT_EQ(contract["CCI"].integer(), 5001);
    EXPECT_EQ(contract["ConIC"].trimmed(), "90204174");
    EXPECT_EQ(contract["ConName"].trimmed(), "Stavby Morava a.s.");
    // The second contract has no contractor, so its name must be empty and not carried over from
    // the first.
    EXPECT_THAT(column("x_GFCDS", "ConName"), ElementsAre("Stavby Morava a.s.", ""));
    // The reply has no element for isupd; each new row starts it at 0.
    EXPECT_THAT(column("x_GFCDS", "isupd"), ElementsAre("0", "0"));
}

TEST_F(SoapReplies, AFleetContractDetailRepeatsTheTermsOfTheReplyUnderEachContract)
{
    // One arg call fills every %1, so the contract and its leasing company share a number. That
    // makes a leasing row filed under the wrong contract visible.
    const QString contract = R"(<Contract><ContractId>%1</ContractId><Nr>RS-%1</Nr>
        <Contractor><CustomerId>5001</CustomerId></Contractor>
        <LeasingCompany><CustomerId>%1</CustomerId><IC>1</IC><Name>Leasing %1</Name></LeasingCompany></Contract>)";
    // Terms, approval flag, validity period and associated company stand beside the contracts, not
    // inside one. They apply to all of them and are copied under each: two contracts with two
    // terms make four model rows.
    call(getfleetcontractdetail, soap(R"(<ContractDetail>)" + contract.arg(4101) + contract.arg(4102) + R"(
        <OfferHasToBeApproved>true</OfferHasToBeApproved><OfferValidityPeriod>30</OfferValidityPeriod>
        <AssociatedCompany><CustomerId>6001</CustomerId><IC>2</IC><Name>Odběratel</Name></AssociatedCompany>
        <ModelTerms><Id>11</Id><ModelKey>SM34D6</ModelKey><ConfigurationId>K240310458</ConfigurationId>
          <DealerReward>14500</DealerReward><AddEquipmentAllowed>true</AddEquipmentAllowed>
          <Equipment><Code>ZB1</Code></Equipment>
          <ZcPackage><Code>ZC01</Code><Description>Sada zimních kol</Description><DealerReward>18900</DealerReward>
          </ZcPackage></ModelTerms>
        <ModelTerms><ModelKey>VZ52F1</ModelKey><Equipment><Code>PK3</Code></Equipment></ModelTerms>
        </ContractDetail>)"));

    EXPECT_THAT(column("x_GFCDD", "ContractId"), ElementsAre("4101", "4102"));
    EXPECT_THAT(column("x_GFCDD", "OHTBA"), ElementsAre("1", "1"));
    EXPECT_THAT(column("x_GFCDD", "OVP"), ElementsAre("30", "30"));
    EXPECT_THAT(column("x_GFCDD", "CCI"), ElementsAre("5001", "5001"));
    // The leasing company is the exception, since it sits inside its contract and gives one row
    // for that contract alone.
    EXPECT_THAT(column("x_GFCDL", "ContractId"), ElementsAre("4101", "4102"));
    EXPECT_THAT(column("x_GFCDL", "L_CustomerId"), ElementsAre("4101", "4102"));
    EXPECT_THAT(column("x_GFCDA", "ContractId"), ElementsAre("4101", "4102"));
    EXPECT_THAT(column("x_GFCDA", "A_Name"), ElementsAre("Odběratel", "Odběratel"));

    // Terms without an id keep that of the terms before them.
    EXPECT_THAT(column("x_GFCDM", "ContractId"), ElementsAre("4101", "4101", "4102", "4102"));
    EXPECT_THAT(column("x_GFCDM", "M_ID"), ElementsAre("11", "11", "11", "11"));
    // Only the id carries over. The other values missing from the second terms fall back to empty
    // or 0 and do not repeat K240310458 or 14500.
    EXPECT_THAT(column("x_GFCDM", "M_CI"), ElementsAre("K240310458", "", "K240310458", ""));
    EXPECT_THAT(column("x_GFCDM", "M_DR"), ElementsAre("14500", "0", "14500", "0"));
    EXPECT_THAT(column("x_GFCDM", "M_AEA"), ElementsAre("1", "0", "1", "0"));
    EXPECT_THAT(column("x_GFCDE", "E_Code"), ElementsAre("ZB1", "PK3", "ZB1", "PK3"));
    // Equipment is tied to its terms by the carried id, so PK3 is filed under 11 although its own
    // terms have no id.
    EXPECT_THAT(column("x_GFCDE", "M_ID"), ElementsAre("11", "11", "11", "11"));
    EXPECT_THAT(column("x_GFCDE", "ContractId"), ElementsAre("4101", "4101", "4102", "4102"));
    const TableRow package = table("x_GFCDZ").row(1);
    EXPECT_EQ(package["Z_D"].trimmed(), "Sada zimních kol");
    // The package and the terms around it both have a DealerReward. 18900 belongs to the package,
    // while the model row above keeps 14500.
    EXPECT_EQ(package["Z_DR"].integer(), 18900);
    EXPECT_EQ(package["M_ID"].integer(), 11);

    // An empty detail names all six tables and leaves every one without rows, in contrast to the
    // prepaid cases, where old rows remain.
    const Reply none = call(getfleetcontractdetail, soap("<ContractDetail/>"));
    EXPECT_THAT(none.UsedCursor, ElementsAre("x_GFCDD", "x_GFCDL", "x_GFCDA", "x_GFCDM", "x_GFCDE", "x_GFCDZ"));
    for (const QString& name : none.UsedCursor)
        EXPECT_EQ(table(name).count(), 0) << name.toStdString();
}

TEST_F(SoapReplies, OfferStatesAndTheAcknowledgedOffer)
{
    call(getofferstate, soap(R"(<ns3:GetOfferStateResponse xmlns:ns3="urn:o"><OfferState>
        <ContractId>4101</ContractId><OfferIdDMS>77</OfferIdDMS><OfferVersion>2</OfferVersion>
        <DecisionState>Schváleno</DecisionState><DecisionTime>2024-04-09T10:42:17.000+02:00</DecisionTime>
        <DecisionUser>hruskova</DecisionUser><DecisionNote>Sleva odpovídá smlouvě &amp; ceníku.</DecisionNote>
        </OfferState></ns3:GetOfferStateResponse>)"));
    const TableRow state = table("x_GetOfferState").row(1);
    EXPECT_EQ(state["OfferVersi"].integer(), 2);
    EXPECT_EQ(state["DecSta"].trimmed(), "Schváleno");
    // The time is taken as written. Milliseconds and the offset of two hours are dropped without
    // conversion, so 10:42:17 stays 10:42:17.
    EXPECT_EQ(state["DecisionTi"].date_time(), DateTime(2024, 4, 9, 10, 42, 17));
    EXPECT_EQ(state["DecisionUs"].trimmed(), "hruskova");
    EXPECT_EQ(state["DecisionNo"].trimmed(), "Sleva odpovídá smlouvě & ceníku.");

    // The fields lie one level down in Client and all carry the ns2 prefix, yet they are found by
    // their plain names. The empty lcchyba shows that the reply counts as a success.
    const Reply offer = call(insertupdateoffer, soap(R"(<ns2:InsertUpdateOfferResponse xmlns:ns2="urn:o"><ns2:Client>
        <ns2:RequestId>40123</ns2:RequestId><ns2:OrgId>20417</ns2:OrgId><ns2:ClientId>DMS-20417</ns2:ClientId>
        <ns2:Language>CZ</ns2:Language></ns2:Client></ns2:InsertUpdateOfferResponse>)"));
    EXPECT_EQ(offer.lcchyba, "");
    EXPECT_THAT(column("x_InsUpdOffer", "RequestId"), ElementsAre("40123"));
    EXPECT_THAT(column("x_InsUpdOffer", "ClientId"), ElementsAre("DMS-20417"));
}

} // namespace
} // namespace zur
