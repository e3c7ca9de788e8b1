/*
 * Plays the host's own modules: it writes property bags as XML and reads them back, builds bags
 * for workshop orders, counter sales and showroom documents from the tables under the data root,
 * works out VAT, and shows a print dialog. An order or receipt is first read into one common
 * structure, from which either the full case or just its identity is made. Showroom documents are
 * built separately, straight from their own rows. The builders report through a result number and
 * a message, which each call resets, and a planted fault can make a call fail before any table is
 * read.
 */
#include "standin/host/business_cases.h"

#include "host/system_object.h"
#include "platform/core/files.h"
#include "platform/ui/grid.h"
#include "platform/xml/document.h"
#include "platform/xml/writer.h"
#include "standin/host/customers.h"
#include "standin/host/tables.h"

namespace zur::standin {
namespace {

// The serialiser's kinds of value.
constexpr auto nothing_kind = "nothing";
constexpr auto text_kind = "text";
constexpr auto number_kind = "number";
constexpr auto date_kind = "date";
constexpr auto date_time_kind = "datetime";
constexpr auto logical_kind = "logical";
// This word is also the name of the element that holds a bag, which read_bag checks.
constexpr auto object_kind = "object";
constexpr auto collection_kind = "collection";

/// The markup of an attribute's value, in ASCII.
Escaped ascii_attribute(const QString& value)
{
    QString markup;
    // Going by whole code points keeps a character stored as a surrogate pair in one numeric
    // reference. The letter č, for example, is written as reference 269.
    for (const char32_t character : value.toUcs4()) {
        switch (character) {
        case U'&':
            markup += "&amp;";
            break;
        case U'<':
            markup += "&lt;";
            break;
        case U'>':
            markup += "&gt;";
            break;
        case U'"':
            markup += "&quot;";
            break;
        default:
            // XML 1.0 does not allow these control characters even as references, so they become
            // spaces. Tab and line ends go out as references, because a parser turns the bare
            // characters in an attribute into spaces.
            if (character < U' ' && character != U'\t' && character != U'\n' && character != U'\r')
                markup += ' ';
            else if (character < U' ' || character > U'~')
                markup += QString{"&#%1;"}.arg(static_cast<quint32>(character));
            else
                markup += QChar{static_cast<char16_t>(character)};
        }
    }
    return Escaped{markup};
}

QString kind_of(const Value& value)
{
    if (value.is_text())
        return text_kind;
    if (value.is_number())
        return number_kind;
    if (value.is_date())
        return date_kind;
    if (value.is_date_time())
        return date_time_kind;
    if (value.is_logical())
        return logical_kind;
    return nothing_kind;
}

// Declared ahead because bags and properties contain each other, and the two writers call each
// other.
void write_bag(XmlWriter& xml, const PropertyBag& bag);

void write_property(XmlWriter& xml, const QString& name, const Property& property)
{
    if (property.is_value()) {
        const Value& value = property.value();
        // Nothing and an empty text both have an empty value attribute; the kind is what tells
        // them apart on reading.
        xml.empty("property", {{"name", ascii_attribute(name)},
                               {"kind", kind_of(value)},
                               {"value", ascii_attribute(value.is_nothing() ? QString{} : value.text())}});
        return;
    }
    // The element stays open while this variable lives, so the nested bags are written inside it.
    const auto scope = xml.open(
        "property", {{"name", ascii_attribute(name)}, {"kind", property.is_object() ? object_kind : collection_kind}});
    // An object property holds one object element, a collection one for each item with no wrapper
    // around them. An empty collection leaves a property without children, which read_bag takes
    // back as an empty collection.
    if (property.is_object())
        write_bag(xml, property.object());
    else
        for (const PropertyBag& item : property.items())
            write_bag(xml, item);
}

void write_bag(XmlWriter& xml, const PropertyBag& bag)
{
    if (bag.empty()) {
        xml.empty("object");
        return;
    }
    const auto scope = xml.open("object");
    for (const auto& [name, property] : bag)
        write_property(xml, name, property);
}

// The reverse of kind_of. A branch whose text does not convert falls through to the error at the
// end, and so does an unknown kind.
Value read_value(const QString& kind, const QString& text)
{
    if (kind == text_kind)
        return text;
    if (kind == number_kind) {
        if (const auto number = Decimal::parse(text))
            return *number;
    } else if (kind == date_kind) {
        const Date date = date_from_iso(text);
        // An invalid date passes only when the text is empty, so a blank date is kept while a
        // mistyped one is refused. Moments follow the same rule below.
        if (date.isValid() || text.isEmpty())
            return date;
    } else if (kind == date_time_kind) {
        const DateTime moment = DateTime::from_iso(text);
        if (!moment.empty() || text.isEmpty())
            return moment;
    } else if (kind == logical_kind) {
        if (text == "true" || text == "false")
            return text == "true";
    } else if (kind == nothing_kind) {
        return {};
    }
    throw Error{errors::invalid_argument, QString{"Hodnota \"%1\" druhu \"%2\" není platná"}.arg(text, kind)};
}

// Calls itself for nested objects and collection items, so an error at any depth ends the whole
// reading and no partial bag is returned.
PropertyBag read_bag(const XmlElement& element)
{
    if (element.name() != object_kind)
        throw Error{errors::invalid_argument, "Očekáván prvek object, nalezen " + element.name()};
    PropertyBag bag;
    for (const XmlElement& property : element.children()) {
        if (property.name() != "property" || !property.has_attribute("name") || !property.has_attribute("kind"))
            throw Error{errors::invalid_argument, "Neplatná vlastnost objektu"};
        const QString name = property.attribute("name");
        const QString kind = property.attribute("kind");
        const std::vector<XmlElement> children = property.children();
        if (kind == object_kind) {
            // An object property without a child or with several is refused, whereas a collection
            // may have any number.
            if (children.size() != 1)
                throw Error{errors::invalid_argument, "Vlastnost " + name + " nemá právě jeden objekt"};
            bag.set(name, read_bag(children.front()));
        } else if (kind == collection_kind) {
            Collection items;
            for (const XmlElement& item : children)
                items.push_back(read_bag(item));
            bag.set(name, std::move(items));
        } else {
            bag.set(name, read_value(kind, property.attribute("value")));
        }
    }
    return bag;
}

// The brand module's builders.

Table data_table(const SystemObject& gokh, const char* path)
{
    return open_table(join_path(gokh.cfn_dataroot, path));
}

/// The customer's ZUR customer id, or 0.
qint64 zur_customer_id(const SystemObject& gokh, qint64 Z_ID)
{
    // A customer may have relations of several types; the first row of the wanted type decides.
    for (const TableRow& row : data_table(gokh, table_paths::relations).find_all("Z_ID", Z_ID))
        if (row["R_TYP"].integer() == relation_types::zur_customer_id)
            return row["R_ID"].integer();
    return 0;
}

/// Whether the customer is in the category of that code.
bool in_category(const SystemObject& gokh, qint64 Z_ID, const QString& code)
{
    // Opened once, outside the predicate, because it is searched again for each link. A link whose
    // category no longer exists counts as no match.
    const Table categories = data_table(gokh, table_paths::categories);
    return std::ranges::any_of(
        data_table(gokh, table_paths::category_links).find_all("z_id", Z_ID), [&](const TableRow& link) {
            const auto category = categories.find("zsk_id", link["zsk_id"].integer());
            return category && (*category)["zsk_kod"].trimmed().compare(code, Qt::CaseInsensitive) == 0;
        });
}

/// The establishment's row of the connection settings, when it has one.
std::optional<TableRow> establishment_settings(const SystemObject& gokh)
{
    return data_table(gokh, table_paths::connection_settings).find("f_id", gokh.f_id);
}

/// A user's first name and surname, from the host's "surname first name, more".
std::pair<QString, QString> user_names(const SystemObject& gokh, qint64 uzi_id)
{
    const auto user = data_table(gokh, table_paths::users).find("uzi_id", uzi_id);
    // "Surname First Second, more" is cut at the comma, then split at the first space into "First
    // Second" and "Surname". An unknown user gives two empty names.
    const QString name = user ? (*user)["uzi_jmeno"].trimmed().section(',', 0, 0).trimmed() : QString{};
    return {name.section(' ', 1).trimmed(), name.section(' ', 0, 0)};
}

/// The digits of a document number, as a number.
qint64 digits_of(const QString& number)
{
    QString digits;
    for (const QChar character : number)
        if (character.isDigit())
            digits += character;
    // Z-2024/00123 gives 202400123. Only the first twelve digits count, which keeps the number
    // within 64 bits, and a text without digits gives 0.
    return digits.left(12).toLongLong();
}

/// A workshop order or a counter sale, as the builder reads it.
struct Deal {
    // Decides whether the case gets the order list fields, and which origin section its invoice
    // names.
    bool workshop = true;
    QString CZAK;
    // The record number of the row in its table, sent as LocalOrderIdRow.
    int recno = 0;
    qint64 z_id = 0;
    qint64 v_id = 0;
    // Stays 0 for a counter sale, as does v_id, because find_deal does not set them there.
    qint64 km = 0;
    QString description;
    DateTime opened;
    DateTime closed;
    qint64 uzi_id = 0;
    QString payment;
    std::vector<TableRow> lines;
};

std::optional<Deal> find_deal(const SystemObject& gokh, const QString& CZAK)
{
    const QString number = CZAK.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    // Workshop orders are searched first, so a number that is in both tables yields the order and
    // hides the receipt.
    if (const auto order = data_table(gokh, table_paths::workshop_orders).find("CZAK", number))
        return Deal{.workshop = true,
                    .CZAK = number,
                    .recno = order->number(),
                    .z_id = (*order)["Z_ID"].integer(),
                    .v_id = (*order)["V_ID"].integer(),
                    .km = (*order)["Km"].integer(),
                    .description = (*order)["Popis"].trimmed(),
                    .opened = (*order)["Otevreno"].date_time(),
                    .closed = (*order)["Uzavreno"].date_time(),
                    .uzi_id = (*order)["Uzi_ID"].integer(),
                    .payment = "H",
                    .lines = data_table(gokh, table_paths::workshop_order_lines).find_all("CZAK", number)};
    // A receipt has one time of issue, which serves as both opening and closing, and its own
    // payment code instead of the fixed H of an order.
    if (const auto receipt = data_table(gokh, table_paths::counter_sales).find("CZAK", number))
        return Deal{.workshop = false,
                    .CZAK = number,
                    .recno = receipt->number(),
                    .z_id = (*receipt)["Z_ID"].integer(),
                    .description = "Prodej dílů " + number,
                    .opened = (*receipt)["Vystaveno"].date_time(),
                    .closed = (*receipt)["Vystaveno"].date_time(),
                    .uzi_id = (*receipt)["Uzi_ID"].integer(),
                    .payment = (*receipt)["Platba"].trimmed(),
                    .lines = data_table(gokh, table_paths::counter_sale_lines).find_all("CZAK", number)};
    return std::nullopt;
}

/// The deal's host car: its VIN, ZUR car id, and the ZUR id of a leasing company that pays.
struct DealCar {
    QString vin;
    qint64 carid = 0;
    qint64 payer = 0;
};

DealCar deal_car(const SystemObject& gokh, qint64 v_id)
{
    // A car id of 0, as counter sales have, skips the search and leads to the empty result: no
    // VIN, and 0 for both ids.
    const auto car = v_id > 0 ? data_table(gokh, table_paths::cars).find("V_ID", v_id) : std::nullopt;
    if (!car)
        return {};
    // The payer also stays 0 when the leasing company has no ZUR id, and deal_case then reports a
    // LeasingStatus of 0.
    const bool leased = (*car)["V_L_Typ"].integer() == 1 && (*car)["V_L_ID"].integer() > 0;
    return {.vin = (*car)["V_VIN"].trimmed(),
            .carid = (*car)["V_KEY"].integer(),
            .payer = leased ? zur_customer_id(gokh, (*car)["V_L_ID"].integer()) : 0};
}

/// What identifies the deal: the header that both versions and the deletion share.
PropertyBag deal_identity(const SystemObject& gokh, const Deal& deal)
{
    PropertyBag bag;
    bag.set("z_id", deal.z_id);
    bag.set("v_id", deal.v_id);
    bag.set("VIN", deal_car(gokh, deal.v_id).vin);
    bag.set("LocalOrderId", digits_of(deal.CZAK));
    bag.set("LocalOrderIdRow", deal.recno);
    // Without a settings row the property OrgId is missing from the bag, rather than present and
    // empty.
    if (const auto settings = establishment_settings(gokh))
        bag.set("OrgId", (*settings)["p_korvel"].trimmed());
    return bag;
}

// Makes the record of one line. Its fields fall into a common part, a bill, and a detail that
// depends on the type: Labour for L, Part for S, and none for other types.
PropertyBag document_record(const SystemObject& gokh, const TableRow& line, const QString& invoice)
{
    const QString type = line["typ"].trimmed();
    const Decimal count = line["mnozstvi"].number();
    const QString unit = line["jednotka"].trimmed();
    PropertyBag record;
    record.set("ID", QString::number(line.number()));
    record.set("Number", line["kod"].trimmed());
    record.set("Text", line["text"].trimmed());
    record.set("CostCenterType", type == "L" ? "P" : "D");
    record.set("Type", type);
    record.set("ExpeditionUnitsCount", count);
    record.set("ExpeditionUnitType", unit);
    record.set("PacketRef", "");
    record.set("RWARef", "");
    record.set("DiscountPercent", line["sleva_pr"].number());
    record.set("DiscountNominal", line["sleva"].number());
    PropertyBag bill;
    bill.set("UnitPrice", line["cena_j"].number());
    bill.set("Price", line["cena"].number());
    bill.set("VATCategory", line["sazba_dph"].number());
    // The same id that deal_case gives the invoice; it ties the line to its invoice.
    bill.set("BusinessDocumentRef", invoice);
    record.set("DocumentBillRef", Collection{bill});
    if (type == "L") {
        // When the employee is not found, the worker's id still goes out, with empty names.
        const auto worker = data_table(gokh, table_paths::employees).find("zam_id", line["zam_id"].integer());
        PropertyBag person;
        person.set("WorkerID", line["zam_id"].integer());
        person.set("Category", "M");
        // A unit is a tenth of an hour.
        person.set("SpentTimeUnits", (count * 10).rounded().to_integer());
        person.set("Productive", 1);
        person.set("Name", worker ? (*worker)["jmeno"].trimmed() : QString{});
        person.set("Surname", worker ? (*worker)["prijmeni"].trimmed() : QString{});
        PropertyBag labour;
        labour.set("workerslist", Collection{person});
        labour.set("ProductBrand", "C");
        labour.set("PaintUnitsCount", 0);
        // Keeps two decimals where SpentTimeUnits is whole: 1.23 hours give 12.3 here and 12
        // there.
        labour.set("RealSpentTimeUnits", (count * 10).rounded(2));
        labour.set("DZM", 0);
        record.set("Labour", labour);
    } else if (type == "S") {
        // Only the counts, the unit and the prices come from the line; the other fields of a part
        // are fixed values.
        PropertyBag part;
        part.set("SalesPath", "S");
        part.set("PartsCategory", "O");
        part.set("PartsCategoryDescr", "Originální díly");
        part.set("RabateGroup", "A");
        part.set("MarketCode", "1");
        part.set("SupplierName", "Ferok");
        part.set("StoreUnitsCount", count);
        part.set("StoreExpeditionUnitsRatio", 1);
        part.set("ExtraConsumption", 0);
        part.set("StoreUnitType", unit);
        part.set("TotalRecomendedPrice", line["cena"].number());
        // Seven tenths of the line's price, rounded to two places: 999.99 gives 699.99.
        part.set("AveragePurchasePrice", (line["cena"].number() * Decimal::scaled(7, 1)).rounded(2));
        part.set("ServiceAdvisorName", "");
        part.set("ServiceAdvisorSurname", "");
        part.set("ServiceAdvisorId", 0);
        record.set("Part", part);
    }
    return record;
}

PropertyBag deal_case(const SystemObject& gokh, const Deal& deal)
{
    // Starting from the shared identity ensures that the full case and _get_order_id describe a
    // deal by the same values.
    PropertyBag bag = deal_identity(gokh, deal);
    const DealCar car = deal_car(gokh, deal.v_id);
    const CustomerCard customer = read_card(gokh.cfn_dataroot, deal.z_id);
    const auto settings = establishment_settings(gokh);
    // Finds the first contact of a type on the customer's card, or an empty text when there is
    // none.
    const auto contact = [&](int type) {
        const auto found = std::ranges::find(customer.atelspoj, type, &Telspoj::zs_typ);
        return found == customer.atelspoj.end() ? QString{} : found->zs_spoj;
    };

    Decimal base;
    Decimal labour_units;
    for (const TableRow& line : deal.lines) {
        base += line["cena"].number();
        // Tenths of an hour are added up unrounded, and the total is rounded once further down.
        // Two lines of 0.14 hours make 2.8 and so 3 units, although each line's own SpentTimeUnits
        // is 1.
        if (line["typ"].trimmed() == "L")
            labour_units += line["mnozstvi"].number() * 10;
    }
    // With these settings the tax is added on top of the base and rounded to two places: a base of
    // 1000 gives 210 of tax and an invoice price of 1210.
    DocumentVat vat{{.dph_tcal = 0, .dph_zaok = 0, .dph_desm = 2, .SDPH_H = 21, .SDPH_S = 12}};
    const Decimal tax = vat.DPHApprox(base, 21);

    bag.set("z_pf", customer.Z_PF);
    bag.set("carid", car.carid);
    bag.set("CurrentKm", deal.km);
    bag.set("CustId", zur_customer_id(gokh, deal.z_id));
    bag.set("PayerId", car.payer);
    bag.set("LeasingStatus", car.payer ? 1 : 0);
    bag.set("OrderDescr", deal.description);
    bag.set("Price", base);
    bag.set("VAT", tax);
    bag.set("VATLowered", Decimal{});
    bag.set("DateInitiation", deal.opened.date());
    bag.set("DateExpiry", deal.closed.date());
    bag.set("DriverFirstName", customer.zk_jmeno1);
    bag.set("DriverLastName", customer.zk_prijmeni);
    // The mobile number is preferred, and the phone number is used when there is none.
    bag.set("DriverPhone",
            contact(contact_types::mobile).isEmpty() ? contact(contact_types::phone) : contact(contact_types::mobile));
    bag.set("DriverEmail", contact(contact_types::email));
    bag.set("ServiceAdvisor", "");
    bag.set("CreationDate", deal.opened);
    bag.set("Lirn", in_category(gokh, deal.z_id, "LIRN_II") ? 1 : 0);
    bag.set("Fleet", in_category(gokh, deal.z_id, "FLEET") ? 1 : 0);
    bag.set("NPC", settings ? (*settings)["npc"].integer() : 0);
    bag.set("ServiceOrderName", deal.description);
    // A counter sale lacks these properties altogether, so a reader of the bag must not expect
    // them to be there.
    if (deal.workshop) {
        bag.set("DZMExpiryDate", Date{});
        bag.set("OrderListCreationDate", deal.opened);
        bag.set("OrderListPrintDate", deal.opened);
        bag.set("OrderListExpectedFinishDate", deal.closed);
        bag.set("OrderListPrice", base.rounded(2));
        bag.set("OrderListMileage", deal.km);
        bag.set("RealSpentTimeUnitsTotal", labour_units.rounded().to_integer());
    }

    // Made up from the deal's number, not read from a table. It must reach both the invoice and
    // document_record unchanged, or the lines would refer to an invoice that is not in the bag.
    const QString invoice_id = "F" + deal.CZAK;
    const auto [biller_name, biller_surname] = user_names(gokh, deal.uzi_id);
    PropertyBag invoice;
    invoice.set("ID", invoice_id);
    invoice.set("Prefix", "");
    invoice.set("InvoiceNr", digits_of(deal.CZAK));
    invoice.set("OriginSection", deal.workshop ? "W" : "P");
    invoice.set("InvoiceDate", deal.closed);
    invoice.set("Currency", gokh.ccurrency_kod);
    invoice.set("Price", base + tax);
    invoice.set("PriceRounding", Decimal{});
    invoice.set("SupportMaterialPrice", Decimal{});
    invoice.set("PaintPriceSum", Decimal{});
    invoice.set("PaymentMethod", deal.payment);
    invoice.set("BillerName", biller_name);
    invoice.set("BillerSurname", biller_surname);
    invoice.set("BillerID", deal.uzi_id);
    bag.set("Invoice", Collection{invoice});

    Collection records;
    for (const TableRow& line : deal.lines)
        records.push_back(document_record(gokh, line, invoice_id));
    bag.set("DocumentRecords", std::move(records));
    return bag;
}

/// What both methods of the order builder do: the bag that `make` builds of the order or receipt `CZAK`, or nothing
/// with the builder's result and message set. The fault `fault` fails the call with `refusal`.
template <typename Make>
std::optional<PropertyBag> built_deal(Builder& builder, const SystemObject& gokh, const Faults& faults,
                                      const QString& CZAK, const char* fault, const QString& refusal, Make make)
{
    // Reset first, so that the message of an earlier failure does not outlive a later success.
    builder.iResult = 0;
    builder.cErrorMessage.clear();
    // Asked before the search, so a planted fault gives -2 even for a number that does not exist;
    // otherwise an unknown number gives -1.
    if (faults.strike(fault)) {
        builder.iResult = -2;
        builder.cErrorMessage = refusal;
        return std::nullopt;
    }
    const auto deal = find_deal(gokh, CZAK);
    if (!deal) {
        builder.iResult = -1;
        builder.cErrorMessage = QString{"Zakázka %1 nenalezena"}.arg(CZAK.trimmed());
        return std::nullopt;
    }
    builder.iResult = 1;
    return make(gokh, *deal);
}

} // namespace

// Returns 1 with the text in cXML, or 0 with the reason in cErrorMessage. The text is assigned
// last, so a failure halfway leaves cXML empty.
int XmlObjectManager::_object2xml(const PropertyBag& object)
{
    cXML.clear();
    cErrorMessage.clear();
    const auto error = guarded([&] {
        if (faults_.strike("_object2xml"))
            throw Error{errors::invalid_argument, "Objekt nelze převést do XML"};
        XmlWriter xml{R"(<?xml version="1.0" encoding="UTF-8"?>)"};
        write_bag(xml, object);
        cXML = xml.text();
    });
    if (error) {
        cErrorMessage = error->message;
        return 0;
    }
    return 1;
}

// The counterpart of _object2xml, with the same results. oObject is filled only after the whole
// tree has been read, and a failed call leaves it empty, not holding the object of an earlier
// call.
int XmlObjectManager::_xml2object(const QString& text)
{
    oObject.reset();
    cErrorMessage.clear();
    const auto error = guarded([&] {
        if (faults_.strike("_xml2object"))
            throw Error{errors::invalid_argument, "XML nelze převést na objekt"};
        QString why;
        // The parser's own reason is passed on in the message, which separates malformed XML from
        // well-formed XML that read_bag refuses.
        const auto document = XmlDocument::parse(text, &why);
        if (!document)
            throw Error{errors::invalid_argument, "Neplatné XML objektu: " + why};
        oObject = read_bag(document->root());
    });
    if (error) {
        cErrorMessage = error->message;
        return 0;
    }
    return 1;
}

Decimal DocumentVat::DPHApprox(Decimal base, Decimal rate)
{
    // With dph_tcal at 1 the base already contains the tax: 121 at 21 percent gives 121 * 21 / 121
    // = 21. Otherwise the tax comes on top: 100 gives 21.
    const Decimal vat = settings_.dph_tcal == 1 ? base * rate / (Decimal{100} + rate) : base * rate / 100;
    const int places = std::clamp(settings_.dph_desm, 0, 2);
    // 1 rounds up and 2 rounds down; any other value takes the ordinary rounding.
    if (settings_.dph_zaok != 1 && settings_.dph_zaok != 2)
        return vat.rounded(places);
    // Up and down go away from zero and towards it, as amounts of money do.
    const Decimal shifted = vat * Decimal::scaled(places == 0 ? 1 : places == 1 ? 10 : 100, 0);
    const qint64 cut = shifted.to_integer();
    // An amount that already fits the places must not be pushed up by another unit.
    const bool exact = Decimal{cut} == shifted;
    // A base of 10.03 at 21 percent is 2.1063, at two places 210.63 and cut to 210. Down gives
    // 2.10 and up 2.11; for a negative base, up gives -2.11.
    return Decimal::scaled(settings_.dph_zaok == 2 || exact ? cut : cut + (vat < 0 ? -1 : 1), places);
}

std::optional<PropertyBag> BrandModuleOrders::_get_order_object(const QString& CZAK)
{
    return built_deal(*this, gokh_, faults_, CZAK, "_get_order_object", "Objekt zakázky nelze sestavit", deal_case);
}

// Uses the same search as _get_order_object but stops at the identity, so neither the customer's
// card nor the VAT is touched.
std::optional<PropertyBag> BrandModuleOrders::_get_order_id(const QString& CZAK)
{
    return built_deal(*this, gokh_, faults_, CZAK, "_get_order_id", "Identifikace zakázky selhala", deal_identity);
}

int ShowroomDocuments::_get_invoice_data(qint64 ID_DOkl, std::optional<PropertyBag>& result)
{
    return build(ID_DOkl, "FA", result);
}

int ShowroomDocuments::_get_creditnote_data(qint64 ID_DOkl, std::optional<PropertyBag>& result)
{
    return build(ID_DOkl, "FD", result);
}

// Returns 1 with the bag in result. On failure result is empty, and the code tells why: -1 no such
// document, -2 a planted fault, -3 no sold car, -4 a document of the other kind.
int ShowroomDocuments::build(qint64 ID_DOkl, const QString& operation, std::optional<PropertyBag>& result)
{
    result.reset();
    cErrorMessage.clear();
    const auto fail = [&](int code, const QString& message) {
        cErrorMessage = message;
        // Sets the member and the return value together, so the two agree on each failure.
        return iResult = code;
    };
    if (faults_.strike(operation == "FA" ? "_get_invoice_data" : "_get_creditnote_data"))
        return fail(-2, "Doklad nelze načíst");
    const auto document = data_table(gokh_, table_paths::showroom_documents).find("evdo_id", ID_DOkl);
    if (!document)
        return fail(-1, QString{"Doklad %1 nenalezen"}.arg(ID_DOkl));
    // The code may stand anywhere in OPERACE and in either letter case.
    if (!(*document)["OPERACE"].text().contains(operation, Qt::CaseInsensitive))
        return fail(-4, QString{"Doklad %1 není %2"}.arg(ID_DOkl).arg(operation == "FA" ? "faktura" : "dobropis"));
    const auto sold = data_table(gokh_, table_paths::sold_cars).find("CARA_ID", (*document)["Cara_id"].integer());
    if (!sold)
        return fail(-3, QString{"Vůz dokladu %1 nenalezen"}.arg(ID_DOkl));
    const qint64 z_id = (*document)["Z_ID"].integer();
    const qint64 v_id = (*sold)["V_ID"].integer();
    CustomerCard customer = read_card(gokh_.cfn_dataroot, z_id);
    // The document's own contact must be set on the card before the driver's name, phone and
    // e-mail are taken from it below.
    if ((*document)["ZK_ID"].integer() > 0)
        customer.set_zk_id((*document)["ZK_ID"].integer());
    const auto contact = [&](int type) {
        const auto found = std::ranges::find(customer.atelspoj, type, &Telspoj::zs_typ);
        return found == customer.atelspoj.end() ? QString{} : found->zs_spoj;
    };
    // This car may be missing without failing the call, since only the mileage depends on it and
    // then goes out as 0.
    const auto car = data_table(gokh_, table_paths::cars).find("V_ID", v_id);
    const qint64 leasing = (*document)["LS_ID"].integer();
    // The way of calculating, the rounding and the rates come from the document here, where
    // deal_case uses fixed ones.
    DocumentVat vat{{.dph_tcal = static_cast<int>((*document)["dph_tcal"].integer()),
                     .dph_zaok = static_cast<int>((*document)["dph_zaok"].integer()),
                     .dph_desm = static_cast<int>((*document)["dph_desm"].integer()),
                     .SDPH_H = (*document)["SDPH_H"].number(),
                     .SDPH_S = (*document)["SDPH_S"].number()}};
    const auto settings = establishment_settings(gokh_);

    PropertyBag bag;
    bag.set("z_id", z_id);
    bag.set("z_pf", customer.Z_PF);
    bag.set("v_id", v_id);
    bag.set("VIN", (*sold)["CISKAR"].trimmed());
    bag.set("carid", (*sold)["ZUR_CAR_ID"].integer());
    bag.set("CurrentKm", car ? (*car)["v_km_prod"].integer() : 0);
    bag.set("CustId", zur_customer_id(gokh_, z_id));
    bag.set("PayerId", leasing > 0 ? zur_customer_id(gokh_, leasing) : 0);
    // Follows the leasing company on the document, so it is 1 even when that company has no ZUR id
    // and PayerId is 0.
    bag.set("LeasingStatus", leasing > 0 ? 1 : 0);
    bag.set("OrderDescr", (*sold)["M_NAZEV"].trimmed());
    bag.set("Price", (*document)["Hodnota"].number());
    // Each rate has a base of its own, and each tax is rounded separately.
    bag.set("VAT", vat.DPHApprox((*document)["ZDPH_H"].number(), (*document)["SDPH_H"].number()));
    bag.set("VATLowered", vat.DPHApprox((*document)["ZDPH_S"].number(), (*document)["SDPH_S"].number()));
    bag.set("DateInitiation", (*document)["Datum_vy"].date());
    bag.set("DateExpiry", (*document)["Datum_zp"].date());
    // A Car_ID of 1234 gives 800001234. The document's own id goes into LocalOrderIdRow.
    bag.set("LocalOrderId", 800'000'000 + (*document)["Car_ID"].integer());
    bag.set("LocalOrderIdRow", ID_DOkl);
    bag.set("DriverFirstName", customer.zk_jmeno1);
    bag.set("DriverLastName", customer.zk_prijmeni);
    bag.set("DriverPhone",
            contact(contact_types::mobile).isEmpty() ? contact(contact_types::phone) : contact(contact_types::mobile));
    bag.set("DriverEmail", contact(contact_types::email));
    bag.set("ServiceAdvisor", "");
    // Here OrgId is present but empty when there is no settings row, while deal_identity leaves it
    // out.
    bag.set("OrgId", settings ? (*settings)["p_korvel"].trimmed() : QString{});
    bag.set("CreationDate", (*document)["Datum_vy"].date());
    result = std::move(bag);
    return iResult = 1;
}

PrintDialogWindow::PrintDialogWindow(Desktop& desktop, Table rows, QString report, const QString& title)
    : Window{desktop, "frm_PrnDialog", title}, rows_{std::move(rows)}, report_{std::move(report)}
{
    std::vector<GridColumn> columns;
    // One column for each field of whatever table is passed in; the heading is trimmed, but the
    // column is bound by the name as the layout has it.
    for (const Field& field : rows_.layout().fields())
        columns.push_back(column(field.name, trimmed(field.name)));
    // Puts the table on its first record before the grid is made, wherever the caller had left it.
    rows_.go_top();
    // The print button only counts its presses in prints_; it neither prints nor closes the
    // window.
    set_body(Column{
        Row{label("Sestava:"), label("lblSestava", report_).bold(), Stretch{}},
        grid("grdRadky", rows_, columns).read_only().visible_rows(10),
        Row{Stretch{}, button("cmdTisk", "Tisk", [this] { ++prints_; }).as_default(), exit_button()},
    });
}

} // namespace zur::standin
