#include "standin/service/answers/operation.h"

namespace zur::standin {
namespace {

/// The attributes that a price detail and a configuration have in common.
constexpr auto order_attributes = R"(
    Number="0" CarId="{CarId}" OrgId="20417" CommissionBID="260" CommissionYear="{CommissionYear}"
    CommissionId="{CommissionId}" BranchId="{Fabrikat}" BranchDescr="Ferok" ClassId="21" ClassDescr="Nižší střední třída"
    ModelId="{ModelKey}" ModelDescr="{Model}" ModelYear="{ModelYear}" ModelKeyVersion="2"
    ColourId="M4M4" ColourDescr="Modrá říční metalíza" InteriorId="TS" InteriorDescr="Tmavě šedá látka"
    EngineDisplacement="{EngineDisplacement}" EngineRating="{EngineRating}" GearBoxType="{GearBoxType}"
    DateEmi="2024-03-11" DateZP8="2024-03-14" DateExp="2024-03-19" DDP="X1F" Currency="CZK" PriceDate="2024-01-01"
    ModelPrice="512314.05" ColourPrice="13140.50" MarketingActionId="2403" MarketingActionDescr="Jarní výměna")";

/// And what both hold.
constexpr auto order_content = R"(
<Zur:Packets>
  <Zur:Packet Number="0" PacketId="ZB1" PacketDescr="Zimní balíček: vyhřívaná sedadla a čelní sklo" PriceGroup="C24"
      PriceDate="2024-01-01" Currency="CZK" PackagePrice="9834.71" PackageCost="8359.50"/>
  <Zur:Packet Number="1" PacketId="TZ2" PacketDescr="Sklopné tažné zařízení" PriceGroup="C24"
      PriceDate="2024-01-01" Currency="CZK" PackagePrice="18099.17" PackageCost="15384.30"/>
  <Zur:Packet Number="2" PacketId="PK3" PacketDescr="Parkovací kamera a čidla vpředu i vzadu" PriceGroup="C24"
      PriceDate="2024-01-01" Currency="CZK" PackagePrice="12314.05" PackageCost="10466.90"/>
</Zur:Packets>
<Zur:Errors>
  <Zur:ErrorSet Number="0" CommissionBID="260" CommissionYear="{CommissionYear}" CommissionId="{CommissionId}"
      ErrorCode="12" ErrorText="Výbava RK9 nemá v ceníku cenu"/>
</Zur:Errors>
<Zur:Warnings>
  <Zur:WarningSet Number="0" CommissionBID="260" CommissionYear="{CommissionYear}" CommissionId="{CommissionId}"
      WarningCode="4" WarningText="Ceny byly přepočteny podle platného ceníku"/>
</Zur:Warnings>)";

constexpr auto price_detail = R"(
<Zur:CarPriceDetailSet {order_attributes} VIN="{VIN}" Language="CZ" Country2="CZ" BID="260" DeliveryOrgId="20417"
    MotorType="{MotorType}" MotorNr="{MotorNr}" GearBoxDailyProd="{GearBoxDailyProd}" GearBoxDateProd="{GearBoxDateProd}"
    LogBook="UK418207" DateOrder="2024-01-22" DateInv="2024-03-21" SupplierDocNr="DL2024-031877" PriceGroup="C24"
    ConsumerFamily="1" FleetConsumerRefNr="VO-4101" WCustAgreement="RS-2024-4101" WCustCoefficient="0.94"
    WCustValidTo="2026-12-31" ModelCost="450836.40" ColourCost="11169.40" DiscountPrice="24793.39"
    TransportCostTr="2150.00" TransportCostRo="3480.00" InsuranceCost="620.00" OtherCost="410.00" ChargeCost="800.00"
    ExchangeCost="1650.00">
  {order_content}
  <Zur:Customers>{customers}</Zur:Customers>
</Zur:CarPriceDetailSet>)";

constexpr auto configuration_detail = R"(
<Zur:GetConfigOrCommissionDetail {order_attributes} IDConfiguration="{IDConfiguration}" DateConfig="2024-01-18"
    CustId="{CustId}" CustName="{CustName}" CustFirstName="{CustFirstName}" CustPhone="{CustPhone}"
    CustEmail="{CustEmail}" InteriorPrice="4958.68" PriceDateTo="2024-12-31" PlanWeek="2024W11" Destination="BRN">
  {order_content}
</Zur:GetConfigOrCommissionDetail>)";

constexpr auto configuration_summary = R"(
<Zur:GetConfigOrCommissionSet Number="{Number}" IDConfiguration="{IDConfiguration}" OrgId="20417" DateConfig="2024-01-18"
    CustId="{CustId}" CustName="{CustName}" CarId="{CarId}" ComBID="260" CommissionYear="{CommissionYear}"
    ComId="{CommissionId}" ColourId="M4M4" InteriorId="TS" ModelId="{ModelKey}" ModelYear="{ModelYear}" ModKeyVer="2"/>)";

constexpr auto description = R"(
<Zur:CarDescriptionResponseSet WarningCode="3" WarningMessage="Údaje platí pro vůz ve stavu z výroby">
  <Zur:TechnicalData>
    <Zur:Item Number="0" Name="Obchodní označení" Value="{Model}"/>
    <Zur:Item Number="1" Name="Zdvihový objem [cm3]" Value="{EngineDisplacement}"/>
    <Zur:Item Number="2" Name="Největší výkon [kW]" Value="{EngineRating}"/>
    <Zur:Item Number="3" Name="Provozní hmotnost [kg]" Value="1342"/>
    <Zur:Item Number="4" Name="Délka, šířka, výška [mm]" Value="4385, 1795, 1470"/>
    <Zur:Item Number="5" Name="Počet míst k sezení" Value="5"/>
  </Zur:TechnicalData>
  <Zur:Packets>
    <Zur:Exterior>
      <Zur:Packet Number="0" PacketId="TZ2" PacketDescr="Sklopné tažné zařízení"/>
      <Zur:Packet Number="1" PacketId="SN1" PacketDescr="Stříbrné střešní nosiče"/>
    </Zur:Exterior>
    <Zur:Interior>
      <Zur:Packet Number="0" PacketId="ZB1" PacketDescr="Vyhřívaná přední sedadla"/>
      <Zur:Packet Number="1" PacketId="KL2" PacketDescr="Dvouzónová klimatizace"/>
    </Zur:Interior>
    <Zur:Safety><Zur:Packet Number="0" PacketId="PK3" PacketDescr="Parkovací kamera"/></Zur:Safety>
  </Zur:Packets>
  <Zur:TechnicalCertificate>
    <Zur:TechnicalColour Val="MODRÁ METALÍZA"/>
    <Zur:CertificateNumber Val="UK418207"/>
    <Zur:Wheels>
      <Zur:Wheel Number="0" Rim="6,5J x 16 ET44" Pneu="205-55 R16 91V" Alternative="false" Note="Z výroby"/>
      <Zur:Wheel Number="1" Rim="7J x 17 ET47" Pneu="215-45 R17 91W" Alternative="true" Note="Bez sněhových řetězů"/>
    </Zur:Wheels>
    <Zur:Emissions>
      <Zur:Emission Number="0" Val="EURO 6 AP"/>
      <Zur:Emission Number="1" Val="CO2 128 g na km"/>
    </Zur:Emissions>
  </Zur:TechnicalCertificate>
</Zur:CarDescriptionResponseSet>)";

constexpr auto service_contracts = R"(
<Zur:CarOrderInfoSet Number="0" VIN="{VIN}" DealerNr="20417" CreateDate="2023-05-12" DateTo="2028-05-11" KmTo="100000"
    ContractType="PZ5" Description="Prodloužená záruka na 5 let"/>
<Zur:CarOrderInfoSet Number="1" VIN="{VIN}" DealerNr="20533" CreateDate="2023-06-02" DateTo="2027-06-01" KmTo="60000"
    ContractType="PS4" Description="Předplacený servis na 4 roky"/>)";

constexpr auto prepaid_service = R"(
<PrepaidServiceBusinessCase>
  <Car>
    <BrandName>Ferok</BrandName><ModelName>{ModelName}</ModelName><ModelDescription>{Model}</ModelDescription>
    <ModelKey>{ModelKey}</ModelKey><Type>Osobní</Type><Kind>Nový</Kind><VIN>{VIN}</VIN>
    <LicencePlate>{LicencePlate}</LicencePlate><DateSold>{DateSold}</DateSold><Price>619900.00</Price>
  </Car>
  <Product>
    <ProductId>PS4-{CarId}</ProductId><Variant>Základní</Variant><DateSold>2023-06-02</DateSold>
    <DateInvoice>2023-06-05</DateInvoice><PrepaidKilometers>60000</PrepaidKilometers><PrepaidPeriod>48</PrepaidPeriod>
    <Price>24900.00</Price><PriceSF>21165.00</PriceSF><VatRate>21</VatRate>
  </Product>
  <Dealer>
    <DealerId>20533</DealerId><RegistrationNumber>90633812</RegistrationNumber><Name>Autodům Pod Věží s.r.o.</Name>
  </Dealer>
</PrepaidServiceBusinessCase>)";

constexpr auto configuration_prefix = "K240";

Node::Attributes attributes_of(const Tie& tie)
{
    return {{"CustId", QString::number(tie.customer)},
            {"TypeId", QString::number(tie.type)},
            {"TypeDescription", tie.type == Tie::owner ? "Vlastník" : "Uživatel"},
            {"ValidFrom", "2023-05-12"}};
}

/// The car that the request names by its VIN, its commission or its configuration.
Node wanted_car(const Call& call)
{
    if (const QString id = call.data["IDConfiguration"].toUpper(); id.startsWith(configuration_prefix))
        return call.ledger.car("CommissionId", id.mid(static_cast<qsizetype>(qstrlen(configuration_prefix))));
    const QString key = call.data.has("VIN") ? "VIN" : "CommissionId";
    return call.ledger.car(key, call.data[key].toUpper());
}

/// The car's attributes with those of its order, which is its holder's or else the sample person's.
Node with_order(Node car, const Ledger& ledger)
{
    const std::vector<Tie> ties = ledger.ties_of_car(car["VIN"]);
    const Node customer = ledger.customer(ties.empty() ? samples::person.id : ties.front().customer);
    return car.set({{"IDConfiguration", configuration_prefix + car["CommissionId"]},
                    {"CommissionYear", samples::commission_year},
                    {"CustId", customer["CustId"]},
                    {"CustName", name_of(customer)},
                    {"CustFirstName", customer["FirstName"]},
                    {"CustPhone", customer["PhoneMobil"]},
                    {"CustEmail", customer["Email"]}});
}

Response about_the_car(const Call& call, QString records)
{
    const Node car = wanted_car(call);
    if (!car)
        return car_not_found();
    records.replace("{order_attributes}", order_attributes).replace("{order_content}", order_content);
    return Response::records(filled(records, with_order(car, call.ledger)));
}

Response get_car_set(const Call& call)
{
    return about_the_car(call, listed("Zur:CarSet", {wanted_car(call)}));
}

Response get_car_detail(const Call& call)
{
    return about_the_car(call, listed("Zur:CarDetailSet", {wanted_car(call)}));
}

Response get_car_price_detail(const Call& call)
{
    std::vector<Node> customers;
    for (const Tie& tie : call.ledger.ties_of_car(wanted_car(call)["VIN"]))
        customers.push_back({.attributes = attributes_of(tie)});
    return about_the_car(call, QString{price_detail}.replace("{customers}", listed("Zur:CustomerSet", customers)));
}

Response get_cars_for_customer(const Call& call)
{
    std::vector<Node> cars;
    for (const Tie& tie : call.ledger.ties_of_customer(call.data["CustId"].toInt())) {
        if (Node car = call.ledger.car("VIN", tie.vin))
            cars.push_back(car.set(attributes_of(tie)));
    }
    return cars.empty() ? car_not_found() : Response::records(listed("Zur:CarSet", cars));
}

/// The dates of a search are not applied, so that the samples are found in any year.
Response get_config_or_commission_set(const Call& call)
{
    QString records;
    const QString key = call.data["CustName"].isEmpty() ? "IDConfiguration" : "CustName";
    for (int number = 0; Node & order : sample_orders(call.ledger)) {
        if (matches(order[key], call.data[key], call.request))
            records += filled(configuration_summary, order.set("Number", QString::number(number++)));
    }
    return records.isEmpty() ? Response::code(codes::not_found, "Konfigurace nebyla nalezena")
                             : Response::records(records);
}

/// Asked by date rather than by VIN, it lists the samples that have been sold.
Response get_prepaid_service_business_case(const Call& call)
{
    QStringList vins{call.data.first("VIN").text};
    for (const samples::Car& sample : samples::cars) {
        if (call.data.first("Date") && sample.holder)
            vins << sample.vin;
    }
    QStringList cases;
    for (const QString& vin : vins) {
        if (Node car = call.ledger.car("VIN", vin))
            cases << filled(prepaid_service, car.set("ModelName", car["Model"].section(' ', 1, 1)));
    }
    return Response::soap(
        QString{R"(<PrepaidServiceBusinessCaseSet Count="%1">%2</PrepaidServiceBusinessCaseSet>)"}.arg(
            QString::number(cases.size()), cases.join("")));
}

} // namespace

std::vector<Node> sample_orders(const Ledger& ledger)
{
    std::vector<Node> orders;
    for (const samples::Car& sample : samples::cars) {
        const Node car = ledger.car("CarId", QString::number(sample.id));
        orders.push_back(with_order(car, ledger).set("Number", QString::number(orders.size())));
    }
    return orders;
}

std::vector<Operation> car_look_ups()
{
    return {
        {"GetCarSet", get_car_set},
        {"GetCarDetail", get_car_detail},
        {"GetCarPriceDetail", get_car_price_detail},
        {"GetCarsForCustomer", get_cars_for_customer},
        {"GetCarDescriptionSet", [](const Call& call) { return about_the_car(call, description); }},
        {"GetCarOrderInfoSet", [](const Call& call) { return about_the_car(call, service_contracts); }},
        {"GetConfigOrCommissionSet", get_config_or_commission_set},
        {"GetConfigOrCommissionDetail", [](const Call& call) { return about_the_car(call, configuration_detail); }},
        {"GetPrepaidServiceBusinessCase", get_prepaid_service_business_case, "ZURBusinessCaseService"},
    };
}

} // namespace zur::standin
