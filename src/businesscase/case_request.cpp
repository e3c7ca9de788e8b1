#include "businesscase/case_request.h"

#include "businesscase/business_case.h"
#include "car/host_car.h"
#include "customer/contact_slots.h"
#include "helpers/cleaners.h"
#include "helpers/customer_codes.h"
#include "helpers/formats.h"
#include "platform/core/text.h"

namespace zur {
namespace {

using namespace deal_kinds;

// The value formats of the request.

QString text_of(const Value& value)
{
    return value.is_nothing() ? QString{} : value.text();
}

QString trimmed(const Value& value)
{
    return value.is_nothing() ? QString{} : value.trimmed();
}

QString date_time(const Value& value)
{
    return ttoxml(value.date_time());
}

QString digit(const Value& value)
{
    return QString::number(value.integer());
}

QString integer(const Value& value)
{
    return _strxmlint(value.number());
}

QString fixed(const Value& value, int places)
{
    return _strxmldes(value.number(), places);
}

QString shortest(const Value& value, int places)
{
    return _strxmlfloat(value.number(), places);
}

QString flag(const Value& value)
{
    return value.empty() ? "0" : "1";
}

/// A member that is there and not empty.
bool filled(const PropertyBag& object, const QString& name)
{
    const Property* found = object.find(name);
    return found && found->is_value() && !found->value().empty();
}

/// `TypeOrder`, trimmed.
bool kind_is(const CaseSections& sections, const char* kind)
{
    return sections.TypeOrder.trimmed() == QLatin1String{kind};
}

/// A list element with `Count`, and one item element with `Number` per item.
template <typename Items, typename Write>
void write_list(XmlWriter& xml, const QString& list, const QString& item, const Items& items, Write write)
{
    const auto outer = xml.open(list, {{"Count", static_cast<int>(items.size())}});
    for (std::size_t number = 0; number < items.size(); ++number) {
        const auto inner = xml.open(item, {{"Number", static_cast<int>(number)}});
        write(items[number]);
    }
}

/// A car text as the request takes it: trimmed, double quotes as apostrophes, normalised.
QString car_text(const Value& value)
{
    return conv_and_case(trimmed(value).replace(u'"', u'\''));
}

/// The number that a text of digits holds lies within the range, both ends included.
bool number_within(const QString& text, int lowest, int highest)
{
    const Decimal number = Decimal::leading(text);
    return !text.isEmpty() && number >= lowest && number <= highest;
}

bool date_within(Date date, Date today, int days)
{
    return date.isValid() && date >= today.addDays(-days) && date <= today.addDays(days);
}

// The header.

/// Who made a planned order or a check-in.
void write_creator(XmlWriter& xml, const PropertyBag& made)
{
    xml.element("Zur:CreatorName", trimmed(made["CreatorName"]));
    xml.element("Zur:CreatorSurname", trimmed(made["CreatorSurname"]));
    xml.element("Zur:CreatorId", text_of(made["CreatorId"]));
}

void write_planned_order(XmlWriter& xml, const PropertyBag& planned)
{
    const auto element = xml.open("Zur:PlannedOrder");
    xml.element("Zur:CreationDate", date_time(planned["CreationDate"]));
    xml.element("Zur:Mobility", trimmed(planned["Mobility"]).isEmpty() ? "0" : "1");
    xml.element("Zur:Waiting", flag(planned["Waiting"]));
    xml.element("Zur:SentSMS", trimmed(planned["SentSMS"]));
    xml.element("Zur:SentEmail", trimmed(planned["SentEmail"]));
    write_creator(xml, planned);
}

void write_check_in(XmlWriter& xml, const PropertyBag& check_in)
{
    const auto element = xml.open("Zur:CheckIn");
    xml.element("Zur:Created", date_time(check_in["Created"]));
    xml.element("Zur:Type", trimmed(check_in["Type"]));
    write_creator(xml, check_in);
}

void write_flags_of(XmlWriter& xml, const PropertyBag& object)
{
    xml.element("Zur:Lirn", digit(object["Lirn"]));
    xml.element("Zur:Fleet", digit(object["Fleet"]));
    xml.element("Zur:NPC", digit(object["NPC"]));
}

void write_expiry(XmlWriter& xml, const PropertyBag& object)
{
    xml.element("Zur:DZMExpiryDate", filled(object, "DZMExpiryDate") ? date_time(object["DZMExpiryDate"]) : QString{});
}

void write_drivers(XmlWriter& xml, const Record& row, bool sent)
{
    xml.element("Zur:DriverName", sent ? row["DFirstName"].trimmed() : QString{});
    xml.element("Zur:DriverSurname", sent ? row["DLastName"].trimmed() : QString{});
    xml.element("Zur:DriverEmail", sent ? row["DEmail"].trimmed() : QString{});
    xml.element("Zur:DriverPhone", sent ? row["DPhone"].trimmed() : QString{});
}

/// The order-list members of a deal that has no workshop order list: there, and empty.
void write_no_order_list(XmlWriter& xml)
{
    for (const char* name : {"Zur:OrderListCreationDate", "Zur:OrderListPrintDate", "Zur:OrderListExpectedFinishDate",
                             "Zur:OrderListPrice", "Zur:RealSpentTimeUnitsTotal"})
        xml.element(name, QString{});
}

void write_order(XmlWriter& xml, const CaseSections& sections)
{
    const PropertyBag& object = sections.object;
    write_flags_of(xml, object);
    xml.element("Zur:ServiceOrderName", text_of(object["ServiceOrderName"]));
    xml.element("Zur:OrderListCreationDate", date_time(object["OrderListCreationDate"]));
    if (!object["OrderListPrintDate"].empty())
        xml.element("Zur:OrderListPrintDate", date_time(object["OrderListPrintDate"]));
    if (!object["OrderListExpectedFinishDate"].empty())
        xml.element("Zur:OrderListExpectedFinishDate", date_time(object["OrderListExpectedFinishDate"]));
    xml.element("Zur:OrderListPrice", fixed(object["OrderListPrice"], 2));
    if (object["OrderListMileage"].integer() != 0)
        xml.element("Zur:OrderListMileage", integer(object["OrderListMileage"]));
    xml.element("Zur:RealSpentTimeUnitsTotal", integer(object["RealSpentTimeUnitsTotal"]));
    const PropertyBag* check_in = object.object("CheckIn");
    if (const PropertyBag* planned = object.object("PlannedOrder"))
        write_planned_order(xml, *planned);
    if (check_in)
        write_check_in(xml, *check_in);
    xml.element("Zur:CheckInDate",
                check_in && filled(object, "CheckInDate") ? date_time(object["CheckInDate"]) : QString{});
    write_expiry(xml, object);
    if (filled(object, "InsuranceCase"))
        xml.element("Zur:InsuranceCase", text_of(object["InsuranceCase"]));
    xml.element("Zur:LeasingStatus", QString::number(sections.row["LeasingSta"].integer()));
    if (filled(object, "ServiceAdvisorName"))
        xml.element("Zur:ServiceAdvisorName", text_of(object["ServiceAdvisorName"]));
    if (filled(object, "ServiceAdvisorSurname"))
        xml.element("Zur:ServiceAdvisorSurname", text_of(object["ServiceAdvisorSurname"]));
    if (object.has("ServiceAdvisorId") && object["ServiceAdvisorId"].integer() != 0)
        xml.element("Zur:ServiceAdvisorId", integer(object["ServiceAdvisorId"]));
    write_drivers(xml, sections.row, true);
}

void write_new_car(XmlWriter& xml, const PropertyBag& car, const QString& BID)
{
    const auto element = xml.open("Zur:NewCar");
    xml.element("Zur:ComissionId", text_of(car["ComissionId"]));
    xml.element("Zur:ComissionYear", text_of(car["ComissionYear"]));
    xml.element("Zur:ComissionBid", BID);
    xml.element("Zur:OfferCreatorName", text_of(car["OfferCreatorName"]));
    xml.element("Zur:OfferCreatorSurname", text_of(car["OfferCreatorSurname"]));
    xml.element("Zur:OfferCreatorID", text_of(car["OfferCreatorID"]));
}

void write_used_car(XmlWriter& xml, const PropertyBag& car, const PropertyBag& object)
{
    const auto element = xml.open("Zur:UsedCar");
    xml.element("Zur:SaleType", text_of(car["SaleType"]));
    xml.element("Zur:LicPlate", text_of(car["LicPlate"]));
    xml.element("Zur:ProductionYear", text_of(car["ProductionYear"]));
    xml.element("Zur:CurrentKm", integer(object["CurrentKm"]));
    xml.element("Zur:Country", text_of(car["Country"]));
    xml.element("Zur:ISOv", text_of(car["ISOv"]));
    xml.element("Zur:VATCategory", text_of(car["VATCategory"]));
    xml.element("Zur:Origin", text_of(car["Origin"]));
}

// The document lines.

void add_doc_refs(XmlWriter& xml, const PropertyBag& line)
{
    if (const Collection* refs = listed(line, "DocumentBillRef")) {
        write_list(xml, "Zur:BusinessDocumentRefs", "Zur:DocumentBillRef", *refs, [&](const PropertyBag& ref) {
            xml.element("Zur:UnitPrice", shortest(ref["UnitPrice"], 2));
            xml.element("Zur:Price", shortest(ref["Price"], 2));
            xml.element("Zur:VATCategory", fixed(ref["VATCategory"], 2));
            xml.element("Zur:BusinessDocumentRef", text_of(ref["BusinessDocumentRef"]));
        });
        return;
    }
    const auto refs = xml.open("Zur:BusinessDocumentRefs", {{"Count", 1}});
    const auto ref = xml.open("Zur:DocumentBillRef", {{"Number", 0}});
    xml.element("Zur:UnitPrice", fixed(line["UnitPrice"], 2));
    xml.element("Zur:Price", fixed(line["Price"], 2));
    xml.element("Zur:VATCategory", fixed(line["VATCategory"], 2));
    xml.element("Zur:BusinessDocumentRef", text_of(line["BusinessDocumentRef"]));
}

void add_items_l(XmlWriter& xml, const PropertyBag& line)
{
    const PropertyBag* labour = line.object("Labour");
    if (!labour)
        return;
    const auto element = xml.open("Zur:Labour");
    const Collection* workers = listed(*labour, "workerslist");
    if (!workers)
        return;
    write_list(xml, "Zur:WorkersList", "Zur:Worker", *workers, [&](const PropertyBag& worker) {
        xml.element("Zur:WorkerID", integer(worker["WorkerID"]));
        xml.element("Zur:Category", trimmed(worker["Category"]));
        xml.element("Zur:SpentTimeUnits", integer(worker["SpentTimeUnits"]));
        xml.element("Zur:Productive", integer(worker["Productive"]));
        xml.element("Zur:Name", text_of(worker["Name"]));
        xml.element("Zur:Surname", text_of(worker["Surname"]));
    });
    xml.element("Zur:ProductBrand", text_of((*labour)["ProductBrand"]));
    if ((*labour)["ProductBrandText"].is_text())
        xml.element("Zur:ProductBrandText", text_of((*labour)["ProductBrandText"]));
    xml.element("Zur:PaintUnitsCount", integer((*labour)["PaintUnitsCount"]));
    xml.element("Zur:RealSpentTimeUnits", fixed((*labour)["RealSpentTimeUnits"], 2));
    xml.element("Zur:DZM", integer((*labour)["DZM"]));
}

void add_items_s(XmlWriter& xml, const PropertyBag& line)
{
    const PropertyBag* part = line.object("Part");
    if (!part)
        return;
    const PropertyBag& p = *part;
    const auto element = xml.open("Zur:Part");
    xml.element("Zur:SalesPath", text_of(p["SalesPath"]));
    xml.element("Zur:StoreUnitsCount", shortest(p["StoreUnitsCount"], 2));
    xml.element("Zur:StoreExpeditionUnitsRatio", integer(p["StoreExpeditionUnitsRatio"]));
    xml.element("Zur:StoreUnitType", conv_jednotky(text_of(p["StoreUnitType"])));
    xml.element("Zur:PartsCategory", text_of(p["PartsCategory"]));
    xml.element("Zur:PartsCategoryDescr", text_of(p["PartsCategoryDescr"]));
    xml.element("Zur:RebateGroup", text_of(p["RabateGroup"]));
    xml.element("Zur:MarketCode", text_of(p["MarketCode"]));
    xml.element("Zur:TotalRecomendedPrice", _strxmlfloat(p["TotalRecomendedPrice"].number().abs(), 2));
    xml.element("Zur:AveragePurchasePrice", _strxmlfloat(p["AveragePurchasePrice"].number().abs(), 2));
    xml.element("Zur:SupplierName", text_of(p["SupplierName"]));
    xml.element("Zur:ExtraConsumption", integer(p["ExtraConsumption"]));
    xml.element("Zur:ServiceAdvisorName", text_of(p["ServiceAdvisorName"]));
    xml.element("Zur:ServiceAdvisorSurname", text_of(p["ServiceAdvisorSurname"]));
    xml.element("Zur:ServiceAdvisorId", integer(p["ServiceAdvisorId"]));
}

void add_items_r(XmlWriter& xml, const PropertyBag& line)
{
    const PropertyBag* car = line.object("RentCar");
    if (!car)
        return;
    static const char* const members[]{
        "CarId",      "Brand",      "BrandDescr",  "TypeCode",  "TypeCodeDescr", "VIN",          "ColorCode",
        "ColorDescr", "EngineCode", "EngineDescr", "Fuel",      "StoreId",       "StoreDesc",    "RentId",
        "RentDate",   "ReturnDate", "PayedDays",   "CurrentKm", "PayedKm",       "DriverLicNum", "PlannedOrder"};
    const auto element = xml.open("Zur:RentCar");
    for (const char* member : members)
        xml.element(QString{"Zur:"} + member, text_of((*car)[member]));
}

void add_items_f(XmlWriter& xml, const PropertyBag& line)
{
    const PropertyBag* external = line.object("External");
    if (!external)
        return;
    const auto element = xml.open("Zur:External");
    xml.element("Zur:Code", text_of((*external)["Code"]));
}

void write_line(XmlWriter& xml, const CaseSections& sections, const PropertyBag& line)
{
    add_doc_refs(xml, line);
    xml.element("Zur:ID", text_of(line["ID"]));
    xml.element("Zur:Number", trimmed(line["Number"]));
    xml.element("Zur:Type", trimmed(line["Type"]));
    xml.element("Zur:Text", trimmed(line["Text"]));
    xml.element("Zur:CostCenterType", trimmed(line["CostCenterType"]));
    xml.element("Zur:ExpeditionUnitsCount", shortest(line["ExpeditionUnitsCount"], 3));
    xml.element("Zur:ExpeditionUnitType", conv_jednotky(text_of(line["ExpeditionUnitType"])));
    if (kind_is(sections, rental))
        return add_items_r(xml, line);
    if (kind_is(sections, usedcar))
        return;
    xml.element("Zur:PacketRef", trimmed(line["PacketRef"]));
    xml.element("Zur:RWARef", trimmed(line["RWARef"]));
    xml.element("Zur:DiscountPercent", shortest(line["DiscountPercent"], 2));
    xml.element("Zur:DiscountNominal", shortest(line["DiscountNominal"], 2));
    const QString type = trimmed(line["Type"]);
    if (type == u"L")
        add_items_l(xml, line);
    else if (type == u"S")
        add_items_s(xml, line);
    else if (type == u"R")
        add_items_r(xml, line);
    else if (type == u"F")
        add_items_f(xml, line);
}

} // namespace

QString conv_and_case(const QString& text)
{
    QString result = text;
    return result.replace(u'\\', u'-').replace(u'&', u'a').replace(u'#', u'-');
}

quint16 key_checksum(const QString& key)
{
    // The host keeps its keys in its code page: the checksum is of those bytes.
    return qChecksum(to_cp1250(key));
}

void add_agreements(XmlWriter& xml, const HostConsents& consents, int Z_PF, DateTime now)
{
    if (Z_PF != customer_kinds::person) {
        const auto agreement = xml.open("Zur:CustomerAgreement", {{"Count", 2}});
        for (int number = 0; number < 2; ++number)
            xml.empty("Zur:CustomerAgreementSet", {{"Number", number},
                                                   {"AgreementBID", consent_kinds()[number].brand},
                                                   {"Agreement", "1"},
                                                   {"AgreementVersion", ttoxml(now)}});
        return;
    }
    const auto agreement = xml.open("Zur:CustomerAgreement", {{"Count", consents.Agreement_count}});
    int number = 0;
    for (std::size_t kind = 0; kind < consents.consents.size(); ++kind) {
        const std::optional<Consent>& consent = consents.consents[kind];
        if (!consent || (consent->ou_value != 1 && consent->ou_value != 2))
            continue;
        xml.empty("Zur:CustomerAgreementSet", {{"Number", number++},
                                               {"AgreementBID", consent_kinds()[kind].brand},
                                               {"Agreement", consent->ou_value - 1},
                                               {"AgreementVersion", conv_cdtot(consent->ou_pozn_ext, now)}});
    }
}

void add_customer(XmlWriter& xml, const CaseCustomer& customer, DateTime now)
{
    const CustomerCard& card = customer.card;
    const bool linked = customer.link.linked();
    const bool person = card.Z_PF == customer_kinds::person;

    XmlAttributes attributes{{"Number", "0"}};
    attributes.add("CustId", linked ? QString::number(customer.link.Dunel_CustId) : QString{})
        .add("Version", linked ? conv_cdtot(customer.link.Dunel_Version, now) : ttoxml(now))
        .add("ActionId", linked ? "0" : "2")
        .add("CustomerTyp", person ? "1" : "2")
        .add("Salutation", person ? salutation(card.Z_PF, card.zk_oslov, card.zk_pohlavi) : QString{"4"});
    if (person) {
        const Date today = now.date();
        const Date born = card.ZK_DatNar;
        attributes.add("FirstName", trim(conv_and_case(card.zk_jmeno1)).left(30))
            .add("LastName", trim(conv_and_case(card.zk_prijmeni)))
            .add("TitleBefore", trim(card.zk_Titul1))
            .add("TitleBehind", trim(card.zk_Titul2))
            .add_if(born.isValid() && born >= today.addDays(-365000) && born <= today.addDays(-3650), "BirthDay",
                    _dtoxml(born))
            .add_if(card.zk_pohlavi != 0, "Sex", sex(card.zk_pohlavi));
    } else {
        attributes.add("FirmName", trim(conv_and_case(card.za_firma1)).left(71))
            .add("FirmICO", trim(card.z_ICO))
            .add_filled("FirmDIC", trim(card.z_DIC));
    }
    attributes.add("Street", trim(conv_and_case(card.za_ulice1)))
        .add("City", trim(conv_and_case(card.ZA_Misto)))
        .add("ZipCode", without(card.ZA_PSC, u" ").left(6))
        .add("Country", trim(card.ZA_Stat));
    const ContactSlots contacts{card.atelspoj, EmailCleaning::sent};
    for (const ContactLineKind& line : contact_lines())
        attributes.add_filled(line.attribute, trim(contacts[line.line].value));

    const bool with_consents =
        linked && (!person || customer.consents.Agreement_count == 1 || customer.consents.Agreement_count == 2);
    if (!with_consents)
        return xml.empty("Zur:Customer", attributes);
    const auto element = xml.open("Zur:Customer", attributes);
    add_agreements(xml, customer.consents, card.Z_PF, now);
}

void add_car(XmlWriter& xml, const CaseCar& car, Date today)
{
    if (car.ZUR_CarID == 0 && car.VIN.trimmed().isEmpty())
        return;
    XmlAttributes attributes{{"Number", "0"}};
    if (car.ZUR_CarID != 0)
        return xml.empty("Zur:Car", attributes.add("CarId", car.ZUR_CarID));
    if (!car.record)
        return xml.empty("Zur:Car", attributes.add("VIN", car.VIN.trimmed()));

    const Record& record = *car.record;
    const QString brand = brand_letter(record);
    attributes.add("Fabrikat", brand).add("VIN", car.VIN.trimmed());
    attributes.add_filled("LicencePlate", trim(without(record["V_SPZ"].text(), uR"( -/*+"&\)")));
    if (!record["v_barva"].empty())
        attributes.add("ColorMemo", car_text(record["v_barva"]));
    if (!record["v_k_barva"].empty())
        attributes.add("Color", car_text(record["v_k_barva"]).left(6));
    if (!record["v_Model"].empty())
        attributes.add("Model", car_text(record["v_Model"]));
    if (brand == u"A" || brand == u"V" || brand == u"S" || brand == u"N")
        attributes.add("ModelKey", record["v_Kod"].trimmed() + record["v_Kod2"].trimmed());
    if (date_within(record["v_STK"].date(), today, 3000))
        attributes.add("TechnicalInspectionExpired", _dtoxml(record["v_STK"].date()));
    if (date_within(record["v_Emise"].date(), today, 3000))
        attributes.add("EmissionsDate", _dtoxml(record["v_Emise"].date()));
    const QString displacement = record["v_obsah"].trimmed();
    if (number_within(displacement, 600, 8000))
        attributes.add("EngineDisplacement", displacement);
    const QString rating = record["v_vykon"].trimmed();
    if (number_within(rating, 30, 500))
        attributes.add("EngineRating", rating);
    const QString year = record["v_modelr"].trimmed();
    if (number_within(year, 1980, 2030))
        attributes.add("ProductionYear", year);
    xml.empty("Zur:Car", attributes);
}

void add_relatedbusinesscases(XmlWriter& xml, const CaseSections& sections)
{
    const PropertyBag& object = sections.object;
    const Record& row = sections.row;
    const auto header = xml.open("Zur:BusinessCaseHeader");
    xml.element("Zur:OrgId", row["OrgId"].trimmed());
    xml.element("Zur:LocaleOrderId", row["LocOrdId"].number().to_text(0));
    xml.element("Zur:LocaleOrderIdRow", sections.CZAK.trimmed());
    xml.element("Zur:CaseType", sections.TypeOrder.trimmed());
    xml.element("Zur:CreationDate", date_time(object["CreationDate"]));

    if (kind_is(sections, order)) {
        write_order(xml, sections);
    } else if (kind_is(sections, newcar)) {
        write_flags_of(xml, object);
        xml.element("Zur:ServiceOrderName", QString{});
        write_expiry(xml, object);
        write_drivers(xml, row, !row["DFirstName"].trimmed().isEmpty());
    } else if (kind_is(sections, usedcar)) {
        xml.element("Zur:LeasingStatus", text_of(object["LeasingStatus"]));
        write_drivers(xml, row, true);
    } else if (kind_is(sections, counter_sale)) {
        write_flags_of(xml, object);
        const bool anonymous = row["z_id"].integer() == sections.iez_primyprodej;
        xml.element("Zur:ServiceOrderName", anonymous ? QString{"Z"} : text_of(object["ServiceOrderName"]));
        write_no_order_list(xml);
        write_drivers(xml, row, false);
    } else if (kind_is(sections, rental)) {
        xml.element("Zur:ServiceOrderName", "B");
        write_no_order_list(xml);
        write_drivers(xml, row, true);
    }

    if (kind_is(sections, newcar) || kind_is(sections, usedcar) || kind_is(sections, rental)) {
        if (const Collection* related = listed(object, "RelatedBusinessCases")) {
            // The keys themselves are not sent: only their checksums, as unsigned numbers.
            const auto list = xml.open("Zur:RelatedBusinessCases", {{"Count", static_cast<int>(related->size())}});
            for (std::size_t number = 0; number < related->size(); ++number)
                xml.element("Zur:RelatedBusinessCase", key_checksum(text_of((*related)[number]["CZAK"])),
                            {{"Number", static_cast<int>(number)}});
        }
    }
    if (kind_is(sections, newcar))
        if (const PropertyBag* car = object.object("NewCar"))
            write_new_car(xml, *car, sections.BID);
    if (kind_is(sections, usedcar))
        if (const PropertyBag* car = object.object("UsedCar"))
            write_used_car(xml, *car, object);
}

void add_rwas(XmlWriter& xml, const PropertyBag& object)
{
    const Collection* rwas = listed(object, "RWA");
    if (!rwas)
        return;
    write_list(xml, "Zur:RWAs", "Zur:RWA", *rwas, [&](const PropertyBag& rwa) {
        xml.element("Zur:RWAId", text_of(rwa["RWAId"]));
        xml.element("Zur:RWANumber", trimmed(rwa["RWANumber"]));
        xml.element("Zur:RWADescr", trimmed(rwa["RWADescr"]));
        xml.element("Zur:RWAType", trimmed(rwa["RWAType"]));
    });
}

void add_packets(XmlWriter& xml, const PropertyBag& object)
{
    const Collection* packets = listed(object, "Packets");
    if (!packets)
        return;
    write_list(xml, "Zur:Packets", "Zur:Packet", *packets, [&](const PropertyBag& packet) {
        xml.element("Zur:ID", text_of(packet["ID"]));
        xml.element("Zur:PacketNum", trimmed(packet["PacketNum"]));
        xml.element("Zur:Descr", trimmed(packet["Descr"]));
        xml.element("Zur:Type", trimmed(packet["Type"]));
        xml.element("Zur:DataSource", trimmed(packet["DataSource"]));
    });
}

void add_businessdocuments(XmlWriter& xml, const CaseSections& sections)
{
    const PropertyBag& object = sections.object;
    if (!object.has("Invoice"))
        return;
    const std::vector<const PropertyBag*> all = invoices(object);
    const qint64 CustId = sections.row["CustId"].integer();
    const qint64 PayerId = sections.row["PayerId"].integer();
    const bool third_party = PayerId != 0 && PayerId != CustId;
    const QString role = third_party && kind_is(sections, newcar) ? trimmed(object["PayerRole"]) : QString{"R"};
    const qint64 billed = third_party ? PayerId : CustId;
    const bool order_kind = kind_is(sections, order);
    const bool code_biller = kind_is(sections, usedcar) || kind_is(sections, rental);

    write_list(xml, "Zur:BusinessDocuments", "Zur:Invoice", all, [&](const PropertyBag* invoice) {
        const PropertyBag& i = *invoice;
        xml.element("Zur:ID", trimmed(i["ID"]));
        xml.element("Zur:Prefix", trimmed(i["Prefix"]));
        xml.element("Zur:InvoiceNr", integer(i["InvoiceNr"]));
        {
            const auto persons = xml.open("Zur:BillingPersons", {{"Count", 1}});
            const auto person = xml.open("Zur:Person", {{"Number", 0}});
            xml.element("Zur:Role", role);
            xml.element("Zur:CustId", billed);
        }
        xml.element("Zur:OriginSection", trimmed(i["OriginSection"]));
        xml.element("Zur:InvoiceDate", date_time(i["InvoiceDate"]));
        xml.element("Zur:Currency", trimmed(i["Currency"]));
        xml.element("Zur:Price", shortest(i["Price"], 2));
        if (order_kind) {
            xml.element("Zur:SupportMaterialPrice", shortest(i["SupportMaterialPrice"], 2));
            xml.element("Zur:PaintPriceSum", shortest(i["PaintPriceSum"], 2));
        }
        xml.element("Zur:PaymentMethod", trimmed(i["PaymentMethod"]));
        xml.element("Zur:BillerName", trimmed(i["BillerName"]));
        xml.element("Zur:BillerSurname", trimmed(i["BillerSurname"]));
        xml.element("Zur:BillerID", code_biller ? text_of(i["BillerID"]) : integer(i["BillerID"]));
    });
}

void add_documentrecords(XmlWriter& xml, const CaseSections& sections)
{
    const Collection* lines = listed(sections.object, "DocumentRecords");
    if (!lines)
        return;
    write_list(xml, "Zur:DocumentRecords", "Zur:Item", *lines,
               [&](const PropertyBag& line) { write_line(xml, sections, line); });
}

void write_business_case(XmlWriter& xml, const CaseSections& sections, DateTime now)
{
    const auto element = xml.open("Zur:BusinessCase");
    if (sections.customer)
        add_customer(xml, *sections.customer, now);
    if (sections.car)
        add_car(xml, *sections.car, now.date());
    add_relatedbusinesscases(xml, sections);
    if (kind_is(sections, order)) {
        add_rwas(xml, sections.object);
        add_packets(xml, sections.object);
    }
    add_businessdocuments(xml, sections);
    add_documentrecords(xml, sections);
}

QString case_comment(const QString& TypeOrder, const QString& key)
{
    return " TypeOrder " + TypeOrder + " Doklad " + key + ' ';
}

Request insert_business_case2(const RequestContext& context, const CaseSections& sections)
{
    return servlet_request(context, operations::InsertBusinessCase2,
                           [&](XmlWriter& xml) { write_business_case(xml, sections, context.now); },
                           {.comment = case_comment(sections.TypeOrder, sections.CZAK)});
}

} // namespace zur
