// The replies of ZUR's customer operations.

#include "transport/replies/parse_methods.h"
#include "transport/replies/preamble.h"
#include "transport/replies/record_reader.h"
#include "transport/replies/result_tables.h"

namespace zur {
namespace {

using namespace fields;
using namespace result_tables;

const Layout x_WarningSet{integer("CustId"), integer("Number"), integer("WarningCod"), text("WarningTex", 250)};

const Layout x_CustDetailSet{
    integer("Number"),     date_time("Version"),   integer("CustId"),      text("PAN", 16),
    integer("Salutation"), text("FirstName", 30),  text("LastName", 71),   text("BirthName", 71),
    date("BirthDay"),      text("Sex", 1),         text("TitleBefor", 30), text("TitleBehin", 30),
    text("Language", 2),   text("FirmName", 71),   text("FirmICO", 14),    text("FirmDIC", 14),
    text("Street", 30),    text("HouseNr", 10),    text("City", 30),       text("ZipCode", 6),
    text("Country", 3),    text("PhonePriva", 20), text("PP2", 20),        text("PhoneFirm", 20),
    text("PF2", 20),       text("FaxNr", 20),      text("FaxNrPriva", 20), text("PhoneMobil", 20),
    text("PM2", 20),       text("Email", 60),      text("CustomerTy", 1),  text("Descr", 254),
    text("CPFN", 30),      text("CPLN", 71),       integer("InvAdd"),
};

/// The consents of a customer, whichever operation lists them.
const Layout consents{integer("CustId"),    integer("Number"), text("AgreementB", 3),
                      integer("Agreement"), integer("AgrPho"), date_time("AgrVer"),
                      text("AgrRea", 20),   text("ART", 250),  text("Znacka", 1)};

const Layout x_ContactPersons{integer("CustId"), integer("Number"), integer("ContactTyp"), text("CPI", 10),
                              text("CTD", 250)};

const Layout x_AgreementSet{integer("Number"), integer("CustId"), integer("Agreement")};

const Layout x_GetCustomerSet{integer("Number"),    integer("CustId"),    text("FirstName", 30), text("LastName", 71),
                              date("BirthDay"),     text("FirmName", 71), text("FirmICO", 14),   text("FirmDIC", 14),
                              text("Street", 30),   text("HouseNr", 10),  text("City", 30),      text("ZipCode", 6),
                              integer("Agreement"), integer("CustomerTy")};

const Layout x_GetCustomerCar{integer("Number"),  integer("CustId"),    text("FirstName", 30), text("LastName", 71),
                              date("BirthDay"),   text("FirmName", 71), text("FirmICO", 14),   text("FirmDIC", 14),
                              text("Street", 30), text("City", 30)};

/// The consent elements inside a customer element, each row carrying the customer's id.
void read_consents(RecordReader& reader, const XmlElement& customer, const Table& table)
{
    for (const XmlElement& consent : customer.all("Zur:CustomerAgreementSet"))
        reader.record(consent, table, {"CustId"});
}

/// The brand letter of each consent, from the brand id that it is given for.
void mark_brands(const Table& table)
{
    const auto guard = table.keep_pointer();
    for (const TableRow& row : table.rows()) {
        const QString brand = row["AgreementB"].trimmed();
        if (brand == u"260" || brand == u"401")
            table.update(row.number(), {{"Znacka", brand == u"260" ? "C" : "V"}});
    }
}

/// One customer element: its row, then its consents, which take what the customer left in the buffer.
void read_customer(RecordReader& reader, const XmlElement& customer, const Table& customers, const Table& agreements)
{
    reader.read_attributes(customer, customers);
    reader.append(customers);
    read_consents(reader, customer, agreements);
    reader.blank(customers);
}

/// Every customer element of that name, with the consents' brand letters set after the last.
void read_customers(RecordReader& reader, const std::vector<XmlElement>& elements, const Table& customers,
                    const Table& agreements)
{
    for (const XmlElement& customer : elements)
        read_customer(reader, customer, customers, agreements);
    mark_brands(agreements);
}

} // namespace

void insertupdatecustomer(Reply& reply)
{
    const auto document = open_records(reply, {.archive_parsed_early = true});
    if (!document || !document->first("Zur:InsertUpdateCustomer"))
        return;
    RecordReader reader{reply};
    const Table results = reader.create("x_InsUpdCus", x_InsUpdCus);
    const Table warnings = reader.create("x_WarningSet", x_WarningSet);
    const Table customers = reader.create("x_CustDetailSet", x_CustDetailSet);
    const Table agreements = reader.create("x_DetCustomerAgreement", consents);
    reader.create("x_ContactPersons", x_ContactPersons);
    for (const XmlElement& result : document->all("Zur:InsertUpdateCustomer")) {
        reader.record(result, results);
        for (const XmlElement& warning : result.all("Zur:WarningSet"))
            reader.record(warning, warnings, {"CustId"});
        if (const std::vector<XmlElement> stored = result.all("Zur:CustomerDetailSet"); !stored.empty())
            read_customers(reader, stored, customers, agreements);
    }
}

void getcustomerdetail(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:CustomerDetailSet"))
        return;
    RecordReader reader{reply};
    const Table customers = reader.create("x_CustDetailSet", x_CustDetailSet);
    const Table agreements = reader.create("x_DetCustomerAgreement", consents);
    reader.create("x_ContactPersons", x_ContactPersons);
    read_customers(reader, document->all("Zur:CustomerDetailSet"), customers, agreements);
}

void getagreement(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:GetAgreementSet"))
        return;
    RecordReader reader{reply};
    const Table customers = reader.create("x_AgreementSet", x_AgreementSet);
    const Table agreements = reader.create("x_CustomerAgreementSet", consents);
    read_customers(reader, document->all("Zur:GetAgreementSet"), customers, agreements);
    agreements.go_top();
}

void getcustomerset(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:CustomerSet"))
        return;
    RecordReader reader{reply};
    const Table customers = reader.create("x_GetCustomerSet", x_GetCustomerSet);
    const Table agreements = reader.create("x_CustomerAgreement", consents);
    read_customers(reader, document->all("Zur:CustomerSet"), customers, agreements);
    // The consents of whichever customer is current: at first the last one read.
    customers.go_bottom();
    agreements.follow(customers, "CustId");
    agreements.go_top();
}

void getcustomertocar(Reply& reply)
{
    const auto document = open_records(reply);
    if (!document || !document->first("Zur:CustomerSet"))
        return;
    RecordReader reader{reply};
    const Table customers = reader.create("x_GetCustomerCar", x_GetCustomerCar);
    for (const XmlElement& customer : document->all("Zur:CustomerSet"))
        reader.record(customer, customers);
}

} // namespace zur
