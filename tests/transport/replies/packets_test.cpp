/*
 * Checks how the parse methods turn the replies about service packets, their catalogues, car
 * descriptions and contracts into tables. A test hands a document to the fixture's reply, packed
 * in one of several ways, or puts decoded text straight into _odpoved; it then calls the method of
 * the operation and reads the tables by name from the shared workspace. The expected columns list
 * the rows in order, with empty entries where an element lacked the attribute. Those entries
 * matter as much as the filled ones, since they show that nothing was carried over from a
 * neighbour.
 */
#include "tests/transport/replies/reply_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PacketReplies = ReplyTest;

// The nested elements do not repeat the VIN or the packet's number, so the parser has to hand
// these keys down; without them the rows of the five tables could not be joined.
TEST_F(PacketReplies, EveryRowOfACarsPacketsCarriesTheKeysOfItsCarAndPacket)
{
    // Two packets share the first ServicePackets element and a third stands in a second one, so
    // both the step within a list and the step to the next list are covered.
    answer(zur_document(R"(
        <Zur:CarServicePacketSet VIN="TFKAB21L5P0041207" Brand="C" ModelKey="LP21K4" ColourId="M4M4TS"
            ColourDescr="Modrá říční metalíza" GearBoxType="PM6" GearBoxSerialNr="7730215" ProductionYear="2023">
          <Zur:ServicePackets>
            <Zur:SP Cat="UDRZBA" SpNR="U-1001" Desc="Výměna oleje" ViewDesc="Olej a filtr" From="2021" To="2027">
              <Zur:Pos Ord="1" Type="P" Nr="17011700" QTY="0,60" Desc="Olej vyměnit"/>
              <Zur:Pos Ord="2" Type="O" Nr="FK0-052-030" QTY="4.30" TypeOil="5W-30"/>
              <Zur:Res Desc="Motory 1.5" MotorCode="FZ15" ProdDateFrom="2021-01-04" ProdDateTo="0000-00-00"
                  VIN4_6="AB2" VIN12_17From="000001">
                <Zur:PRN>SI1</Zur:PRN><Zur:PRN>SI2X</Zur:PRN>
              </Zur:Res>
            </Zur:SP>
            <Zur:SP Cat="BRZDY" SpNR="B-2010" Desc="Destičky">
              <Zur:Pos Ord="1" Nr="46362000"/><Zur:Pos Ord="2" Nr="FK1-698-412"/>
              <Zur:Res ID="2" Desc="Kotouče"><Zur:PRN>BK2</Zur:PRN><Zur:PRN>BK3</Zur:PRN></Zur:Res>
            </Zur:SP>
          </Zur:ServicePackets>
          <Zur:ServicePackets><Zur:SP Cat="PODVOZEK" SpNR="P-3001"/></Zur:ServicePackets>
        </Zur:CarServicePacketSet>)"),
           Packed::escaped_once);
    getcarservicepacketset(reply);

    EXPECT_THAT(reply.UsedCursor,
                ElementsAre("x_GetCarSerPacSet", "x_SerPac", "x_SerPacPos", "x_SerPacRes", "x_SerPacResPRN"));
    const TableRow car = table("x_GetCarSerPacSet").row(1);
    // Field names are shortened forms of the attributes: ColourDescr is cut to ten characters,
    // while GearBoxSerialNr and ProductionYear are abbreviated to GBSN and ProYea.
    EXPECT_EQ(car["ColourDesc"].text(), "Modrá říční metalíza");
    EXPECT_EQ(car["GearBoxTyp"].text(), "PM6");
    EXPECT_EQ(car["GBSN"].text(), "7730215");
    EXPECT_EQ(car["ProYea"].text(), "2023");

    const QString vin = "TFKAB21L5P0041207";
    EXPECT_THAT(column("x_SerPac", "VIN"), ElementsAre(vin, vin, vin));
    // The third packet has no Desc and must not repeat that of the second.
    EXPECT_THAT(column("x_SerPac", "Desc"), ElementsAre("Výměna oleje", "Destičky", ""));
    EXPECT_THAT(column("x_SerPac", "ViewDesc"), ElementsAre("Olej a filtr", "", ""));

    EXPECT_THAT(column("x_SerPacPos", "VIN"), ElementsAre(vin, vin, vin, vin));
    // The positions take the number of the packet around them, two from each; the third packet has
    // none and adds no row.
    EXPECT_THAT(column("x_SerPacPos", "SpNR"), ElementsAre("U-1001", "U-1001", "B-2010", "B-2010"));
    EXPECT_THAT(column("x_SerPacPos", "Desc"), ElementsAre("Olej vyměnit", "", "", ""));
    EXPECT_THAT(column("x_SerPacPos", "Type"), ElementsAre("P", "O", "", ""));
    // 0,60 and 4.30 are both read, whichever decimal sign they use, and a missing quantity becomes
    // 0.
    EXPECT_THAT(column("x_SerPacPos", "QTY"), ElementsAre("0.6", "4.3", "0", "0"));

    const Table restrictions = table("x_SerPacRes");
    EXPECT_THAT(column("x_SerPacRes", "Cat"), ElementsAre("UDRZBA", "BRZDY"));
    EXPECT_THAT(column("x_SerPacRes", "VIN"), ElementsAre(vin, vin));
    // The first restriction has no ID, which a numeric field shows as 0.
    EXPECT_THAT(column("x_SerPacRes", "ID"), ElementsAre("0", "2"));
    EXPECT_THAT(column("x_SerPacRes", "MotorCode"), ElementsAre("FZ15", ""));
    EXPECT_EQ(restrictions.row(1)["ProdDateFr"].date(), Date(2021, 1, 4));
    // The date 0000-00-00 stands for no date and leaves the field empty.
    EXPECT_TRUE(restrictions.row(1)["ProdDateTo"].empty());
    EXPECT_EQ(restrictions.row(1)["VIN4_6"].text(), "AB2");
    EXPECT_EQ(restrictions.row(1)["VIN12_17Fr"].text(), "000001");

    // The field holds three characters, so SI2X is stored as SI2. Each PRN element makes a row of
    // its own, under the number of its packet.
    EXPECT_THAT(column("x_SerPacResPRN", "PRN"), ElementsAre("SI1", "SI2", "BK2", "BK3"));
    EXPECT_THAT(column("x_SerPacResPRN", "SpNR"), ElementsAre("U-1001", "U-1001", "B-2010", "B-2010"));
}

TEST_F(PacketReplies, ACarTakesNothingFromTheCarBeforeIt)
{
    // The three cars lack different attributes: the second has just a VIN, the third just a
    // ModelKey. A row variable not cleared between cars would show the first car's brand or fuel
    // in the later rows.
    answer(zur_document(R"(
        <Zur:CarServicePacketSet VIN="TFKAB21L5P0041207" Brand="C" ModelKey="LP21K4" Fuel="Benzin"/>
        <Zur:CarServicePacketSet VIN="TFRXT31Q9O6916189">
          <Zur:ServicePackets><Zur:SP Cat="UDRZBA" SpNR="U-1001"/></Zur:ServicePackets>
        </Zur:CarServicePacketSet>
        <Zur:CarServicePacketSet ModelKey="VZ52F1"/>)"),
           Packed::escaped_twice);
    getcarservicepacketset(reply);
    EXPECT_THAT(column("x_GetCarSerPacSet", "VIN"), ElementsAre("TFKAB21L5P0041207", "TFRXT31Q9O6916189", ""));
    EXPECT_THAT(column("x_GetCarSerPacSet", "Brand"), ElementsAre("C", "", ""));
    EXPECT_THAT(column("x_GetCarSerPacSet", "ModelKey"), ElementsAre("LP21K4", "", "VZ52F1"));
    EXPECT_THAT(column("x_GetCarSerPacSet", "Fuel"), ElementsAre("Benzin", "", ""));
    // The packet belongs to the second car, so it must carry that VIN and not the first one read.
    EXPECT_THAT(column("x_SerPac", "VIN"), ElementsAre("TFRXT31Q9O6916189"));
}

TEST_F(PacketReplies, TheCatalogueVersionsAreEveryCatalogueHeadOfAReplyThatListsThem)
{
    // The last head stands outside the element that lists the versions and is still counted,
    // because the reply does contain such an element.
    answer(zur_document(R"(
        <Zur:CarServicePacketCatalogVersionsSet>
          <Zur:SPCat Brand="C" Code="Category" Description="Kategorie paketů" TimeStamp="2024-02-01T06:00:00.000+01:00"
              Version="12"/>
          <Zur:SPCat Brand="C" Code="Fuel" Version="13"/>
        </Zur:CarServicePacketCatalogVersionsSet>
        <Zur:SPCat Code="ModelKey" Description="Modely"/>)"),
           Packed::cdata);
    getcarservicepacketcatalogversionsset(reply);
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_PacketCatalogueVersion"));
    EXPECT_THAT(column("x_PacketCatalogueVersion", "Code"), ElementsAre("Category", "Fuel", "ModelKey"));
    EXPECT_THAT(column("x_PacketCatalogueVersion", "Descriptio"), ElementsAre("Kategorie paketů", "", "Modely"));
    EXPECT_THAT(column("x_PacketCatalogueVersion", "Brand"), ElementsAre("C", "C", ""));
    // The time is kept as written, 06:00, and the offset +01:00 is not applied.
    EXPECT_EQ(table("x_PacketCatalogueVersion").row(1)["TimeStamp"].date_time(), DateTime(2024, 2, 1, 6, 0, 0));

    Reply heads_only{workspace, [](const QString&, char) {}};
    // Setting _odpoved directly skips the receiving and decoding, so the text has to be plain
    // markup here.
    heads_only._odpoved = zur_document(R"(<Zur:SPCat Brand="S" Code="Fuel"/>)");
    getcarservicepacketcatalogversionsset(heads_only);
    // Heads alone make no table without the element that lists versions. The table of the first
    // reply is left as it was, with its 3 rows.
    EXPECT_THAT(heads_only.UsedCursor, IsEmpty());
    EXPECT_EQ(table("x_PacketCatalogueVersion").count(), 3);
}

TEST_F(PacketReplies, CatalogueItemsCarryTheirCatalogueAndACatalogueWithoutItsHeadGivesNothing)
{
    // Three sets cover the cases: items inside and beside the head, a set without a head, and a
    // set whose head has no brand.
    answer(zur_document(R"(
        <Zur:CarServicePacketCatalogSet Number="0">
          <Zur:SPCat Brand="C" Code="Category" Description="Kategorie paketů" Version="12">
            <Zur:SPCatItem Key="UDRZBA" Value="Údržba" A1="Kategorie paketů: Údržba"/>
            <Zur:SPCatItem Key="BRZDY" Value="Brzdy"/>
          </Zur:SPCat>
          <Zur:SPCatItem Brand="S" Key="PODVOZEK"/>
        </Zur:CarServicePacketCatalogSet>
        <Zur:CarServicePacketCatalogSet Number="1" Brand="V" Version="99">
          <Zur:SPCatItem Key="ZTRACENO"/>
        </Zur:CarServicePacketCatalogSet>
        <Zur:CarServicePacketCatalogSet Number="2">
          <Zur:SPCat Code="Fuel" Description="Druhy paliva"><Zur:SPCatItem Key="B" Value="Benzin"/></Zur:SPCat>
        </Zur:CarServicePacketCatalogSet>)"),
           Packed::escaped_once);
    getcarservicepacketcatalogset(reply);

    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_PacketCatalogSet", "x_PacketCatalogItem"));
    EXPECT_THAT(column("x_PacketCatalogSet", "Code"), ElementsAre("Category", "Fuel"));
    // The ID is the Number of the set, not a count of the rows: the set numbered 1 has no head and
    // is skipped, so 0 is followed by 2.
    EXPECT_THAT(column("x_PacketCatalogSet", "ID"), ElementsAre("0", "2"));
    EXPECT_THAT(column("x_PacketCatalogSet", "Brand"), ElementsAre("C", ""));
    EXPECT_THAT(column("x_PacketCatalogSet", "Version"), ElementsAre("12", ""));

    // ZTRACENO is missing because its set has no head, even though that set has a brand and a
    // version itself. PODVOZEK stands beside its head but within the same set, so it is kept.
    EXPECT_THAT(column("x_PacketCatalogItem", "Key"), ElementsAre("UDRZBA", "BRZDY", "PODVOZEK", "B"));
    // An item's own brand goes before that of its catalogue: PODVOZEK keeps S where its catalogue
    // has C. The item of the third set stays empty and takes neither C nor V from the sets before
    // it.
    EXPECT_THAT(column("x_PacketCatalogItem", "Brand"), ElementsAre("C", "C", "S", ""));
    EXPECT_THAT(column("x_PacketCatalogItem", "Code"), ElementsAre("Category", "Category", "Category", "Fuel"));
    EXPECT_THAT(column("x_PacketCatalogItem", "ID"), ElementsAre("0", "0", "0", "2"));
    EXPECT_THAT(column("x_PacketCatalogItem", "A1"), ElementsAre("Kategorie paketů: Údržba", "", "", ""));
}

TEST_F(PacketReplies, ACarDescriptionGivesItsWarningDataPacketsAndCertificate)
{
    // The second, empty response set shows what an element without content adds, and the second
    // TechnicalData shows that its items are not read.
    answer(zur_document(R"(
        <Zur:CarDescriptionResponseSet WarningCode="3" WarningMessage="Údaje platí pro vůz z výroby">
          <Zur:TechnicalData>
            <Zur:Item Number="0" Name="Obchodní označení" Value="Ferok Lipan 1.5"/>
            <Zur:Item Number="1" Name="Počet míst k sezení"/>
          </Zur:TechnicalData>
          <Zur:TechnicalData><Zur:Item Number="9" Name="Nečte se"/></Zur:TechnicalData>
          <Zur:Packets>
            <Zur:Exterior>
              <Zur:Packet Number="0" PacketId="TZ2" PacketDescr="Sklopné tažné zařízení"/>
              <Zur:Packet Number="1" PacketId="SN1"/>
            </Zur:Exterior>
            <Zur:Interior><Zur:Packet Number="0" PacketId="ZB1" PacketDescr="Vyhřívaná sedadla"/></Zur:Interior>
          </Zur:Packets>
          <Zur:TechnicalCertificate>
            <Zur:TechnicalColour Val="MODRÁ METALÍZA"/>
            <Zur:CertificateNumber Val="UK418207"/>
            <Zur:Wheels>
              <Zur:Wheel Number="0" Rim="6,5J x 16" Pneu="205/55 R16" Alternative="false" Note="Z výroby"/>
              <Zur:Wheel Number="1" Rim="7J x 17" Alternative="true"/>
              <Zur:Wheel Number="2" Rim="7J x 18"/>
              <Zur:Wheel Number="3" Alternative="jen zima"/>
            </Zur:Wheels>
            <Zur:Emissions><Zur:Emission Number="0" Val="EURO 6 AP"/></Zur:Emissions>
            <Zur:Lights><Zur:Light Number="0" Val="LED"/></Zur:Lights>
          </Zur:TechnicalCertificate>
        </Zur:CarDescriptionResponseSet>
        <Zur:CarDescriptionResponseSet/>)"),
           Packed::escaped_once);
    getcardescriptionset(reply);

    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GetCarWarning", "x_GetCarTechnicalData", "x_GetCarPackets",
                                              "x_GetCarTCWhell", "x_GetCarTCEmis", "x_GetCarDescriptionSet"));
    // One letter for each stage stored, in the order of storing.
    EXPECT_EQ(archived(), "ORT");
    // The empty response set still gives a row, with code 0 and no message.
    EXPECT_THAT(column("x_GetCarWarning", "WarningCod"), ElementsAre("3", "0"));
    EXPECT_THAT(column("x_GetCarWarning", "WarMes"), ElementsAre("Údaje platí pro vůz z výroby", ""));

    EXPECT_THAT(column("x_GetCarTechnicalData", "Name"), ElementsAre("Obchodní označení", "Počet míst k sezení"));
    EXPECT_THAT(column("x_GetCarTechnicalData", "Value"), ElementsAre("Ferok Lipan 1.5", ""));

    // Type is the name of the element around the packet, which is the only thing that tells
    // exterior packets from interior ones.
    EXPECT_THAT(column("x_GetCarPackets", "Type"), ElementsAre("Exterior", "Exterior", "Interior"));
    EXPECT_THAT(column("x_GetCarPackets", "PacketId"), ElementsAre("TZ2", "SN1", "ZB1"));
    EXPECT_THAT(column("x_GetCarPackets", "PacketDesc"),
                ElementsAre("Sklopné tažné zařízení", "", "Vyhřívaná sedadla"));

    const Table wheels = table("x_GetCarTCWhell");
    // The table is left on its first row, unlike that of the contracts below, which stays on its
    // last; code that reads the current row depends on this.
    EXPECT_EQ(wheels.recno(), 1);
    // true becomes V, while false and a missing attribute both become empty. Other text is kept
    // but cut to five characters: "jen zima" gives "jen z".
    EXPECT_THAT(column("x_GetCarTCWhell", "Alternativ"), ElementsAre("", "V", "", "jen z"));
    EXPECT_THAT(column("x_GetCarTCWhell", "Rim"), ElementsAre("6,5J x 16", "7J x 17", "7J x 18", ""));
    EXPECT_THAT(column("x_GetCarTCWhell", "Pneu"), ElementsAre("205/55 R16", "", "", ""));
    EXPECT_THAT(column("x_GetCarTCEmis", "Val"), ElementsAre("EURO 6 AP"));
    // Here the element's name becomes Type and its Val attribute the value, one row for each.
    EXPECT_THAT(column("x_GetCarDescriptionSet", "Type"), ElementsAre("TechnicalColour", "CertificateNumber"));
    EXPECT_THAT(column("x_GetCarDescriptionSet", "Val"), ElementsAre("MODRÁ METALÍZA", "UK418207"));
}

TEST_F(PacketReplies, ADescriptionWithABareAmpersandIsReadWithPlusSigns)
{
    // A bare ampersand is not well-formed XML, so the text cannot be read as it stands. It is set
    // directly, without the decoding that turns a lone & into a reference.
    reply._odpoved = zur_document(R"(<Zur:CarDescriptionResponseSet WarningMessage="A&B">
        <Zur:TechnicalData><Zur:Item Number="0" Name="Tažné & nosiče"/></Zur:TechnicalData>
        </Zur:CarDescriptionResponseSet>)");
    getcardescriptionset(reply);
    // The failed reading must leave no error behind once the text with plus signs has been read.
    EXPECT_EQ(reply.lcchyba, "");
    EXPECT_EQ(archived(), "ORT");
    // The price of the second reading is visible in the data: A&B is stored as A+B.
    EXPECT_THAT(column("x_GetCarWarning", "WarMes"), ElementsAre("A+B"));
    EXPECT_THAT(column("x_GetCarTechnicalData", "Name"), ElementsAre("Tažné + nosiče"));
}

TEST_F(PacketReplies, TheContractsOfACar)
{
    // The second contract leaves out the VIN, the dates and the type, so its row shows whether
    // values of the first are carried over.
    answer(zur_document(R"(
        <Zur:CarOrderInfoSet Number="0" VIN="TFKAB21L5P0041207" DealerNr="20417" CreateDate="2023-05-12"
            DateTo="2028-05-11" KmTo="100000" ContractType="PZ5" Description="Prodloužená záruka na 5 let"/>
        <Zur:CarOrderInfoSet Number="1" DealerNr="20533" KmTo="60000"/>)"),
           Packed::escaped_twice);
    getcarorderinfoset(reply);
    EXPECT_THAT(reply.UsedCursor, ElementsAre("x_GetCarOrdInfSet"));
    const Table contracts = table("x_GetCarOrdInfSet");
    // Both rows were added and the table stays on the last of them.
    EXPECT_EQ(contracts.recno(), 2);
    const TableRow first = contracts.row(1);
    EXPECT_EQ(first["DateTo"].date(), Date(2028, 5, 11));
    EXPECT_EQ(first["CreateDate"].date(), Date(2023, 5, 12));
    EXPECT_EQ(first["KmTo"].integer(), 100000);
    EXPECT_EQ(first["ContractTy"].text(), "PZ5");
    EXPECT_EQ(first["Descriptio"].text(), "Prodloužená záruka na 5 let");
    EXPECT_THAT(column("x_GetCarOrdInfSet", "VIN"), ElementsAre("TFKAB21L5P0041207", ""));
    EXPECT_THAT(column("x_GetCarOrdInfSet", "ContractTy"), ElementsAre("PZ5", ""));
}

/// Each operation with the element that makes its tables.
const std::vector<std::pair<ParseMethod, QString>> triggers{
    {getcarservicepacketset, R"(<Zur:CarServicePacketSet VIN="TFKAB21L5P0041207"/>)"},
    {getcarservicepacketcatalogversionsset,
     R"(<Zur:CarServicePacketCatalogVersionsSet><Zur:SPCat Code="Fuel"/></Zur:CarServicePacketCatalogVersionsSet>)"},
    {getcarservicepacketcatalogset,
     R"(<Zur:CarServicePacketCatalogSet><Zur:SPCat Code="Fuel"/></Zur:CarServicePacketCatalogSet>)"},
    {getcardescriptionset, R"(<Zur:CarDescriptionResponseSet WarningCode="3"/>)"},
    {getcarorderinfoset, R"(<Zur:CarOrderInfoSet Number="0"/>)"},
};

// Two rules are checked for all five operations: a reply without a ReturnCode is passed over
// quietly, with neither tables nor an error, while a negative code does not stop the records from
// being read.
TEST_F(PacketReplies, WithoutAReturnCodeNoTableIsMadeAndAnErrorCodeStillGivesRows)
{
    for (const auto& [method, records] : triggers) {
        Reply uncoded{workspace, [](const QString&, char) {}};
        uncoded._odpoved = R"(<Zur:ROOT xmlns:Zur="urn:zur">)" + records + "</Zur:ROOT>";
        method(uncoded);
        EXPECT_THAT(uncoded.UsedCursor, IsEmpty()) << records.toStdString();
        EXPECT_EQ(uncoded.lcchyba, "");
        // This looks at the whole workspace and not just at the reply, so it holds in later rounds
        // only because close_all ends the round before.
        EXPECT_THAT(workspace.aliases(), IsEmpty());

        Reply refused{workspace, [](const QString&, char) {}};
        // The second argument takes the place of the usual attributes of the ReturnCode element.
        refused._odpoved = zur_document(records, R"(Val="-3" Msg="Chyba služby")");
        method(refused);
        EXPECT_EQ(refused.rcval, "-3");
        EXPECT_EQ(refused.lcchyba, "");
        // An assertion and not an expectation, because front() on an empty list is undefined.
        ASSERT_FALSE(refused.UsedCursor.isEmpty()) << records.toStdString();
        EXPECT_EQ(workspace.table(refused.UsedCursor.front()).count(), 1) << records.toStdString();
        // Without this the tables of one operation would still be open when the next round expects
        // no aliases.
        workspace.close_all();
    }
}

} // namespace
} // namespace zur
