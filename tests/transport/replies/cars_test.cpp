#include "standin/service/samples.h"
#include "standin/service/service.h"
#include "tests/support/loopback.h"
#include "tests/transport/replies/reply_fixture.h"

#include <QTemporaryDir>

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lets a test make several calls where the base fixture offers one ready reply. Each call gets its
// own Reply, so codes and errors start fresh, while the tables gather in the common workspace.
class CarReplies : public ReplyTest {
protected:
    /// A further call in the same workspace, its document escaped once.
    Reply call(ParseMethod parse, const QString& inner)
    {
        // The callback does nothing, so whatever this reply hands over for archiving is dropped;
        // tests that use it check codes and tables instead.
        Reply later{workspace, [](const QString&, char) {}};
        // The document travels as the text of an outer element, so its markup has to be escaped;
        // left as it is, it would turn into child elements of that wrapper.
        receive({200, "text/xml", ("<r>" + inner.toHtmlEscaped() + "</r>").toUtf8()}, later);
        parse(later);
        return later;
    }
};

// Covers nested records: both results go to one table and the warnings found inside them to
// another. The second result fails with its own ErrCode of -303 although the reply as a whole
// returns 0.
TEST_F(CarReplies, AStoredCarGivesItsResultsAndTheirWarnings)
{
    // The ampersand and the angle brackets in the second warning are entities of the document
    // itself, on top of the escaping done by the packing. One round of unescaping too few or too
    // many would change the text or break the markup.
    answer(zur_document(R"(
        <Zur:InsertUpdateCar Number="0" CarId="510001" ErrCode="0" ErrMessage="">
          <Zur:WarningSet Number="1" WarningCode="21" WarningText="Vůz nemá registrační značku"/>
          <Zur:WarningSet CustId="700101" Number="2" WarningCode="22" WarningText="Model &amp; barva &lt;nesedí&gt;"/>
        </Zur:InsertUpdateCar>
        <Zur:InsertUpdateCar Number="1" ErrCode="-303" ErrMessage="Vozidlo nenalezeno">
          <Zur:WarningSet Number="1" WarningCode="23"/>
        </Zur:InsertUpdateCar>)"),
           Packed::escaped_twice);
    insertupdatecar(reply);

    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_InsUpdCar", "x_CarWarningSet"));
    EXPECT_EQ(reply.rcval, "0");
    // The refused record has no CarId, and a missing number reads as 0, whereas a missing text,
    // such as that of warning 23 below, reads as an empty string.
    EXPECT_THAT(column("x_InsUpdCar", "CarId"), ElementsAre("510001", "0"));
    EXPECT_THAT(column("x_InsUpdCar", "ErrCode"), ElementsAre("0", "-303"));
    EXPECT_THAT(column("x_InsUpdCar", "ErrMessage"), ElementsAre("", "Vozidlo nenalezeno"));
    // A warning without its own customer repeats the one before it in the reply; the first has none.
    EXPECT_THAT(column("x_CarWarningSet", "CustId"), ElementsAre("0", "700101", "700101"));
    EXPECT_THAT(column("x_CarWarningSet", "Number"), ElementsAre("1", "2", "1"));
    // The field names are the attribute names cut to ten characters: WarningCode is found as
    // WarningCod and WarningText as WarningTex.
    EXPECT_THAT(column("x_CarWarningSet", "WarningCod"), ElementsAre("21", "22", "23"));
    EXPECT_THAT(column("x_CarWarningSet", "WarningTex"),
                ElementsAre("Vůz nemá registrační značku", "Model & barva <nesedí>", ""));
}

// The two records of one answer are judged separately: the row for 700102 succeeds with 0 while
// the one for 700103 is refused with -120, and both must reach the table in the order of the
// reply.
TEST_F(CarReplies, AnAssignmentGivesARowForTheHolderAndForTheLeasingCompany)
{
    answer(zur_document(R"(
        <Zur:AssignCarToCustomer Number="0" CustId="700102" ErrCode="0" ErrMessage=""/>
        <Zur:AssignCarToCustomer Number="1" CustId="700103" ErrCode="-120" ErrMessage="Zákazník neexistuje"/>)"),
           Packed::cdata);
    assigncartocustomer(reply);

    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_AssCarToCus"));
    EXPECT_THAT(column("x_AssCarToCus", "Number"), ElementsAre("0", "1"));
    EXPECT_THAT(column("x_AssCarToCus", "CustId"), ElementsAre("700102", "700103"));
    EXPECT_THAT(column("x_AssCarToCus", "ErrCode"), ElementsAre("0", "-120"));
    EXPECT_THAT(column("x_AssCarToCus", "ErrMessage"), ElementsAre("", "Zákazník neexistuje"));
}

// Runs both location parsers through three states of a reply: refused by the service, never
// answered, and failed before parsing. None of them may leave a table behind.
TEST_F(CarReplies, ALocationReportGivesOnlyTheReturnCode)
{
    for (const ParseMethod parse : {updatecarlocation, cancelupdatecarlocation}) {
        // The second argument of zur_document gives the attributes of the return code. The
        // Location record is there to show that even a reply with a record makes no table.
        const Reply refused =
            call(parse, zur_document(R"(<Zur:Location Number="0"/>)", R"(Val="-150" Msg="Vůz není na skladě")"));
        EXPECT_EQ(refused.rcval, "-150");
        EXPECT_EQ(refused.rcmsg, "Vůz není na skladě");
        // A refusal is an answer that was read properly, so it shows in rcval and rcmsg and leaves
        // the error text empty.
        EXPECT_TRUE(refused.lcchyba.isEmpty());
        EXPECT_THAT(refused.UsedCursor, IsEmpty());

        // Nothing is received into this reply, so the parser itself has to report the missing
        // answer, with -99 and its own text.
        Reply silent{workspace, [](const QString&, char) {}};
        parse(silent);
        EXPECT_EQ(silent.lnchyba, -99);
        EXPECT_EQ(silent.lcchyba, "Služba nevrátila odpověď");

        Reply unsent{workspace, [](const QString&, char) {}};
        // An error already set when the parser starts must survive it. Without that rule the
        // connection error 1429 would be replaced by the -99 of a missing answer, and the real
        // cause would be lost.
        unsent.lnchyba = 1429;
        unsent.lcchyba = "Error: 1429 - Nelze se spojit se serverem";
        parse(unsent);
        EXPECT_EQ(unsent.lnchyba, 1429);
        EXPECT_EQ(unsent.lcchyba, "Error: 1429 - Nelze se spojit se serverem");
    }
    // Checked once after the loop, since the workspace is shared: a table opened in any of the six
    // parses would still be listed here.
    EXPECT_THAT(workspace.aliases(), IsEmpty());
}

TEST_F(CarReplies, OnlyALocationReportTakesASuccessFromAReplyThatCannotBeRead)
{
    // The return code is complete before the document breaks off inside an unclosed element. A
    // parser that reads only as far as the code can still find the 0, but one that needs the whole
    // document cannot.
    const QString broken = R"(<Zur:ROOT xmlns:Zur="urn:zur"><Zur:ReturnCode Val="0" Msg="OK"/><Zur:InsertUpdateCar>)";
    // The number is the lnchyba expected from each parser: 0 where the success is accepted, -95
    // where the document counts as unreadable.
    const std::pair<ParseMethod, qint64> cases[] = {
        {updatecarlocation, 0}, {cancelupdatecarlocation, 0}, {insertupdatecar, -95}, {assigncartocustomer, -95}};
    for (const auto& [parse, failure] : cases) {
        const Reply read = call(parse, broken);
        EXPECT_EQ(read.lnchyba, failure);
        // The error text must be present exactly when the number is not 0, and in that case the
        // return code is withheld too, even though it could be seen in the text.
        EXPECT_EQ(read.lcchyba.isEmpty(), failure == 0);
        EXPECT_EQ(read.rcval, failure == 0 ? "0" : "");
    }
    // The two record parsers must give up before they make their tables, otherwise a broken reply
    // would leave empty ones here.
    EXPECT_THAT(workspace.aliases(), IsEmpty());
}

// For each parser, one good call fills its table with Number 7, then two calls that deliver
// nothing usable must leave that row alone. UsedCursor tells the cases apart: it names tables only
// when the call itself has filled them.
TEST_F(CarReplies, AReplyWithoutRecordsOrWithoutReturnCodeLeavesTheTableOfAnEarlierCall)
{
    // Two parsers read the same element, Zur:CarSet, but write to different tables, so the table
    // name has to be listed for each parser and can't be derived from the element.
    const struct {
        ParseMethod parse;
        const char* element;
        const char* table;
    } cases[] = {
        {insertupdatecar, "Zur:InsertUpdateCar", "x_InsUpdCar"},
        {assigncartocustomer, "Zur:AssignCarToCustomer", "x_AssCarToCus"},
        {getcardetail, "Zur:CarDetailSet", "x_GetCarDetail"},
        {getcarpricedetail, "Zur:CarPriceDetailSet", "x_GetCarPriceDetail"},
        {getcarset, "Zur:CarSet", "x_GetCarSet"},
        {getcarsforcustomer, "Zur:CarSet", "x_GetCarForCus"},
        {getcarsonroad, "Zur:NewCar", "x_GetCarsOnRoad"},
    };
    for (const auto& [parse, element, table_name] : cases) {
        QString record = QString{R"(<%1 Number="7"/>)"}.arg(element);
        // Taking the entry with value(0) gives an empty string when the list is empty, so a parser
        // that made no table fails the comparison instead of reading past the end.
        EXPECT_THAT(call(parse, zur_document(record)).UsedCursor.value(0), QString{table_name});

        const Reply refused = call(parse, zur_document("", R"(Val="-303" Msg="Vozidlo nenalezeno")"));
        EXPECT_EQ(refused.rcval, "-303");
        EXPECT_THAT(refused.UsedCursor, IsEmpty());

        // The root is written out by hand because this reply must have a record but no return
        // code. The record now says 8 in place of 7, so the final check would reveal a table that
        // had been rewritten from it.
        const Reply uncoded =
            call(parse, R"(<Zur:ROOT xmlns:Zur="urn:zur">)" + record.replace('7', '8') + "</Zur:ROOT>");
        EXPECT_TRUE(uncoded.rcval.isEmpty());
        // A missing return code is not reported as an error; the empty rcval and the empty cursor
        // list are the only signs of it.
        EXPECT_TRUE(uncoded.lcchyba.isEmpty());
        EXPECT_THAT(uncoded.UsedCursor, IsEmpty());

        // Still 7 after both calls: an emptied table would give no value and a rewritten one 8.
        EXPECT_THAT(column(table_name, "Number"), ElementsAre("7")) << table_name;
    }
}

// Two cars are read one after the other, the first with nearly every attribute and the second with
// hardly any, which shows both where each value lands and that nothing stays behind for the next
// row.
TEST_F(CarReplies, TheMasterDataOfACarKeepBothGearboxValuesAndOnlyItsOwnValues)
{
    answer(zur_document(R"(
        <Zur:CarDetailSet Number="0" CarId="500101" Fabrikat="C" VIN="TFKAB21L5P0041207" Model="Ferok Lipan 1.5 Komfort"
            Color="M4M4TS" MotorSerialNr="204418" MotorTypeService="FZ15" MotorNrService="FZ15-204418"
            LicencePlate="7B41207" DateSold="2023-05-12" GearBoxSerialNr="7730215" GearBoxTypeService="PM6"
            GearBoxNrService="PM6-7730215" TechnicalInspectionLast="2023-05-10" EmissionsDate="2027-05-09"
            TechnicalInspectionExpired="2027-05-10" GearBoxType="PM6" GearBoxDailyProd="0412" GearBoxDateProd="230306"
            EngineDisplacement="1496" EngineRating="96" ProductionYear="2023" DriverFirstName="Přemysl"
            DriverLastName="Šťastný" DriverEmail="premysl.stastny@posta.example" DriverPhone="+420555020777"/>
        <Zur:CarDetailSet Number="1" CarId="500102" VIN="TFRXT31Q9O6916189TOOLONG"/>)"),
           Packed::cdata);
    getcardetail(reply);

    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GetCarDetail"));
    EXPECT_THAT(column("x_GetCarDetail", "Number"), ElementsAre("0", "1"));
    // The VIN field holds 17 characters, so the second value loses its last seven, the TOOLONG at
    // its end.
    EXPECT_THAT(column("x_GetCarDetail", "VIN"), ElementsAre("TFKAB21L5P0041207", "TFRXT31Q9O6916189"));
    // Rows count from 1 while the Number attribute counts from 0, so row 1 is the record with
    // Number 0.
    const TableRow car = table("x_GetCarDetail").row(1);
    // Many fields have short names that can't be worked out from the attribute by cutting it, such
    // as GBSN for GearBoxSerialNr. Values that look like numbers stay text: as a number, 0412
    // would lose its leading zero.
    const std::pair<const char*, const char*> texts[] = {
        {"MSN", "204418"},       {"MTS", "FZ15"},
        {"MNS", "FZ15-204418"},  {"LicencePla", "7B41207"},
        {"GBSN", "7730215"},     {"GBTS", "PM6"},
        {"GBNS", "PM6-7730215"}, {"GearBoxTyp", "PM6"},
        {"GBDaiP", "0412"},      {"GBDatP", "230306"},
        {"EngDis", "1496"},      {"EngineRati", "96"},
        {"ProYea", "2023"},      {"DFN", "Přemysl"},
        {"DLN", "Šťastný"},      {"DriverPhon", "+420555020777"},
        {"Color", "M4M4TS"},     {"DriverEmai", "premysl.stastny@posta.example"},
    };
    for (const auto& [field, value] : texts)
        EXPECT_EQ(car[field].text(), value) << field;
    EXPECT_EQ(car["DateSold"].date(), Date(2023, 5, 12));
    EXPECT_EQ(car["TIL"].date(), Date(2023, 5, 10));
    EXPECT_EQ(car["EmiDat"].date(), Date(2027, 5, 9));
    EXPECT_EQ(car["TIE"].date(), Date(2027, 5, 10));

    const TableRow second = table("x_GetCarDetail").row(2);
    EXPECT_EQ(second["CarId"].integer(), 500102);
    // These attributes are absent from the second record but present in the first, so a value left
    // over from row 1 would show up here. Texts and dates must both be blank.
    for (const char* field : {"Model", "MSN", "GBDaiP", "DLN", "DateSold", "TIE"})
        EXPECT_TRUE(second[field].empty()) << field;
}

TEST_F(CarReplies, TheCarsOfASearchOfACustomerAndOnTheirWay)
{
    // One set of attributes serves two parsers, so a difference between the two tables can only
    // come from the parsers and not from the data.
    const QString car = R"(Number="0" CarId="500102" Fabrikat="C" VIN="TFKCD34S8P0058331" Model="Ferok Sumec Kombi 2.0"
        ColorMemo="Modrá říční metalíza" Color="M4M4TS" MotorSerialNr="204418" LicencePlate="5J58331" ModelKey="SM34D6"
        DateSold="2023-05-12" GearBoxSerialNr="7730215" TechnicalInspectionLast="2023-05-10"
        EmissionsDate="2027-05-10" TechnicalInspectionExpired="2027-05-11" TypeId="1" TypeDescription="Uživatel")";
    // The returned replies are ignored on purpose; the rows are read from the workspace, where the
    // two calls write to separate tables and don't disturb each other.
    call(getcarset, zur_document("<Zur:CarSet " + car + "/>"));
    call(getcarsforcustomer, zur_document("<Zur:CarSet " + car + "/>"));
    for (const char* name : {"x_GetCarSet", "x_GetCarForCus"}) {
        const TableRow found = table(name).row(1);
        EXPECT_EQ(found["ColorMemo"].text(), "Modrá říční metalíza") << name;
        EXPECT_EQ(found["MSN"].text(), "204418") << name;
        EXPECT_EQ(found["LicencePla"].text(), "5J58331") << name;
        EXPECT_EQ(found["GBSN"].text(), "7730215") << name;
        EXPECT_EQ(found["TIE"].date(), Date(2027, 5, 11)) << name;
    }
    // TypeId and TypeDescription are checked in the customer's table alone, under the names TypeID
    // and TypDes.
    EXPECT_EQ(table("x_GetCarForCus").row(1)["TypeID"].integer(), 1);
    EXPECT_EQ(table("x_GetCarForCus").row(1)["TypDes"].text(), "Uživatel");

    call(getcarsonroad, zur_document(R"(
        <Zur:NewCar Number="0" CarId="500104" VIN="TFKAB21L7R0072650" OrgId="20417" ComiseBID="260" ComiseYear="2024"
            ComiseId="310460" Fabrikat="C" ModelKey="LP21E4" Model="Ferok Lipan 1.5 Elegance" ModelYear="2024"
            Color="M4M4TS" ColorDescr="Modrá říční metalíza" CustId="700101" Status="30" DealerCarTyp="1"
            DateOrder="2024-01-22" DateProd="2024-03-14" DateDelivery="2024-03-26"/>)"));
    const TableRow ordered = table("x_GetCarsOnRoad").row(1);
    EXPECT_EQ(ordered["ComiseId"].text(), "310460");
    EXPECT_EQ(ordered["ColorDescr"].text(), "Modrá říční metalíza");
    EXPECT_EQ(ordered["CustID"].integer(), 700101);
    EXPECT_EQ(ordered["DealerCarT"].integer(), 1);
    EXPECT_EQ(ordered["DateDelive"].date(), Date(2024, 3, 26));
}

// A single detail record feeds five tables. The lists inside it are treated differently: the first
// Packets group is read in full, while errors, warnings and customers give one row each.
TEST_F(CarReplies, APriceDetailGivesItsPacketsAndTheFirstErrorWarningAndCustomer)
{
    // The data hold more than may be taken over: a second Packets group with packet XX9, a second
    // error 13 and a second customer 700103. None of them may appear in the tables.
    answer(zur_document(R"(
        <Zur:CarPriceDetailSet Number="0" CarId="500101" VIN="TFKAB21L5P0041207" Country2="SK" CommissionYear="2024"
            CommissionId="31045799" DeliveryOrgId="20417" DateZP8="2024-03-14" PriceGroup="C24" PriceDate="2024-01-01"
            Currency="CZK" ModelPrice="512314.05" TransportCostTr="2150" WCustValidTo="2026-12-31"
            GearBoxDailyProd="0412" GearBoxDateProd="230306" MarketingActionId="2403">
          <Zur:Packets>
            <Zur:Packet Number="0" PacketId="ZB1" PacketDescr="Zimní balíček" PackagePrice="9834.71"/>
            <Zur:Packet Number="1" PacketId="TZ2" PacketDescr="Tažné zařízení" PackageCost="15384.3"/>
          </Zur:Packets>
          <Zur:Packets><Zur:Packet Number="9" PacketId="XX9"/></Zur:Packets>
          <Zur:Errors>
            <Zur:ErrorSet Number="0" CommissionBID="260" CommissionYear="2024" CommissionId="310457" ErrorCode="12"
                ErrorText="Výbava RK9 nemá v ceníku cenu"/>
            <Zur:ErrorSet Number="1" ErrorCode="13"/>
          </Zur:Errors>
          <Zur:Warnings>
            <Zur:WarningSet Number="0" CommissionYear="2024" WarningCode="4" WarningText="Ceny byly přepočteny"/>
          </Zur:Warnings>
          <Zur:Customers>
            <Zur:CustomerSet Number="0" CustId="700101" TypeId="2" TypeDescription="Vlastník" ValidFrom="2023-05-12"/>
            <Zur:CustomerSet Number="1" CustId="700103"/>
          </Zur:Customers>
        </Zur:CarPriceDetailSet>)"),
           Packed::escaped_once);
    getcarpricedetail(reply);

    // The order of the list is fixed by the parser and differs from that of the document, where
    // packets and errors come before warnings and customers.
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GetCarPriceDetail", "x_GetWarnings", "x_GetCustomers",
                                              "x_GetCarPackets", "x_GetErrors"));
    const TableRow price = table("x_GetCarPriceDetail").row(1);
    EXPECT_EQ(price["Country2"].text(), "SK");
    EXPECT_EQ(price["ComYea"].text(), "2024");
    // The field holds six characters, so 31045799 is stored as 310457.
    EXPECT_EQ(price["Commission"].text(), "310457");
    EXPECT_EQ(price["DOI"].text(), "20417");
    // One attribute, DateZP8, fills two fields of the row, and both must hold the same date.
    EXPECT_EQ(price["DZP8"].date(), Date(2024, 3, 14));
    EXPECT_EQ(price["DateZP8"].date(), Date(2024, 3, 14));
    // Prices are compared as exact decimals, not as binary floating point, which could not
    // represent 512314.05 exactly.
    EXPECT_EQ(price["ModelPrice"].number(), 512314.05_d);
    EXPECT_EQ(price["TCT"].number(), 2150_d);
    EXPECT_EQ(price["WCustValid"].date(), Date(2026, 12, 31));
    EXPECT_EQ(price["GBDaiP"].text(), "0412");
    EXPECT_EQ(price["GBDatP"].text(), "230306");
    EXPECT_EQ(price["MAI"].integer(), 2403);

    // The first packet takes the detail's price list, which the detail leaves in the buffer; the later ones do not.
    EXPECT_THAT(column("x_GetCarPackets", "Type"), ElementsAre("Packets", "Packets"));
    EXPECT_THAT(column("x_GetCarPackets", "PacketId"), ElementsAre("ZB1", "TZ2"));
    EXPECT_THAT(column("x_GetCarPackets", "PriceGroup"), ElementsAre("C24", ""));
    EXPECT_THAT(column("x_GetCarPackets", "Currency"), ElementsAre("CZK", ""));
    // The first packet has only a price and the second only a cost, so each of the two fields is
    // checked on the row that supplies it.
    EXPECT_EQ(table("x_GetCarPackets").row(1)["PackagePri"].number(), 9834.71_d);
    EXPECT_EQ(table("x_GetCarPackets").row(2)["PackageCos"].number(), 15384.3_d);

    // The second error, code 13, is left out, so the count is 1 although the reply lists two.
    EXPECT_EQ(table("x_GetErrors").count(), 1);
    const TableRow error = table("x_GetErrors").row(1);
    EXPECT_EQ(error["ComBID"].text(), "260");
    EXPECT_EQ(error["ComYear"].text(), "2024");
    EXPECT_EQ(error["ComID"].text(), "310457");
    EXPECT_EQ(error["ErrorCode"].integer(), 12);
    EXPECT_EQ(error["ErrorText"].text(), "Výbava RK9 nemá v ceníku cenu");
    EXPECT_THAT(column("x_GetWarnings", "ComYear"), ElementsAre("2024"));
    EXPECT_THAT(column("x_GetWarnings", "WarningCod"), ElementsAre("4"));
    EXPECT_THAT(column("x_GetWarnings", "WarningTex"), ElementsAre("Ceny byly přepočteny"));

    EXPECT_THAT(column("x_GetCustomers", "CustId"), ElementsAre("700101"));
    EXPECT_EQ(table("x_GetCustomers").row(1)["TypeID"].integer(), 2);
    EXPECT_EQ(table("x_GetCustomers").row(1)["TypDes"].text(), "Vlastník");
    EXPECT_EQ(table("x_GetCustomers").row(1)["ValidFrom"].date(), Date(2023, 5, 12));
}

// A detail without any inner lists must still produce all five tables, so that code reading them
// afterwards finds an empty table and not a leftover or a missing one.
TEST_F(CarReplies, APriceDetailAloneStillMakesAllItsTables)
{
    answer(zur_document(R"(<Zur:CarPriceDetailSet Number="0" CarId="500101" PriceGroup="C24"/>)"),
           Packed::escaped_twice);
    getcarpricedetail(reply);
    EXPECT_EQ(reply.UsedCursor.size(), 5);
    // Goes by the names the parser reported: the detail table has its one row and the other four
    // have none.
    for (const QString& name : reply.UsedCursor)
        EXPECT_EQ(table(name).count(), name == "x_GetCarPriceDetail" ? 1 : 0) << qPrintable(name);
}

// Guards the buffer shared between records: the second detail lacks VIN, PriceGroup and
// ModelPrice, and must get blanks and a 0 instead of the first one's values.
TEST_F(CarReplies, ASecondPriceDetailShowsNoneOfTheFirstOnesValues)
{
    answer(zur_document(R"(
        <Zur:CarPriceDetailSet Number="0" CarId="500101" VIN="TFKAB21L5P0041207" PriceGroup="C24" ModelPrice="100">
          <Zur:Packets><Zur:Packet Number="0" PacketId="ZB1"/></Zur:Packets>
        </Zur:CarPriceDetailSet>
        <Zur:CarPriceDetailSet Number="1" CarId="500102">
          <Zur:Packets><Zur:Packet Number="0" PacketId="TZ2"/></Zur:Packets>
        </Zur:CarPriceDetailSet>)"),
           Packed::escaped_once);
    getcarpricedetail(reply);
    EXPECT_THAT(column("x_GetCarPriceDetail", "VIN"), ElementsAre("TFKAB21L5P0041207", ""));
    EXPECT_THAT(column("x_GetCarPriceDetail", "ModelPrice"), ElementsAre("100", "0"));
    // TZ2 is the first packet of its own detail and would inherit that detail's price group, but
    // the detail has none. A value of C24 here would have come from the previous car.
    EXPECT_THAT(column("x_GetCarPackets", "PriceGroup"), ElementsAre("C24", ""));
}

/// The replies of the stand-in service, over HTTPS with a client certificate.
class CarRepliesOfTheService : public ReplyTest {
protected:
    /// Asks the servlet, and reads its answer as `parse` does.
    Reply ask(ParseMethod parse, const QString& operation, const QString& data)
    {
        // Both arguments are given to a single arg call, which fills the places in one pass. With
        // two chained calls, a percent sign followed by a digit in the data could be taken for
        // another place to fill.
        const QString inner = QString{R"(<?xml version="1.0" encoding="UTF-8"?><Zur:ROOT xmlns:Zur="zur">
            <Zur:%1><Zur:ClientHdr><Zur:OrgId Val="20417"/><Zur:ClientId Val="A1"/></Zur:ClientHdr><Zur:FAttr/>
            <Zur:InData>%2</Zur:InData></Zur:%1></Zur:ROOT>)"}
                                  .arg(operation, data);
        // The request is itself a document inside a document, so the inner one is escaped to
        // become plain text of aStream.
        const QString body = R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><doService>)"
                             "<aStream>" +
                             inner.toHtmlEscaped() + "</aStream></doService></s:Body></s:Envelope>";
        const HttpRequest request{.url = QString{"https://localhost:%1/zur/cdbservice"}.arg(service.production_port()),
                                  .headers = {{"Content-Type", "Text/xml"}},
                                  .body = body.toUtf8(),
                                  .certificate_file = folder.filePath("client.pem")};
        Reply asked{workspace, [](const QString&, char) {}};
        // The server's certificate is checked against the authority in the temporary folder, and
        // the request presents client.pem from the same folder.
        receive(HttpClient{folder.filePath("pki/ca.pem")}.post(request), asked);
        parse(asked);
        return asked;
    }

    /// The fields of the table's first row that hold nothing.
    QStringList blank_fields(const QString& name) const
    {
        // Looks at row 1 only and goes through the table's own layout, so a field added later is
        // covered without a change here.
        QStringList blank;
        const TableRow row = table(name).row(1);
        for (const Field& field : table(name).layout().fields())
            if (row[field.name].empty())
                blank << field.name;
        return blank;
    }

    // Must stay above the service: members are set up in the order of declaration, and the
    // service's initialiser already uses the folder. On teardown the service goes first, then its
    // files.
    QTemporaryDir folder;
    standin::Service service{make_pki(standin::Authority{}, folder, "client.pem", "Prodejce")};
};

// Asks for each kind of car data and expects the first row to have no blank field except Number,
// which is 0 for the first record. A field the parser fails to fill would be listed by name.
TEST_F(CarRepliesOfTheService, FillEveryFieldOfACar)
{
    const QString vin = QString{"VIN='%1'"}.arg(standin::samples::firms_car.vin);
    // A number of 0 is blank as well.
    ask(getcardetail, "GetCarDetail", "<Zur:CarDetailSet " + vin + "/>");
    EXPECT_THAT(blank_fields("x_GetCarDetail"), ElementsAre("Number"));
    ask(getcarset, "GetCarSet", "<Zur:CarSet " + vin + "/>");
    EXPECT_THAT(blank_fields("x_GetCarSet"), ElementsAre("Number"));
    ask(getcarpricedetail, "GetCarPriceDetail", "<Zur:CarPriceDetail " + vin + "/>");
    // The one price reply fills these tables as well as the packets below, so no further request
    // is needed between the checks.
    for (const char* name : {"x_GetCarPriceDetail", "x_GetErrors", "x_GetWarnings", "x_GetCustomers"})
        EXPECT_THAT(blank_fields(name), ElementsAre("Number")) << name;
    EXPECT_THAT(blank_fields("x_GetCarPackets"), ElementsAre("Number"));
    ask(getcarsforcustomer, "GetCarsForCustomer", QString{"<Zur:CarSet CustId='%1'/>"}.arg(standin::samples::firm.id));
    EXPECT_THAT(blank_fields("x_GetCarForCus"), ElementsAre("Number"));
    ask(getcarsonroad, "GetCarsOnRoad", {});
    EXPECT_THAT(blank_fields("x_GetCarsOnRoad"), ElementsAre("Number"));
}

// Sends a car with just a VIN and a model, then assigns it to a customer under the same VIN and
// reports its location, all against one running service.
TEST_F(CarRepliesOfTheService, StoreACarAndPointOutWhatItLacks)
{
    const QString car = QString{"<Zur:CarDetailSet VIN='%1' Model='Ferok Lipan'/>"}.arg(standin::samples::unknown_vin);
    const Reply stored = ask(insertupdatecar, "InsertUpdateCar", car);
    EXPECT_EQ(stored.rcval, "0");
    EXPECT_THAT(column("x_InsUpdCar", "CarId"), ElementsAre(QString::number(standin::samples::first_car_id)));
    // The car was sent without a licence plate and without an inspection date, and each gap gives
    // its own warning, 21 and 22.
    EXPECT_THAT(column("x_CarWarningSet", "WarningCod"), ElementsAre("21", "22"));
    EXPECT_THAT(column("x_CarWarningSet", "WarningTex"),
                ElementsAre("Vůz nemá registrační značku", "Chybí datum platnosti technické prohlídky"));

    ask(assigncartocustomer, "AssignCarToCustomer",
        QString{"<Zur:AssignCarToCustomer VIN='%1' CustId='%2'/>"}
            .arg(standin::samples::unknown_vin)
            .arg(standin::samples::person.id));
    EXPECT_THAT(column("x_AssCarToCus", "CustId"), ElementsAre(QString::number(standin::samples::person.id)));
    // A location report makes no table, so its outcome has to be read from the returned reply.
    EXPECT_EQ(ask(updatecarlocation, "UpdateCarLocation", "<Zur:Location/>").rcval, "0");
}

} // namespace
} // namespace zur
