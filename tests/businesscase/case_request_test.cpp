/*
 * Writes the sections of a case request one at a time, parses the text back into nodes and
 * compares elements, attributes and their order. The kind of case, a text such as "3" or "11",
 * decides which elements appear and how some values are formed. Header and document tests keep a
 * work row and an object in Sections and change them between calls, so what an earlier step set
 * still counts in later checks. Customer and car go straight to their writers with a fixed date,
 * which keeps age and expiry limits independent of the day the tests run.
 */
#include "businesscase/business_case.h"
#include "businesscase/case_request.h"
#include "standin/service/node.h"
#include "tests/support/printing.h"

#include <gmock/gmock.h>

namespace zur {
namespace {

using standin::Node;
using testing::ElementsAre;

// The expected Version of an unlinked customer, the birth date and the inspection date all derive
// from this moment; change it and the literal "2024-07-02T10:20:30" below must follow.
const DateTime now{2024, 7, 2, 10, 20, 30};

/// What `write` wrote, as one element.
Node written(const std::function<void(XmlWriter&)>& write)
{
    XmlWriter xml;
    {
        // The root declares the prefix that the written elements carry, since a section by itself
        // does not.
        const auto root = xml.open("r", {{"xmlns:Zur", "urn:zur"}});
        write(xml);
    }
    // The text is read only after the inner block has ended, because root closes its element when
    // it goes out of scope; read earlier, the text would lack its end tag.
    const std::optional<Node> node = Node::parse(xml.text());
    // An exception is used because the ASSERT macros need a function returning void. It carries
    // the whole text, so a failure shows what was written.
    if (!node)
        throw std::runtime_error{"not well-formed: " + xml.text().toStdString()};
    return *node;
}

// Local names of the direct children in document order: "Zur:OrgId" gives "OrgId". A name without
// a colon would give an empty string.
QStringList names(const Node& node)
{
    QStringList all;
    for (const Node& child : node.children)
        all << child.name.section(':', 1);
    return all;
}

// The search goes below the direct children: Role is found from the root although it sits inside
// an invoice. With several matches the first one counts, so pick the child node before asking
// about a later invoice or line.
QString text_of(const Node& node, const QString& element)
{
    return node.first(element).text;
}

PropertyBag bag(std::initializer_list<std::pair<const char*, Property>> members)
{
    PropertyBag made;
    for (const auto& [name, value] : members)
        made.set(name, value);
    return made;
}

/// A case of the kind with the work row and object given.
struct Sections {
    // PayerId 0 stands for no payer, in which case an invoice names CustId 710001. There are no
    // driver names here; tests add them when they need them.
    Record row{{"OrgId", "20417"}, {"LocOrdId", Decimal{1}}, {"z_id", 1}, {"CustId", 710001}, {"PayerId", 0}};
    PropertyBag object;

    // The default 99 differs from the row's z_id of 1, so the customer is an ordinary one. Passing
    // 1 makes the two equal and turns the case into one of the anonymous customer.
    Node header(const QString& kind, qint64 anonymous = 99) const
    {
        return written([&](XmlWriter& xml) {
                   add_relatedbusinesscases(xml, {.TypeOrder = kind,
                                                  .CZAK = " Z1 ",
                                                  .BID = "260",
                                                  .row = row,
                                                  .object = object,
                                                  .iez_primyprodej = anonymous});
               })
            .first("Zur:BusinessCaseHeader");
    }
    // Invoices and lines are written under one root, in this order, so a test can look up both
    // from the node returned.
    Node documents(const QString& kind) const
    {
        return written([&](XmlWriter& xml) {
            const CaseSections sections{.TypeOrder = kind, .CZAK = "Z1", .BID = "260", .row = row, .object = object};
            add_businessdocuments(xml, sections);
            add_documentrecords(xml, sections);
        });
    }
};

TEST(CaseHeader, EachKindHasItsOwnElementsAfterTheCommonOnes)
{
    Sections order;
    order.row.set("DFirstName", "Jitka");
    // Zeros are not all treated alike: OrderListMileage and ServiceAdvisorId are left out when 0,
    // while RealSpentTimeUnitsTotal is written as "0".
    order.object = bag({{"CreationDate", DateTime{2024, 6, 27, 8, 10, 0}},
                        {"NPC", 3},
                        {"ServiceOrderName", " Prohlídka "},
                        {"OrderListPrice", Decimal::scaled(84620, 1)},
                        {"OrderListMileage", 0},
                        {"RealSpentTimeUnitsTotal", 0},
                        {"ServiceAdvisorId", 0},
                        {"RelatedBusinessCases", Collection{bag({{"CZAK", "P1"}})}}});
    const Node header = order.header("3");
    EXPECT_THAT(names(header),
                ElementsAre("OrgId", "LocaleOrderId", "LocaleOrderIdRow", "CaseType", "CreationDate", "Lirn", "Fleet",
                            "NPC", "ServiceOrderName", "OrderListCreationDate", "OrderListPrice",
                            "RealSpentTimeUnitsTotal", "CheckInDate", "DZMExpiryDate", "LeasingStatus", "DriverName",
                            "DriverSurname", "DriverEmail", "DriverPhone"))
        << "no mileage of 0, no advisor id of 0, no related cases for an order";
    EXPECT_EQ(text_of(header, "Zur:LocaleOrderIdRow"), "Z1") << "the order key, trimmed";
    EXPECT_EQ(text_of(header, "Zur:ServiceOrderName"), " Prohlídka ") << "text as it stands";
    // 8462.0 has one decimal place in the object and is written with two.
    EXPECT_EQ(text_of(header, "Zur:OrderListPrice"), "8462.00");
    EXPECT_EQ(text_of(header, "Zur:RealSpentTimeUnitsTotal"), "0");
    // The object has no OrderListCreationDate. The element is still written, with zeros, and
    // CreationDate does not stand in for it.
    EXPECT_EQ(text_of(header, "Zur:OrderListCreationDate"), "0000-00-00T00:00:00");

    // A check-in without its date is followed by an empty date.
    order.object.set("CheckIn", bag({{"Created", DateTime{2024, 6, 27, 8, 0, 0}}, {"Type", "A"}}));
    // The mileage 24310.9 is cut and not rounded, hence 24310 below.
    order.object.set("OrderListMileage", Decimal::scaled(243109, 1));
    const Node checked_in = order.header("3");
    EXPECT_EQ(text_of(checked_in, "Zur:OrderListMileage"), "24310");
    EXPECT_EQ(text_of(checked_in.first("Zur:CheckIn"), "Zur:Created"), "2024-06-27T08:00:00");
    EXPECT_TRUE(text_of(checked_in, "Zur:CheckInDate").isEmpty());

    // A new car's drivers go only with a first name; its brand id is the panel's.
    Sections sale;
    sale.row.set("DLastName", "Dvořák");
    sale.object =
        bag({{"NewCar", bag({{"ComissionId", "K123"}, {"ComissionBid", "401"}})},
             {"RelatedBusinessCases", Collection{bag({{"CZAK", "A"}}), bag({{"CZAK", "B"}}), bag({{"CZAK", "A"}})}}});
    const Node new_car = sale.header("0");
    EXPECT_TRUE(text_of(new_car, "Zur:DriverSurname").isEmpty());
    EXPECT_EQ(text_of(new_car.first("Zur:NewCar"), "Zur:ComissionBid"), "260");
    const Node related = new_car.first("Zur:RelatedBusinessCases");
    // Repeated keys are not merged: A, B, A gives a count of 3 and the numbers 0, 1 and 2.
    EXPECT_EQ(related["Count"], "3");
    ASSERT_EQ(related.children.size(), 3U);
    EXPECT_EQ(related.children[2]["Number"], "2");
    // The element holds a checksum of the related key and not the key itself.
    EXPECT_EQ(related.children[0].text, QString::number(key_checksum("A")));
    EXPECT_EQ(related.children[2].text, related.children[0].text) << "the same key, the same checksum";
    EXPECT_NE(related.children[1].text, related.children[0].text);

    // The counter sale of the anonymous customer, and a rental.
    Sections counter;
    counter.object = bag({{"ServiceOrderName", "Prodej dílů"}});
    // The row's z_id is 1, the same as the anonymous customer's, so "Z" replaces the name in the
    // object. With 99 in the next check the name stays.
    EXPECT_EQ(text_of(counter.header("12", 1), "Zur:ServiceOrderName"), "Z");
    EXPECT_EQ(text_of(counter.header("12", 99), "Zur:ServiceOrderName"), "Prodej dílů");
    // A rental gets "B" even though the object still has a name of its own.
    EXPECT_EQ(text_of(counter.header("13"), "Zur:ServiceOrderName"), "B");

    Sections used;
    // 12345.6 is cut to 12345; rounding would give 12346.
    used.object = bag({{"CurrentKm", Decimal::scaled(123456, 1)}, {"UsedCar", bag({{"SaleType", "P"}})}});
    EXPECT_EQ(text_of(used.header("11").first("Zur:UsedCar"), "Zur:CurrentKm"), "12345");
}

TEST(CaseDocuments, InvoicesAndLinesKeepTheirAmountsExactAndTheirKindsElements)
{
    Sections order;
    // InvoiceNr and BillerID are 12.7 here and lose their fraction, giving "12". The price 1500.00
    // loses its zeros, unlike a line's own prices.
    const PropertyBag invoice = bag({{"ID", "FZ1"},
                                     {"InvoiceNr", Decimal::scaled(127, 1)},
                                     {"Price", Decimal::scaled(150000, 2)},
                                     {"BillerID", Decimal::scaled(127, 1)}});
    // Each amount meets another rule: the price -0.001 rounds to zero and must not keep its sign,
    // the unit count 2.125 keeps three places, and the recommended price -250 goes out as "250".
    // The unit "1 KUS" becomes "ks".
    const PropertyBag part_line = bag({{"Type", "S"},
                                       {"UnitPrice", Decimal{1500}},
                                       {"Price", Decimal::scaled(-1, 3)},
                                       {"VATCategory", 21},
                                       {"ExpeditionUnitsCount", Decimal::scaled(2125, 3)},
                                       {"ExpeditionUnitType", "1 KUS"},
                                       {"Part", bag({{"TotalRecomendedPrice", Decimal{-250}}})}});
    // This line has no prices of its own; they come from the bag in DocumentBillRef, where 1499.50
    // is written as "1499.5".
    const PropertyBag billed_line = bag(
        {{"Type", "L"},
         {"Labour", bag({})},
         {"DocumentBillRef", Collection{bag({{"UnitPrice", Decimal{1500}}, {"Price", Decimal::scaled(149950, 2)}})}}});
    order.object = bag({{"Invoice", invoice}, {"DocumentRecords", Collection{part_line, billed_line}}});
    // A payer other than 0 takes the place of the row's CustId on the invoice.
    order.row.set("PayerId", 42);

    const Node all = order.documents("3");
    const Node first = all.first("Zur:Invoice");
    EXPECT_EQ(all.first("Zur:BusinessDocuments")["Count"], "1");
    EXPECT_EQ(first["Number"], "0");
    EXPECT_EQ(text_of(first, "Zur:InvoiceNr"), "12");
    EXPECT_EQ(text_of(first, "Zur:Price"), "1500");
    EXPECT_EQ(text_of(first, "Zur:BillerID"), "12");
    // The object has no PayerRole yet, and "R" is what goes out without one.
    EXPECT_EQ(text_of(first, "Zur:Role"), "R");
    EXPECT_EQ(text_of(first, "Zur:CustId"), "42") << "the payer";
    EXPECT_TRUE(first.first("Zur:SupportMaterialPrice"));

    const Node items = all.first("Zur:DocumentRecords");
    // The sizes are asserted, not just expected, because the children are indexed right after.
    ASSERT_EQ(items.children.size(), 2U);
    const Node& part = items.children[0];
    EXPECT_EQ(text_of(part, "Zur:UnitPrice"), "1500.00") << "a line's own prices have two places";
    EXPECT_EQ(text_of(part, "Zur:Price"), "0.00") << "never -0";
    EXPECT_EQ(text_of(part, "Zur:VATCategory"), "21.00");
    EXPECT_EQ(text_of(part, "Zur:ExpeditionUnitsCount"), "2.125");
    EXPECT_EQ(text_of(part, "Zur:ExpeditionUnitType"), "ks");
    EXPECT_EQ(text_of(part, "Zur:TotalRecomendedPrice"), "250");
    const Node& labour = items.children[1];
    EXPECT_EQ(text_of(labour, "Zur:UnitPrice"), "1500") << "the prices of a collection drop their zeros";
    EXPECT_EQ(text_of(labour, "Zur:Price"), "1499.5");
    EXPECT_TRUE(labour.first("Zur:Labour"));
    EXPECT_TRUE(labour.first("Zur:Labour").children.empty()) << "no workers, nothing else";

    // A used car: the biller's code as it stands, no workshop amounts, lines that end with their unit.
    order.object.set("Invoice", Collection{bag({{"BillerID", "ABC"}}), bag({{"BillerID", "XY"}})});
    const Node used = order.documents("11");
    EXPECT_EQ(used.first("Zur:BusinessDocuments")["Count"], "2");
    EXPECT_EQ(text_of(used.first("Zur:BusinessDocuments").children[1], "Zur:BillerID"), "XY");
    EXPECT_FALSE(used.first("Zur:SupportMaterialPrice"));
    EXPECT_EQ(names(used.first("Zur:DocumentRecords").children[0]).last(), "ExpeditionUnitType");

    // A rental line is a rented car whatever its type; a new car's third party is named by its role.
    order.object.set("DocumentRecords", Collection{bag({{"Type", "L"}, {"RentCar", bag({{"RentId", "R7"}})}})});
    EXPECT_EQ(text_of(order.documents("13").first("Zur:RentCar"), "Zur:RentId"), "R7");
    // The payer is still 42 here, so the role "L" is taken. Once PayerId is 0 the role falls back
    // to "R" and the customer to 710001, although PayerRole has not changed.
    order.object.set("PayerRole", "L");
    EXPECT_EQ(text_of(order.documents("0"), "Zur:Role"), "L");
    order.row.set("PayerId", 0);
    EXPECT_EQ(text_of(order.documents("0"), "Zur:Role"), "R");
    EXPECT_EQ(text_of(order.documents("0"), "Zur:CustId"), "710001");
}

// A card whose values run into the limits and replacements of the customer section: a first name
// of 35 characters, characters that get replaced in the surname and street, and a postcode that is
// too long. The institution further down is a copy of it, so changes here reach that case too.
CustomerCard person_card()
{
    CustomerCard card;
    card.Z_ID = 1;
    card.Z_PF = customer_kinds::person;
    card.zk_jmeno1 = QString{35, u'J'};
    card.zk_prijmeni = "Dvořák & Syn";
    card.zk_pohlavi = 1;
    // Counted back from the fixed date, so the person stays nine years old in the test and the
    // birth date is left out.
    card.ZK_DatNar = now.date().addYears(-9);
    card.za_ulice1 = "Polní #12\\a";
    card.ZA_Misto = "Brno";
    // The blanks go first and the rest is cut to six characters: "664 540 1" becomes "6645401" and
    // then "664540".
    card.ZA_PSC = "664 540 1";
    card.ZA_Stat = "CZE";
    // Contacts of one type are taken in order, so the second mobile number lands in PhoneMobil2
    // without its blanks. The first e-mail entry has no @ and is passed over for the next one.
    card.atelspoj = {{1, contact_types::mobile, 1, "604 111 111"},
                     {2, contact_types::mobile, 1, "604 222 222"},
                     {3, contact_types::mobile, 1, "604 333 333"},
                     {4, contact_types::email, 0, "bez zavináče"},
                     {5, contact_types::email, 0, "jan@posta.example"}};
    return card;
}

TEST(CaseCustomer, APersonOrAFirmAsTheCardHoldsItAndConsentsOnlyForALinkedCustomer)
{
    const CustomerCard card = person_card();
    const CustomerLink unlinked;
    HostConsents consents;
    // The host's consents are counted from 1, the written ones from 0, so this entry comes out as
    // Number "0". Its value 2 is written as Agreement "1", and the run of digits becomes the date
    // and time 2024-01-15T08:30:00.
    consents.consents[1] = Consent{.ou_value = 2, .ou_pozn_ext = "20240115083000"};
    consents.Agreement_count = 1;

    const Node sent = written([&](XmlWriter& xml) {
                          add_customer(xml, {card, unlinked, consents}, now);
                      }).first("Zur:Customer");
    // Without a link the id attribute is there but empty, the version is the time passed in, and
    // ActionId is "2". With a link, as checked further down, id and version are the link's own and
    // ActionId is "0".
    EXPECT_EQ(sent["CustId"], "");
    EXPECT_EQ(sent["ActionId"], "2");
    EXPECT_EQ(sent["Version"], "2024-07-02T10:20:30");
    EXPECT_EQ(sent["FirstName"], QString(30, u'J'));
    // The ampersand becomes the word "a". In the street, both the # and the backslash become a
    // hyphen.
    EXPECT_EQ(sent["LastName"], "Dvořák a Syn");
    EXPECT_EQ(sent["Street"], "Polní -12-a");
    EXPECT_EQ(sent["ZipCode"], "664540");
    EXPECT_FALSE(sent.has("BirthDay")) << "born nine years ago";
    EXPECT_EQ(sent["Sex"], "M");
    EXPECT_EQ(sent["PhoneMobil2"], "604222222");
    EXPECT_EQ(sent["Email"], "jan@posta.example");
    EXPECT_TRUE(sent.children.empty()) << "no consents without a link";

    CustomerLink linked;
    linked.Dunel_CustId = 710001;
    linked.Dunel_Version = DateTime{2024, 1, 2, 3, 4, 5};
    const Node known = written([&](XmlWriter& xml) {
                           add_customer(xml, {card, linked, consents}, now);
                       }).first("Zur:Customer");
    EXPECT_EQ(known["CustId"], "710001");
    EXPECT_EQ(known["Version"], "2024-01-02T03:04:05");
    EXPECT_EQ(known["ActionId"], "0");
    const Node agreement = known.first("Zur:CustomerAgreement");
    EXPECT_EQ(agreement["Count"], "1");
    ASSERT_EQ(agreement.children.size(), 1U);
    EXPECT_EQ(agreement.children[0]["Number"], "0");
    EXPECT_EQ(agreement.children[0]["AgreementBID"], "401");
    EXPECT_EQ(agreement.children[0]["Agreement"], "1");
    EXPECT_EQ(agreement.children[0]["AgreementVersion"], "2024-01-15T08:30:00");

    CustomerCard institution = card;
    institution.Z_PF = customer_kinds::institution;
    institution.za_firma1 = QString{80, u'F'};
    const Node firm = written([&](XmlWriter& xml) {
                          add_customer(xml, {institution, linked, consents}, now);
                      }).first("Zur:Customer");
    EXPECT_EQ(firm["CustomerTyp"], "2");
    EXPECT_EQ(firm["Salutation"], "4");
    // The name of 80 characters is cut to 71.
    EXPECT_EQ(firm["FirmName"].size(), 71);
    EXPECT_FALSE(firm.has("FirmDIC"));
    // Agreement_count is still 1, so the two consents of a firm do not come from the host's list.
    EXPECT_EQ(firm.first("Zur:CustomerAgreement")["Count"], "2") << "a firm grants both, now";
}

TEST(CaseCar, AKnownCarIsItsIdAndAnyOtherItsAttributesWithinTheirRanges)
{
    const Date today = now.date();
    const auto car_of = [&](const CaseCar& car) {
        return written([&](XmlWriter& xml) { add_car(xml, car, today); }).first("Zur:Car");
    };
    const Node known = car_of({.ZUR_CarID = 500101, .VIN = "TFK", .record = Record{{"V_SPZ", "1A2"}}});
    // The record holds a plate, but a car with an id is sent with two attributes in all.
    EXPECT_EQ(known.attributes.size(), 2U);
    EXPECT_EQ(known["CarId"], "500101");
    // With neither an id nor a VIN no car element is written.
    EXPECT_FALSE(car_of({}));

    // Both ends of the range 600 to 8000 are allowed; the values just outside, and an empty text,
    // leave the attribute out.
    const struct {
        const char* displacement;
        bool sent;
    } displacements[] = {{"599", false}, {"600", true}, {"8000", true}, {"8001", false}, {"", false}};
    for (const auto& each : displacements) {
        // Apart from the displacement the record stays the same in each round. The VIN is trimmed,
        // the plate loses its hyphen and slash, double quotes turn into single ones, and the
        // colour code of eight characters is cut to six. v_Kod is filled, so the missing ModelKey
        // is due to the brand and not to an empty field.
        const Node car = car_of({.VIN = " TFKAB21L5P0041207 ",
                                 .record = Record{{"V_Znac_ID", 16},
                                                  {"V_SPZ", "7B4-12/07"},
                                                  {"v_barva", "\"Šedá\" & bílá"},
                                                  {"v_k_barva", "9T9T9T9T"},
                                                  {"v_Kod", "LP"},
                                                  {"v_STK", today.addDays(3001)},
                                                  {"v_obsah", each.displacement}}});
        EXPECT_EQ(car.has("EngineDisplacement"), each.sent) << each.displacement;
        EXPECT_EQ(car["Fabrikat"], "C");
        EXPECT_EQ(car["VIN"], "TFKAB21L5P0041207");
        EXPECT_EQ(car["LicencePlate"], "7B41207");
        EXPECT_EQ(car["ColorMemo"], "'Šedá' a bílá");
        EXPECT_EQ(car["Color"], "9T9T9T");
        EXPECT_FALSE(car.has("ModelKey")) << "a car of brand 16";
        EXPECT_FALSE(car.has("TechnicalInspectionExpired")) << "too far ahead";
    }
}

} // namespace
} // namespace zur
