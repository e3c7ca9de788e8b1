/*
 * Answers look-ups of reference data: service packets, the packet catalogue, code books, dealers
 * and version details. Dealers, packets and version details are markup templates, while the
 * catalogue and the code books are kept as short "code=name" lists that are turned into nodes per
 * request. Position carries meaning in both lists: it links a packet group to its code and gives a
 * code book its id. The handlers change nothing in the ledger; the packet look-up reads a car from
 * it, and the rest work from constants and the request.
 */
#include "standin/service/answers/operation.h"

#include <QStringList>

namespace zur::standin {
namespace {

// The head is filled from the attributes of the car's record. The packets below it are the same
// for whichever car is asked about.
constexpr auto service_packets = R"(
<Zur:CarServicePacketSet VIN="{VIN}" Brand="C" ModelKey="{ModelKey}" ColourId="{Color}" ColourDescr="{ColorMemo}"
    MotorType="{MotorType}" MotSerNr="{MotorSerialNr}" MotorNr="{MotorNr}" GearBoxType="{GearBoxType}"
    GearBoxSerialNr="{GearBoxSerialNr}" ProductionYear="{ProductionYear}" TabPos="021" Fuel="Benzin">
  <Zur:ServicePackets>
    <Zur:SP Cat="UDRZBA" SpNR="U-1001" Desc="Výměna motorového oleje" ViewDesc="Výměna oleje a filtru" From="2021"
        To="2027" Econ="N">
      <Zur:Pos Ord="1" Type="P" Nr="17011700" QTY="0.60" Desc="Olej a filtr vyměnit" Econ="N"/>
      <Zur:Pos Ord="2" Type="D" Nr="FK1-115-204" QTY="1" Desc="Olejový filtr" Econ="N"/>
      <Zur:Pos Ord="3" Type="O" Nr="FK0-052-030" QTY="4.30" Desc="Motorový olej" TypeOil="5W-30" Econ="N"/>
      <Zur:Res ID="1" Desc="Zážehové motory 1.5" MotorCode="FZ15" ModelCode="LP21" GearBox="PM6"
          ProdDateFrom="2021-01-04" ProdDateTo="2027-12-17" VIN4_6="AB2" VIN7_8="1L" VIN10From="M" VIN10To="V"
          VIN12_17From="000001" VIN12_17To="299999">
        <Zur:PRN>SI1</Zur:PRN><Zur:PRN>SI2</Zur:PRN>
      </Zur:Res>
    </Zur:SP>
    <Zur:SP Cat="UDRZBA" SpNR="U-1004" Desc="Prohlídka po 30 000 km" ViewDesc="Pravidelná prohlídka" From="2021"
        To="2027" Econ="N">
      <Zur:Pos Ord="1" Type="P" Nr="01030000" QTY="1.20" Desc="Prohlídku provést" Econ="N"/>
      <Zur:Pos Ord="2" Type="D" Nr="FK1-819-330" QTY="1" Desc="Pylový filtr" Econ="N"/>
    </Zur:SP>
    <Zur:SP Cat="BRZDY" SpNR="B-2010" Desc="Výměna předních brzdových destiček" ViewDesc="Přední brzdové destičky"
        From="2021" To="2025" Econ="A">
      <Zur:Pos Ord="1" Type="P" Nr="46362000" QTY="0.80" Desc="Destičky vyměnit" Econ="A"/>
      <Zur:Pos Ord="2" Type="D" Nr="FK1-698-412" QTY="1" Desc="Sada brzdových destiček" Econ="A"/>
      <Zur:Res ID="2" Desc="Kotouče 288 mm" MotorCode="FZ15" ModelCode="LP21"><Zur:PRN>BK2</Zur:PRN></Zur:Res>
    </Zur:SP>
  </Zur:ServicePackets>
</Zur:CarServicePacketSet>)";

// Returned as it stands, without going through filled(). The organisations are numbered from 1 but
// their addresses from 0, so the numbers have to be kept up by hand when a dealer is added.
constexpr auto dealers = R"(
<Zur:Organization Number="1" OrgCountry="CZE" OrgId="20417" OrgTyp="D" OrgName="Autocentrum Říčky s.r.o."
    OrgName2="prodej a servis" MarkId="C" RegionId="6" RegionDescr="Jižní Morava" TerritoryId="M" TerritoryDescr="Morava"
    ParOrgCou="CZE" ParentOrgId="10001" ICO="90204174" DIC="CZ90204174" EUDIC="CZ90204174" DTKVPS="A" DSKVPS="A">
  <Zur:Address Number="0" AddressTypeId="1" AddressTypeDescr="Sídlo" Street="Kovářská 12" City="Brno" ZipCode="61900"
      Country="CZE"/>
  <Zur:Address Number="1" AddressTypeId="2" AddressTypeDescr="Provozovna" Street="U Náhonu 340" City="Modřice"
      ZipCode="66442" Country="CZE"/>
</Zur:Organization>
<Zur:Organization Number="2" OrgCountry="CZE" OrgId="20533" OrgTyp="D" OrgName="Autodům Pod Věží s.r.o."
    OrgName2="autorizovaný servis" MarkId="C" RegionId="5" RegionDescr="Vysočina" TerritoryId="M" TerritoryDescr="Morava"
    ParOrgCou="CZE" ParentOrgId="10001" ICO="90633812" DIC="CZ90633812" EUDIC="CZ90633812" DTKVPS="A" DSKVPS="N">
  <Zur:Address Number="0" AddressTypeId="1" AddressTypeDescr="Sídlo" Street="Pod Věží 7" City="Třebíč" ZipCode="67401"
      Country="CZE"/>
</Zur:Organization>
<Zur:Organization Number="3" OrgCountry="CZE" OrgId="20688" OrgTyp="D" OrgName="Vozy Šťovíček a.s."
    OrgName2="nové a ojeté vozy" MarkId="C" RegionId="3" RegionDescr="Západní Čechy" TerritoryId="C" TerritoryDescr="Čechy"
    ParOrgCou="CZE" ParentOrgId="10001" ICO="90771253" DIC="CZ90771253" EUDIC="CZ90771253" DTKVPS="N" DSKVPS="A">
  <Zur:Address Number="0" AddressTypeId="1" AddressTypeDescr="Sídlo" Street="Chmelová 95" City="Plzeň" ZipCode="32600"
      Country="CZE"/>
</Zur:Organization>)";

// The level is the one mark in this text, and get_version_info() replaces it according to the
// port.
constexpr auto version_info = R"(
<Zur:VersionInfo Number="0" zurVersion="ZUR 4.12.3" level="{level}" server="localhost" database="v paměti" Enc="UTF-8"
    XML="1.0" Ver="1.0.0">
  <Zur:ClientInfo clientType="DMS" clientTitle="Systém prodejce">
    <Zur:Function Number="0" Name="InsertUpdateCustomer" ID="101"/>
    <Zur:Function Number="1" Name="InsertUpdateCar" ID="201"/>
    <Zur:Function Number="2" Name="InsertBusinessCase2" ID="302"/>
  </Zur:ClientInfo>
  <Zur:ClientInfo clientType="FLEET" clientTitle="Prodej velkoodběratelům">
    <Zur:Function Number="0" Name="GetFleetContractSet" ID="401"/>
    <Zur:Function Number="1" Name="InsertUpdateOffer" ID="402"/>
  </Zur:ClientInfo>
</Zur:VersionInfo>)";

/// A list of codes, each written as "code=name".
struct CodeList {
    QString title;
    QStringList entries;
};

/// In the order of `samples::packet_groups`.
std::vector<CodeList> packet_groups()
{
    // Codes and titles are kept apart and joined by index alone. A group added or moved here needs
    // the same change in the sample codes, or a code would be answered with another group's title
    // and entries. With fewer lists than codes, at() would throw.
    return {
        {"Kategorie paketů", {"UDRZBA=Údržba", "BRZDY=Brzdy", "PODVOZEK=Podvozek"}},
        {"Druhy paliva", {"B=Benzin", "N=Nafta", "E=Elektřina"}},
        {"Modely", {"LP21=Lipan", "SM34=Sumec", "VZ52=Vyza"}},
    };
}

/// In the order of their ids, from 1.
std::vector<CodeList> code_books()
{
    // The id of a book is not written down but follows from its place: "Země" is third and so has
    // id 3. New books belong at the end, since one inserted earlier would shift the ids of all
    // that follow.
    return {
        {"Oslovení", {"0=neuvedeno", "1=pan", "2=paní", "3=slečna", "4=firma", "5=instituce"}},
        {"Pohlaví", {"M=muž", "F=žena"}},
        {"Země", {"CZE=Česko", "SVK=Slovensko", "AUT=Rakousko"}},
        {"Jazyky", {"CZ=čeština", "SK=slovenština", "DE=němčina", "EN=angličtina"}},
        {"Regulární výrazy", {"ZipCode=[0-9]{5}", "FirmICO=[0-9]{8}"}},
        {"Model vozu", {"LP21=Lipan", "SM34=Sumec", "VZ52=Vyza"}},
        {"Typ události", {"0=prodej nového vozu", "3=servisní zakázka", "11=prodej ojetého vozu"}},
        {"Typ zákazníka", {"1=klubový zákazník", "2=zákazník prodejce", "3=e-zákazník"}},
        {"Regiony", {"3=Západní Čechy", "5=Vysočina", "6=Jižní Morava"}},
        {"Priorita studie", {"1=vysoká", "2=běžná"}},
        {"Potvrzení dat", {"0=nepotvrzeno", "1=potvrzeno"}},
        {"Vztah zákazník auto", {"0=vlastník", "1=uživatel"}},
        {"Stav studie", {"1=připravena", "2=probíhá", "3=ukončena"}},
    };
}

/// Asked by model rather than by VIN, it answers for the sample car that is not sold yet.
Response get_car_service_packet_set(const Call& call)
{
    // The ledger finds no car for an empty VIN, so the unsold car's VIN has to be put in
    // beforehand. A VIN that is given but unknown yields an empty node, which counts as false
    // below and leads to the not-found reply.
    const Node car = call.ledger.car("VIN", call.data["VIN"].isEmpty() ? samples::new_car.vin : call.data["VIN"]);
    return car ? Response::records(filled(service_packets, car)) : car_not_found();
}

Node packet_group_head(std::size_t index)
{
    // Both catalogue operations build their head here, so the version announced for a group equals
    // the one delivered with it. The versions follow the index: 12 for the first group, 13 for the
    // second and 14 for the third.
    return {"Zur:SPCat",
            {{"Brand", "C"},
             {"Code", samples::packet_groups.at(index)},
             {"Description", packet_groups().at(index).title},
             {"TimeStamp", "2024-02-01T06:00:00"},
             {"Version", QString::number(12 + index)}}};
}

Response get_packet_catalog_versions(const Call&)
{
    Node versions{"Zur:CarServicePacketCatalogVersionsSet"};
    // Runs over the sample codes, so each of them needs its counterpart in packet_groups().
    for (std::size_t index = 0; index < samples::packet_groups.size(); ++index)
        versions.children.push_back(packet_group_head(index));
    return Response::records(versions.to_xml());
}

Response get_packet_catalog(const Call& call)
{
    // The code must match exactly, including case. An unknown code is answered with a return code
    // instead of an empty catalogue.
    const auto code = std::ranges::find(samples::packet_groups, call.data["Code"]);
    if (code == samples::packet_groups.end())
        return Response::code(codes::not_found, "Skupina nebyla nalezena");

    // The position of the code is the key to the titles and entries, as the codes themselves do
    // not occur in packet_groups().
    const std::size_t index = code - samples::packet_groups.begin();
    const CodeList group = packet_groups().at(index);
    Node head = packet_group_head(index);
    for (const QString& entry : group.entries) {
        // Takes everything after the first equals sign, so a name may itself contain one. The key
        // further down is the part before that sign.
        const QString name = entry.section('=', 1);
        head.children.push_back({"Zur:SPCatItem",
                                 {{"Key", entry.section('=', 0, 0)},
                                  {"Value", name},
                                  {"A1", group.title + ": " + name},
                                  {"A2", "Platí pro český trh"},
                                  {"A3", "Od modelového roku 2021"}}});
    }
    // One record holds the head with its items as children. listed() gives it the outer element
    // name and the number 0.
    return Response::records(listed("Zur:CarServicePacketCatalogSet", {{.children = {head}}}));
}

/// The texts are Czech in every language.
Response get_code_book(const Call& call)
{
    // A missing or unreadable id becomes 0, and 0 asks for all books at once. An id beyond the
    // last book is no error: no row is added and the list comes back empty.
    const int wanted = call.data["CodeBookId"].toInt();
    std::vector<Node> rows;
    for (int id = 0; const CodeList& book : code_books()) {
        // The increment must stay the first operand, because it has to run for skipped books too.
        // It makes the first book number 1 before the comparison takes place.
        if (++id != wanted && wanted != 0)
            continue;
        for (const QString& entry : book.entries) {
            // The language asked for is repeated in the row and does not affect the choice of
            // texts. Splitting at the first equals sign also keeps a regular expression whole:
            // "ZipCode=[0-9]{5}" gives the code ZipCode and the description [0-9]{5}.
            rows.push_back({.attributes = {{"code", entry.section('=', 0, 0)},
                                           {"Description", entry.section('=', 1)},
                                           {"Language", call.data["Language"]},
                                           {"Detail", book.title}}});
        }
    }
    // The rows are numbered across all books chosen. When every book is asked for, the six rows of
    // the first take 0 to 5 and the second book starts at 6.
    return Response::records(listed("Zur:CodeBook", rows));
}

Response get_version_info(const Call& call)
{
    // Any port other than the test port reports the production level.
    return Response::records(
        QString{version_info}.replace("{level}", call.request.port == Port::test ? "test" : "provoz"));
}

} // namespace

std::vector<Operation> reference_look_ups()
{
    // The dealers need nothing from the call, so a lambda without captures is enough; it converts
    // to the plain function pointer that Operation holds.
    return {
        {"GetCarServicePacketSet", get_car_service_packet_set},
        {"GetCarServicePacketCatalogVersionsSet", get_packet_catalog_versions},
        {"GetCarServicePacketCatalogSet", get_packet_catalog},
        {"GetCodeBook", get_code_book},
        {"GetDealers", [](const Call&) { return Response::records(dealers); }},
        {"GetVersionInfo", get_version_info},
    };
}

} // namespace zur::standin
