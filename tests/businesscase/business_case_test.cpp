/*
 * Feeds property bags to the conversions and checks what comes out: a typed work row, the list of
 * invoices, and the texts for deletions and parameter records. One shared bag serves the row and
 * payload tests, so changing a value in it moves expectations in several places. The payload texts
 * are read back with read_row_document, which means that writer and reader are tested as a pair.
 */
#include "businesscase/business_case.h"
#include "platform/tables/row_document.h"
#include "tests/support/printing.h"

#include <gmock/gmock.h>

namespace zur {
namespace {

using testing::ElementsAre;

PropertyBag header()
{
    PropertyBag bag;
    bag.set("z_id", 12);
    bag.set("v_id", 34);
    bag.set("VIN", " TFKNW34AZR0048213 ");
    bag.set("carid", "7001");
    bag.set("CustId", 5501);
    bag.set("LocalOrderId", 800'000'123);
    bag.set("LocalOrderIdRow", 2207);
    bag.set("DriverLastName", "Dvořák & syn <a\"s>");
    bag.set("DateInitiation", DateTime{2024, 6, 14, 11, 2, 40});
    bag.set("DateExpiry", Date{2024, 6, 30});
    bag.set("Price", Decimal::scaled(59916529, 2));
    // This is -0.005, exactly half a cent, so that rounding to two places shows its direction:
    // -0.01 and not 0.00.
    bag.set("VAT", Decimal::scaled(-5, 3));
    bag.set("OrgId", "2041799");
    return bag;
}

TEST(WorkRow, EachFieldTakesItsPropertyReadAsItsType)
{
    const Record row = work_row(header());
    EXPECT_EQ(row["z_id"], Value{12});
    EXPECT_EQ(row["carid"], Value{7001}) << "digits in a text";
    EXPECT_EQ(row["LocOrdId"], Value{800'000'123});
    // The bag holds the number 2207, yet this column is text, while LocOrdId stays a number.
    EXPECT_EQ(row["LocOrdIdRow"], Value{"2207"});
    EXPECT_EQ(row["DateInit"], Value{(Date{2024, 6, 14})}) << "a date and time is cut to its date";
    EXPECT_EQ(row["DateExpiry"], Value{(Date{2024, 6, 30})});
    EXPECT_EQ(row["OrgId"], Value{"20417"}) << "cut to the width";
    EXPECT_EQ(row["PayerId"], Value{0}) << "missing";

    // Values that cannot be read give an empty value of the column's type instead of an error.
    PropertyBag bare;
    bare.set("carid", "");
    bare.set("DateExpiry", "31.12.2024");
    const Record empty = work_row(bare);
    EXPECT_EQ(empty["carid"], Value{0});
    EXPECT_EQ(empty["OrgId"], Value{""});
    EXPECT_FALSE(empty["DateExpiry"].date().isValid()) << "not in the form YYYY-MM-DD";

    // The row fits its table.
    Table table{work_row_layout};
    EXPECT_NO_THROW(table.append(row));
}

TEST(BusinessCaseObject, AnInvoiceAloneAndAsTheOneItemOfACollectionAreTheSameCase)
{
    PropertyBag invoice;
    invoice.set("ID", "2207");
    PropertyBag one;
    one.set("Invoice", invoice);
    PropertyBag listed_once;
    // The key differs in case as well as in shape, so the lookup must ignore case too.
    listed_once.set("invoice", Collection{invoice});
    ASSERT_EQ(invoices(one).size(), 1u);
    ASSERT_EQ(invoices(listed_once).size(), 1u);
    // The elements are dereferenced to compare the invoices themselves and not their addresses.
    EXPECT_EQ(*invoices(one)[0], *invoices(listed_once)[0]);
    EXPECT_TRUE(invoices(PropertyBag{}).empty());

    PropertyBag records;
    records.set("DocumentRecords", Collection{});
    EXPECT_EQ(listed(records, "DocumentRecords"), nullptr) << "an empty collection counts as none";
    records.set("DocumentRecords", Collection{invoice});
    EXPECT_NE(listed(records, "documentrecords"), nullptr);
}

TEST(Payloads, ADeletionNamesTheCaseAndItsOrganisation)
{
    PropertyBag without_org = header();
    without_org.remove("OrgId");
    // With ids set, carid and CustId are named as well. The object's own OrgId wins and goes out
    // uncut, all seven characters; the argument " 20417 " is used, trimmed, when the object has
    // none.
    const struct {
        const PropertyBag object;
        bool ids;
        std::vector<QString> names;
        const char* org;
    } cases[] = {
        {header(), true, {"z_id", "v_id", "vin", "carid", "CustId", "LocOrdId", "LocOrdIdRow", "OrgID"}, "2041799"},
        {without_org, false, {"z_id", "v_id", "vin", "LocOrdId", "LocOrdIdRow", "OrgID"}, "20417"},
    };
    for (const auto& [object, ids, names, org] : cases) {
        const std::optional<Record> row = read_row_document(deletion_payload(object, " 20417 ", ids));
        ASSERT_TRUE(row);
        // The names are gathered in document order, so a moved, missing or extra field fails the
        // comparison.
        std::vector<QString> read;
        for (const auto& [name, value] : *row)
            read.push_back(name);
        EXPECT_EQ(read, names);
        EXPECT_EQ((*row)["vin"], Value{"TFKNW34AZR0048213"});
        EXPECT_EQ((*row)["LocOrdId"], Value{"800000123"});
        EXPECT_EQ((*row)["OrgID"], Value{org});
    }
}

TEST(Payloads, TheRecordsOfInterfaceVersion1CarryExactAmountsAndEveryCharacter)
{
    const std::optional<Record> insert = read_row_document(parameter_record(header(), "20417"));
    ASSERT_TRUE(insert);
    // The bag has 13 properties and the record 23 fields: a field without a property is still
    // written, as VATLowered is with 0.00.
    EXPECT_EQ(insert->size(), 23);
    EXPECT_EQ((*insert)["Price"], Value{"599165.29"});
    EXPECT_EQ((*insert)["VAT"], Value{"-0.01"}) << "half away from zero";
    EXPECT_EQ((*insert)["VATLowered"], Value{"0.00"}) << "never -0";
    EXPECT_EQ((*insert)["DateInit"], Value{"2024-06-14"});
    EXPECT_EQ((*insert)["DateExpiry"], Value{"2024-06-30"});
    EXPECT_EQ((*insert)["DLastName"], Value{"Dvořák & syn <a\"s>"});
    EXPECT_EQ((*insert)["SubId"], Value{"20417"});

    const std::optional<Record> deletion = read_row_document(parameter_deletion_record(header()));
    ASSERT_TRUE(deletion);
    std::vector<QString> names;
    for (const auto& [name, value] : *deletion)
        names.push_back(name);
    // Unlike deletion_payload, this record names no organisation.
    EXPECT_THAT(names, ElementsAre("z_id", "v_id", "vin", "carid", "CustId", "LocOrdId", "LocOrdIdRow"));
    EXPECT_EQ((*deletion)["carid"], Value{"7001"});
}

} // namespace
} // namespace zur
