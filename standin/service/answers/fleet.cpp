/*
 * Answers requests about fleet contracts, offers, commission numbers and cars on the road by
 * filling fixed XML templates. Contracts and cars come from the sample records, while offers and
 * the commission counter live in the ledger that the calls share. An offer therefore has to be
 * stored by InsertUpdateOffer before GetOfferState can find it. The handlers for SOAP services
 * wrap their markup through responding(), and GetCarsOnRoad, which is registered without a
 * service, returns plain records instead. The table at the end ties the operation names to the
 * handlers.
 */
#include "standin/service/answers/operation.h"

#include <algorithm>

namespace zur::standin {
namespace {

// The {terms} mark is replaced by contract_markup() before the other marks. The version id is the
// contract id with a 2 appended, so contract 71 would get version id 712.
constexpr auto contract = R"(
<Contract>
  <ContractId>{Id}</ContractId><Nr>RS-2024-{Id}</Nr><State>Platná</State>
  <ValidFrom>2024-01-01</ValidFrom><ValidTo>2026-12-31</ValidTo>
  <VersionId>{Id}2</VersionId><VersionNr>2</VersionNr><VersionValidFrom>2024-03-01</VersionValidFrom>
  <Contractor><CustomerId>{CustId}</CustomerId><IC>{FirmICO}</IC><Name>{FirmName}</Name></Contractor>
  {terms}
</Contract>)";

// Goes in at the {terms} mark of the contract, so it may use the same marks as the contract
// itself. The ids of the model terms are built from the contract id: for contract 71 they read
// 7101 and 7102, which keeps them distinct between contracts.
constexpr auto contract_terms = R"(
<OfferHasToBeApproved>true</OfferHasToBeApproved><OfferValidityPeriod>30</OfferValidityPeriod>
<LeasingCompanySet>
  <LeasingCompany><CustomerId>{LessorId}</CustomerId><IC>{LessorICO}</IC><Name>{LessorName}</Name></LeasingCompany>
</LeasingCompanySet>
<AssociatedCompanySet>
  <AssociatedCompany><CustomerId>{CustId}</CustomerId><IC>{FirmICO}</IC><Name>{FirmName}</Name></AssociatedCompany>
</AssociatedCompanySet>
<ModelTermsSet>
  <ModelTerms>
    <Id>{Id}01</Id><ModelKey>SM34D6</ModelKey><ConfigurationId>K240310458</ConfigurationId>
    <DealerReward>14500</DealerReward><AddEquipmentAllowed>true</AddEquipmentAllowed>
    <EquipmentSet><Equipment><Code>ZB1</Code></Equipment><Equipment><Code>TZ2</Code></Equipment></EquipmentSet>
    <AccessorySet>
      <ZcPackage><Code>ZC01</Code><Description>Sada zimních kol</Description><DealerReward>18900</DealerReward></ZcPackage>
      <ZcPackage><Code>ZC07</Code><Description>Gumové koberce</Description><DealerReward>1190</DealerReward></ZcPackage>
    </AccessorySet>
  </ModelTerms>
  <ModelTerms>
    <Id>{Id}02</Id><ModelKey>VZ52F1</ModelKey><ConfigurationId>K240310459</ConfigurationId>
    <DealerReward>17000</DealerReward><AddEquipmentAllowed>false</AddEquipmentAllowed>
    <EquipmentSet><Equipment><Code>PK3</Code></Equipment></EquipmentSet>
    <AccessorySet>
      <ZcPackage><Code>ZC12</Code><Description>Obložení nákladového prostoru</Description><DealerReward>9400</DealerReward></ZcPackage>
    </AccessorySet>
  </ModelTerms>
</ModelTermsSet>)";

// The decision is fixed text. What varies is the offer's identity, taken from the ledger.
constexpr auto offer_state = R"(
<OfferState>
  <ContractId>{ContractId}</ContractId><OfferIdDMS>{OfferIdDMS}</OfferIdDMS><OfferVersion>{OfferVersion}</OfferVersion>
  <DecisionState>Schváleno</DecisionState><DecisionTime>2024-04-09T10:42:17</DecisionTime>
  <DecisionUser>hruskova</DecisionUser><DecisionNote>Sleva odpovídá rámcové smlouvě.</DecisionNote>
</OfferState>)";

// Each mark must carry the name of an attribute that sample_orders() provides, because filled()
// leaves a mark without a matching attribute in the reply as it stands.
constexpr auto car_on_road = R"(
<Zur:NewCar Number="{Number}" CarId="{CarId}" VIN="{VIN}" OrgId="20417" ComiseBID="260" ComiseYear="{CommissionYear}"
    ComiseId="{CommissionId}" Fabrikat="{Fabrikat}" ModelKey="{ModelKey}" Model="{Model}" ModelYear="{ModelYear}"
    Color="{Color}" ColorDescr="{ColorMemo}" CustId="{CustId}" Status="30" DealerCarTyp="1" DateOrder="2024-01-22"
    DateProd="2024-03-14" DateDelivery="2024-03-26"/>)";

// The same car data as in the template above, written as child elements and partly under other
// names: Fabrikat becomes Brand and Color becomes Colour. The fixed dates and the status occur in
// both templates, so a change to one has to be made in the other for the two operations to agree.
constexpr auto car_on_road2 = R"(
<Car>
  <Number>{Number}</Number><CarId>{CarId}</CarId><VIN>{VIN}</VIN><OrgId>20417</OrgId><CommissionBID>260</CommissionBID>
  <CommissionYear>{CommissionYear}</CommissionYear><CommissionId>{CommissionId}</CommissionId><Brand>{Fabrikat}</Brand>
  <ModelKey>{ModelKey}</ModelKey><ModelDescr>{Model}</ModelDescr><ModelYear>{ModelYear}</ModelYear>
  <Colour>{Color}</Colour><ColorDescr>{ColorMemo}</ColorDescr><CustomerId>{CustId}</CustomerId><Status>30</Status>
  <DealerCarTyp>1</DealerCarTyp><DateOrder>2024-01-22</DateOrder><DateProd>2024-03-14</DateProd>
  <DateDelivery>2024-03-26</DateDelivery>
</Car>)";

// Upper limit for the numbers handed out by one InsertCommission request, which bounds both the
// reply and the jump of the shared counter.
constexpr int most_commissions = 99;

/// A reply whose response element, in the service's namespace, holds `content`.
Response responding(const Call& call, const QString& content)
{
    // All three texts go into one arg() call, which substitutes in a single pass. With chained
    // calls, a "%1" inside the content would be taken for a mark. The content is inserted
    // unescaped, so callers must pass finished markup.
    return Response::soap(QString{R"(<ns3:%1Response xmlns:ns3="http://zur.ferok.example/%2">%3</ns3:%1Response>)"}.arg(
        call.request.operation, call.request.service(), content));
}

QString contract_markup(int id, const QString& terms)
{
    // The terms are put in first so that filled() also reaches the marks inside them. The order
    // matters: filling the contract first would leave {Id} or {LessorName} in the terms untouched.
    // Without terms the mark simply vanishes, and the lessor's values find nothing to replace.
    return filled(QString{contract}.replace("{terms}", terms),
                  {.attributes = {{"Id", QString::number(id)},
                                  {"CustId", QString::number(samples::firm.id)},
                                  {"FirmICO", samples::firm.ico},
                                  {"FirmName", samples::firm.firm_name},
                                  {"LessorId", QString::number(samples::leasing_company.id)},
                                  {"LessorICO", samples::leasing_company.ico},
                                  {"LessorName", samples::leasing_company.firm_name}}});
}

Response get_fleet_contract_set(const Call& call)
{
    QString contracts;
    // The list carries each contract without its terms; those are given by the detail operation.
    for (const int id : samples::fleet_contract_ids)
        contracts += contract_markup(id, {});
    return responding(call, "<ContractSet>" + contracts + "</ContractSet>");
}

Response get_fleet_contract_detail(const Call& call)
{
    // Text that is missing or not a number becomes 0 and is then looked up like any other id, so
    // it needs no check of its own.
    const int id = call.data.first("ContractId").text.toInt();
    if (std::ranges::count(samples::fleet_contract_ids, id) == 0)
        return Response::fault("soapenv:Client", "Smlouva nebyla nalezena");
    return responding(call, "<ContractDetail>" + contract_markup(id, contract_terms) + "</ContractDetail>");
}

Response insert_update_offer(const Call& call)
{
    const auto text = [&](const char* element) { return call.data.first(element).text; };
    // Offers are keyed by the dealer system's own offer number. Sending the same number again
    // overwrites contract and version, so a later state request sees the latest version sent.
    call.ledger.offers[text("OfferIdDMS").toInt()] = {text("ContractId").toInt(), text("OfferVersion").toInt()};
    // Echoes the client data of the request. The element is built anew under the plain name and
    // takes over the children but no attributes.
    return responding(call,
                      Node{.name = "Client", .children = call.request.document.first("Client").children}.to_xml());
}

/// Every offer is approved at once.
Response get_offer_state(const Call& call)
{
    // The lookup uses find() because operator[] would create an offer for each unknown number
    // asked about, and the next request would then find it approved.
    const auto found = call.ledger.offers.find(call.data.first("OfferIdDMS").text.toInt());
    if (found == call.ledger.offers.end())
        return Response::fault("soapenv:Client", "Nabídka nebyla nalezena");
    const auto& [number, offer] = *found;
    return responding(call, filled(offer_state, {.attributes = {{"OfferIdDMS", QString::number(number)},
                                                                {"ContractId", QString::number(offer.contract)},
                                                                {"OfferVersion", QString::number(offer.version)}}}));
}

Response insert_commission(const Call& call)
{
    Node result{.name = "Result",
                .children = {{.name = "Code", .text = "0"},
                             {.name = "Message", .text = "OK"},
                             {.name = "CommissionYear", .text = samples::commission_year}}};
    // A count that is missing, unreadable, zero or negative yields one number, and a count of 250
    // yields 99.
    const int count = std::clamp(call.data.first("CarCount").text.toInt(), 1, most_commissions);
    for (int number = 1; number <= count; ++number) {
        // Number counts within this reply from 1, while the commission id comes from the ledger's
        // counter and moves on for good. With the counter at 500 and a count of 3, the reply holds
        // 500, 501 and 502, and the next request starts at 503.
        result.children.push_back({.name = "CommissionId",
                                   .attributes = {{"Number", QString::number(number)}},
                                   .text = QString::number(call.ledger.next_commission++)});
    }
    return responding(call, result.to_xml());
}

QString for_each_ordered_car(const QString& markup, const Ledger& ledger)
{
    QString records;
    // Each record is a node whose attributes supply the marks, so one loop serves both templates.
    for (const Node& order : sample_orders(ledger))
        records += filled(markup, order);
    return records;
}

Response get_cars_on_road(const Call& call)
{
    return Response::records(for_each_ordered_car(car_on_road, call.ledger));
}

Response get_cars_on_road2(const Call& call)
{
    // Count is the number of sample cars, which relies on sample_orders() returning one record for
    // each of them. The car markup is an argument of the same arg() call as the count, so percent
    // signs in it are left alone.
    return responding(
        call, QString{R"(<CarSet Count="%1">%2</CarSet>)"}.arg(QString::number(samples::cars.size()),
                                                               for_each_ordered_car(car_on_road2, call.ledger)));
}

} // namespace

std::vector<Operation> fleet_operations()
{
    // The third value names the SOAP service. GetCarsOnRoad leaves it empty and so belongs to the
    // servlet.
    return {
        {"GetFleetContractSet", get_fleet_contract_set, "ZUROfferService"},
        {"GetFleetContractDetail", get_fleet_contract_detail, "ZUROfferService"},
        {"InsertUpdateOffer", insert_update_offer, "ZUROfferService"},
        {"GetOfferState", get_offer_state, "ZUROfferService"},
        {"InsertCommission", insert_commission, "ZURCarService"},
        {"GetCarsOnRoad2", get_cars_on_road2, "ZURCarService"},
        {"GetCarsOnRoad", get_cars_on_road},
    };
}

} // namespace zur::standin
