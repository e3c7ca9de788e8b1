/*
 * Runs one parse method per test on a ZUR document and reads back the tables it leaves in the
 * workspace. UsedCursor shows which tables the call listed and in what order, while column() reads
 * one field down all rows. Many documents pair a full record with a sparse one, because the main
 * risk is a value leaking from one record into the next. The methods do not share one rule here:
 * some blank every absent field, some let a first child inherit from its parent, and the version
 * reader carries values forward.
 */
#include "tests/transport/replies/reply_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ReferenceReplies = ReplyTest;

TEST_F(ReferenceReplies, AConfigurationSearchCopiesTheInteriorAndBlanksEachRow)
{
    // The second record has nothing but its number and identifier, so any other value found in its
    // row would have come from the first.
    answer(zur_document(R"(
        <Zur:GetConfigOrCommissionSet Number="0" IDConfiguration="K240310458" OrgId="20417" DateConfig="2024-01-18"
            CustName="Dvořák &amp; syn" CarId="88" CommissionBID="260" CommissionYear="2024" ComId="310458"
            InteriorId="TS" ModelId="SM34D6" ModKeyVer="2"/>
        <Zur:GetConfigOrCommissionSet Number="1" IDConfiguration="K240310459"/>)"),
           Packed::escaped_twice);
    getconfigorcommissionset(reply);

    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GetConfigCommissSet"));
    const TableRow first = table("x_GetConfigCommissSet").row(1);
    EXPECT_EQ(first["IDC"].text(), "K240310458");
    EXPECT_EQ(first["DateConfig"].date(), Date(2024, 1, 18));
    EXPECT_EQ(first["CustName"].trimmed(), "Dvořák & syn");
    EXPECT_EQ(first["CarId"].integer(), 88);
    EXPECT_EQ(first["ComYea"].text(), "2024");
    EXPECT_EQ(first["ModKeyVer"].text(), "2");
    EXPECT_THAT(column("x_GetConfigCommissSet", "InteriorId"), ElementsAre("TS", ""));
    // One attribute, InteriorId, fills two columns with different spellings, and both must be
    // blank in the second row.
    EXPECT_THAT(column("x_GetConfigCommissSet", "InterierId"), ElementsAre("TS", ""));
    // An absent number reads as "0" through text(), whereas an absent text reads as an empty
    // string.
    EXPECT_THAT(column("x_GetConfigCommissSet", "CarId"), ElementsAre("88", "0"));
}

TEST_F(ReferenceReplies, AConfigurationSearchThatHoldsABareAmpersandIsReadWithAPlus)
{
    // Assigned directly, so the document has no envelope and its ampersand is bare when the method
    // reads it.
    reply._odpoved = zur_document(R"(<Zur:GetConfigOrCommissionSet Number="0" CustName="Malý & Velký"/>)");
    getconfigorcommissionset(reply);
    // The unescaped ampersand makes the document malformed XML. The method must still end without
    // an error code, so no failed attempt may leave one behind.
    EXPECT_EQ(reply.lnchyba, 0);
    EXPECT_THAT(column("x_GetConfigCommissSet", "CustName"), ElementsAre("Malý + Velký"));
}

TEST_F(ReferenceReplies, AConfigurationDetailGivesItsPacketsAndTheFirstErrorAndWarning)
{
    // The gaps in this document are deliberate: the first two packets have no Number, the third
    // has its own, a second Packets block follows the first, and there are two errors. The second
    // detail has no children at all.
    answer(zur_document(R"(
        <Zur:GetConfigOrCommissionDetail Number="3" IDConfiguration="K240310458" CustName="Jana Malá"
            CustFirstName="Jana" CommissionBID="260" CommissionYear="2024" CommissionId="310458" Currency="CZK"
            InteriorPrice="4958,68" EngineDisplacement="1498" MarketingActionId="2403" DateZP8="2024-03-14"
            PriceDateTo="2024-12-31" ModelKeyVersion="2">
          <Zur:Packets>
            <Zur:Packet PacketId="ZB1" PacketDescr="Zimní balíček" PackagePrice="9834.71"/>
            <Zur:Packet PacketId="TZ2" PackagePrice="18099.17"/>
            <Zur:Packet Number="7" PacketId="PK3" Currency="EUR"/>
          </Zur:Packets>
          <Zur:Packets><Zur:Packet PacketId="XX9"/></Zur:Packets>
          <Zur:Errors>
            <Zur:ErrorSet Number="0" CommissionBID="260" CommissionYear="2024" CommissionId="310458" ErrorCode="12"
                ErrorText="Výbava RK9 nemá cenu"/>
            <Zur:ErrorSet Number="1" ErrorCode="13"/>
          </Zur:Errors>
          <Zur:Warnings><Zur:WarningSet Number="0" WarningCode="4" WarningText="Ceny přepočteny"/></Zur:Warnings>
        </Zur:GetConfigOrCommissionDetail>
        <Zur:GetConfigOrCommissionDetail Number="4" IDConfiguration="K240310459"/>)"),
           Packed::escaped_once);
    getconfigorcommissiondetail(reply);

    // This order belongs to the method, not to the document, where packets come first and warnings
    // last.
    EXPECT_THAT(reply.UsedCursor,
                ElementsAre("x_GetConOrComDet", "x_GetWarnings", "x_GetConCarPackets", "x_GetErrors"));
    // The O entry precedes R and T and equals _odpoved as it stands after the call, so parsing
    // must leave the received text unchanged.
    EXPECT_EQ(archived(), "ORT");
    EXPECT_EQ(archived('O'), reply._odpoved);

    const TableRow detail = table("x_GetConOrComDet").row(1);
    EXPECT_EQ(detail["CFN"].text(), "Jana");
    EXPECT_EQ(detail["CBID"].text(), "260");
    EXPECT_EQ(detail["ComYea"].text(), "2024");
    EXPECT_EQ(detail["Commission"].text(), "310458");
    // The price is written with a decimal comma, 4958,68, and must give the same kind of number as
    // the packet price 9834.71, which has a point.
    EXPECT_EQ(detail["IntPri"].number(), 4958.68_d);
    EXPECT_EQ(detail["EngDis"].text(), "1498");
    EXPECT_EQ(detail["MAI"].integer(), 2403);
    EXPECT_EQ(detail["DZP8"].date(), Date(2024, 3, 14));
    // Several columns hold just the first ten characters of the attribute name, so PriceDateTo is
    // found under PriceDateT. Others, such as EngDis, are abbreviated differently and have to be
    // looked up.
    EXPECT_EQ(detail["PriceDateT"].date(), Date(2024, 12, 31));
    EXPECT_EQ(detail["MKV"].text(), "2");
    // The second detail takes nothing from the first.
    EXPECT_THAT(column("x_GetConOrComDet", "CustName"), ElementsAre("Jana Malá", ""));
    EXPECT_THAT(column("x_GetConOrComDet", "Currency"), ElementsAre("CZK", ""));

    // The first packet takes its detail's number and currency; the others have only their own.
    EXPECT_THAT(column("x_GetConCarPackets", "Type"), ElementsAre("Packets", "Packets", "Packets"));
    // XX9 is absent because only the first Packets block of a detail gives rows.
    EXPECT_THAT(column("x_GetConCarPackets", "PacketId"), ElementsAre("ZB1", "TZ2", "PK3"));
    // Traced by row: ZB1 has no Number and takes 3 from the detail, TZ2 has none and gets 0, PK3
    // has its own 7. Currency goes the same way, with CZK, blank and EUR.
    EXPECT_THAT(column("x_GetConCarPackets", "Number"), ElementsAre("3", "0", "7"));
    EXPECT_THAT(column("x_GetConCarPackets", "Currency"), ElementsAre("CZK", "", "EUR"));
    EXPECT_EQ(table("x_GetConCarPackets").row(1)["PackagePri"].number(), 9834.71_d);
    EXPECT_EQ(table("x_GetConCarPackets").row(1)["PacketDesc"].trimmed(), "Zimní balíček");

    // The document has errors 12 and 13, but a detail contributes just its first, so one row is
    // expected.
    ASSERT_EQ(table("x_GetErrors").count(), 1);
    const TableRow error = table("x_GetErrors").row(1);
    EXPECT_EQ(error["ComBID"].text(), "260");
    EXPECT_EQ(error["ComYear"].text(), "2024");
    EXPECT_EQ(error["ComID"].text(), "310458");
    EXPECT_EQ(error["ErrorCode"].integer(), 12);
    EXPECT_EQ(error["ErrorText"].trimmed(), "Výbava RK9 nemá cenu");
    ASSERT_EQ(table("x_GetWarnings").count(), 1);
    EXPECT_EQ(table("x_GetWarnings").row(1)["WarningCod"].integer(), 4);
    EXPECT_EQ(table("x_GetWarnings").row(1)["WarningTex"].trimmed(), "Ceny přepočteny");
}

TEST_F(ReferenceReplies, ADetailWithoutPacketsStillMakesAllFourTables)
{
    // The document has no Packets, Errors or Warnings element. The tables must be listed all the
    // same, in the same order as for a full detail, so that a caller can open each of them without
    // asking first.
    answer(zur_document(R"(<Zur:GetConfigOrCommissionDetail Number="0" IDConfiguration="K1"/>)"), Packed::cdata);
    getconfigorcommissiondetail(reply);
    EXPECT_THAT(reply.UsedCursor,
                ElementsAre("x_GetConOrComDet", "x_GetWarnings", "x_GetConCarPackets", "x_GetErrors"));
    EXPECT_EQ(table("x_GetConOrComDet").count(), 1);
    for (const char* name : {"x_GetWarnings", "x_GetConCarPackets", "x_GetErrors"})
        EXPECT_EQ(table(name).count(), 0) << name;
}

TEST_F(ReferenceReplies, EachFunctionCarriesTheKindOfItsClient)
{
    // Neither ClientInfo has a Number, the first function has no Number and the second has no ID.
    // These gaps show where a missing value is taken from.
    answer(zur_document(R"(
        <Zur:VersionInfo Number="7" zurVersion="ZUR 4.12.3" level="provoz" database="v paměti" Enc="UTF-8" Ver="1.0">
          <Zur:ClientInfo clientType="A" clientTitle="Systém prodejce">
            <Zur:Function Name="InsertUpdateCustomer" ID="101"/><Zur:Function Number="1" Name="InsertUpdateCar"/>
          </Zur:ClientInfo>
          <Zur:ClientInfo clientType="B" clientTitle="Prodej velkoodběratelům">
            <Zur:Function Number="0" Name="GetFleetContractSet" ID="401"/>
            <Zur:Function Number="1" Name="InsertUpdateOffer" ID="402"/>
          </Zur:ClientInfo>
        </Zur:VersionInfo>)"),
           Packed::escaped_once);
    getversioninfo(reply);

    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GetVersionInfo", "x_ClientInfo", "x_ClientFunc"));
    const TableRow version = table("x_GetVersionInfo").row(1);
    EXPECT_EQ(version["zurVersion"].trimmed(), "ZUR 4.12.3");
    EXPECT_EQ(version["database"].trimmed(), "v paměti");
    EXPECT_EQ(version["Number"].integer(), 7);
    EXPECT_THAT(column("x_ClientInfo", "clientTitl"), ElementsAre("Systém prodejce", "Prodej velkoodběratelům"));
    // The type stands on the enclosing ClientInfo and is repeated for each of its functions, which
    // ties a function row to its client.
    EXPECT_THAT(column("x_ClientFunc", "clientType"), ElementsAre("A", "A", "B", "B"));
    // A function without a value of its own keeps the one read last under that name.
    EXPECT_THAT(column("x_ClientFunc", "Number"), ElementsAre("7", "1", "0", "1"));
    // InsertUpdateCar has no ID and so shows 101, the ID of the function before it. An equal ID in
    // two rows therefore does not mean that the document repeated it.
    EXPECT_THAT(column("x_ClientFunc", "ID"), ElementsAre("101", "101", "401", "402"));
}

TEST_F(ReferenceReplies, ACodeBookEntryTakesNothingFromTheOneBeforeIt)
{
    // The second entry lacks Language and Detail. Unlike the functions of the version reply, it
    // must show them blank instead of keeping "CZ" and "Oslovení".
    answer(zur_document(R"(
        <Zur:CodeBook Number="0" code="1" Description="pan" Language="CZ" Detail="Oslovení"/>
        <Zur:CodeBook Number="1" code="2" Description="paní"/>)"),
           Packed::escaped_once);
    getcodebook(reply);
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_CodeBook"));
    EXPECT_THAT(column("x_CodeBook", "Descriptio"), ElementsAre("pan", "paní"));
    EXPECT_THAT(column("x_CodeBook", "Detail"), ElementsAre("Oslovení", ""));
    EXPECT_THAT(column("x_CodeBook", "Language"), ElementsAre("CZ", ""));
}

TEST_F(ReferenceReplies, AddressesCarryTheNumberOfTheirOrganisation)
{
    // The first organisation has two addresses, neither with a Number, and the second has none, so
    // both address rows must belong to number 5.
    answer(zur_document(R"(
        <Zur:Organization Number="5" OrgCountry="CZE" OrgId="20417" OrgName="Autocentrum Říčky s.r.o."
            OrgName2="prodej a servis" RegionId="6" RegionDescr="Jižní Morava" TerritoryId="M" TerritoryDescr="Morava"
            ParentOrgId="10001" EUDIC="CZ90204174" DTKVPS="A">
          <Zur:Address AddressTypeId="1" AddressTypeDescr="Sídlo" Street="Kovářská 12" City="Brno" ZipCode="61900"/>
          <Zur:Address AddressTypeId="2" Street="U Náhonu 340" City="Modřice"/>
        </Zur:Organization>
        <Zur:Organization Number="6" OrgId="20533" OrgName="Autodům Pod Věží s.r.o."/>)"),
           Packed::escaped_twice);
    getdealers(reply);

    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GetDealers", "x_Adress"));
    const TableRow dealer = table("x_GetDealers").row(1);
    EXPECT_EQ(dealer["OrgName"].trimmed(), "Autocentrum Říčky s.r.o.");
    EXPECT_EQ(dealer["RegionId"].integer(), 6);
    EXPECT_EQ(dealer["RegionDesc"].trimmed(), "Jižní Morava");
    EXPECT_EQ(dealer["TerritoryI"].text(), "M");
    EXPECT_EQ(dealer["TerDes"].trimmed(), "Morava");
    EXPECT_EQ(dealer["ParentOrgI"].text(), "10001");
    EXPECT_EQ(dealer["EUDIC"].trimmed(), "CZ90204174");
    EXPECT_THAT(column("x_GetDealers", "OrgName2"), ElementsAre("prodej a servis", ""));
    EXPECT_THAT(column("x_GetDealers", "DTKVPS"), ElementsAre("A", ""));

    // NumbO is the link back to the organisation and is the same for all its addresses. Number is
    // not: the first address inherits 5 and the second falls to 0, as with packets, so rows should
    // be joined on NumbO.
    EXPECT_THAT(column("x_Adress", "NumbO"), ElementsAre("5", "5"));
    EXPECT_THAT(column("x_Adress", "Number"), ElementsAre("5", "0"));
    EXPECT_THAT(column("x_Adress", "ATI"), ElementsAre("1", "2"));
    EXPECT_THAT(column("x_Adress", "ATD"), ElementsAre("Sídlo", ""));
    EXPECT_THAT(column("x_Adress", "ZipCode"), ElementsAre("61900", ""));
}

TEST_F(ReferenceReplies, AReplyWithoutRecordsLeavesTheTablesOfAnEarlierCall)
{
    // Each case pairs a method with the smallest document that gives one record and with the main
    // table that the record fills.
    const struct {
        ParseMethod method;
        QString records;
        const char* table;
    } cases[]{
        {getconfigorcommissionset, R"(<Zur:GetConfigOrCommissionSet Number="0"/>)", "x_GetConfigCommissSet"},
        {getconfigorcommissiondetail, R"(<Zur:GetConfigOrCommissionDetail Number="0"/>)", "x_GetConOrComDet"},
        {getversioninfo, R"(<Zur:VersionInfo Number="0"/>)", "x_GetVersionInfo"},
        {getcodebook, R"(<Zur:CodeBook Number="0"/>)", "x_CodeBook"},
        {getdealers, R"(<Zur:Organization Number="0"/>)", "x_GetDealers"},
    };
    for (const auto& [method, records, name] : cases) {
        // Both replies of a case are new, so no error or table list passes between them. They
        // share the fixture's workspace, which is how the second call meets the table of the
        // first.
        Reply first{workspace, [](const QString&, char) {}};
        // The document is escaped once inside a bare element, with no SOAP envelope around it, and
        // is still expected to be read.
        receive({200, "text/xml", ("<r>" + zur_document(records).toHtmlEscaped() + "</r>").toUtf8()}, first);
        method(first);
        ASSERT_EQ(table(name).count(), 1) << name;

        Reply later{workspace, [](const QString&, char) {}};
        receive({200, "text/xml",
                 ("<r>" + zur_document("", R"(Val="-3" Msg="Nenalezeno")").toHtmlEscaped() + "</r>").toUtf8()},
                later);
        // A well-formed answer with code -3 and no records. The refusal shows in rcval while
        // lcchyba stays empty, since nothing failed in the transport.
        method(later);
        EXPECT_EQ(later.rcval, "-3") << name;
        EXPECT_EQ(later.lcchyba, "") << name;
        EXPECT_THAT(later.UsedCursor, IsEmpty()) << name;
        // The old row is still there although the call listed no table. Code that reads a table
        // after a call must therefore go by UsedCursor, not by whether the table exists or has
        // rows.
        EXPECT_EQ(table(name).count(), 1) << name;
    }
}

} // namespace
} // namespace zur
