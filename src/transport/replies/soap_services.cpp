// The replies of ZUR's named SOAP services. Their values stand in child elements, and no return code tells the
// outcome: a reply without its response element is a fault, read by one of two rules.

#include "transport/replies/decoding.h"
#include "transport/replies/parse_methods.h"
#include "transport/replies/preamble.h"
#include "transport/replies/record_reader.h"
#include "transport/replies/result_tables.h"

#include <QRegularExpression>

namespace zur {
namespace {

using namespace fields;
using namespace result_tables;

const Layout x_GPSCC{integer("Count")};

const Layout x_GPSBC{
    text("C_BrandNam", 10), text("C_ModelNam", 15), text("C_ModDes", 35),   text("C_ModelKey", 6),
    text("C_TYPE", 10),     text("C_Kind", 10),     text("C_VIN", 17),      text("C_LicenceP", 10),
    date("C_DateSold"),     currency("C_Price"),    text("P_ProductI", 15), date("P_DateInvo"),
    date("P_DateSold"),     text("P_Variant", 15),  integer("P_PreKil"),    integer("P_PrePer"),
    currency("P_Price"),    currency("P_PriceSF"),  integer("P_VatRate"),   integer("D_DealerId"),
    integer("D_RegNum"),    text("D_Name", 50),
};

/// The head of a fleet contract, as the list shows it.
const std::vector<Field> contract_head{
    integer("ContractId"), text("Nr", 25),       text("State", 25),    date("ValidFrom"),
    date("ValidTo"),       integer("VersionId"), integer("VersionNr"), date("VVF"),
    integer("CCI"),        text("ConIC", 10),    text("ConName", 55),
};

/// Marks the rows that the fleet contract mirror has changed; always 0 in a reply.
const Field isupd = integer("isupd");

Layout with_isupd(std::vector<Field> fields)
{
    fields.push_back(isupd);
    return Layout{std::move(fields)};
}

const Layout x_GFCDS = with_isupd(contract_head);

const Layout x_GFCDD = [] {
    std::vector<Field> fields = contract_head;
    fields.push_back(integer("OHTBA"));
    fields.push_back(integer("OVP"));
    return with_isupd(std::move(fields));
}();

const Layout x_GFCDL{integer("ContractId"), integer("L_CustomerId"), text("L_IC", 10), text("L_Name", 55), isupd};

const Layout x_GFCDA{integer("ContractId"), integer("A_CustomerId"), text("A_IC", 10), text("A_Name", 55), isupd};

const Layout x_GFCDM{
    integer("ContractId"), integer("M_ID"), text("M_ModelKey", 10), text("M_CI", 55), integer("M_DR"),
    integer("M_AEA"),      isupd,
};

const Layout x_GFCDE{integer("ContractId"), integer("M_ID"), text("E_Code", 10), isupd};

const Layout x_GFCDZ{integer("ContractId"), integer("M_ID"), text("Z_Code", 10),
                     text("Z_D", 35),       integer("Z_DR"), isupd};

const Layout x_GetOfferState{integer("ContractId"),  integer("OfferIdDMS"),   integer("OfferVersi"),
                             text("DecSta", 15),     date_time("DecisionTi"), text("DecisionUs", 15),
                             text("DecisionNo", 150)};

const Layout x_InsUpdOffer{text("RequestId", 20), text("OrgId", 5), text("ClientId", 32), text("Language", 2)};

const Layout x_InsertComm{integer("CountSet"), integer("Number"), integer("ComId"), integer("ComYea")};

/// The car service names some values otherwise than the servlet's table does.
const QHash<QString, QString> car_on_road_fields{
    {"CUSTOMERID", "CustID"}, {"COLOUR", "Color"},   {"MODELDESCR", "Model"},    {"BRAND", "Fabrikat"},
    {"COMYEA", "ComiseYear"}, {"CBID", "ComiseBID"}, {"COMMISSION", "ComiseId"},
};

constexpr int service_fault = -95;
/// A commission reply whose code has a fraction but no whole part.
constexpr int fractional_code = -16;
const QString fault_text = "Služba vrátila chybu";

/// The number that a text read directly begins with; 0 when it begins with none.
Decimal number_value(const QString& text)
{
    return Decimal::leading(text);
}

bool begins_with_number(const QString& text)
{
    static const QRegularExpression number{R"(^\s*[+-]?(?:\d|[.,]\d))"};
    return number.match(text).hasMatch();
}

/// The text of the first element of that name, if the document holds one.
std::optional<QString> first_text(const XmlDocument& document, const QString& name)
{
    const auto element = document.first(name);
    return element ? std::optional{element->text()} : std::nullopt;
}

/// The call fails with `number`; a failure always has a text, or it would count as done.
void fail(Reply& reply, qint64 number, const QString& text)
{
    reply.lnchyba = number;
    reply.lcchyba = text.isEmpty() ? fault_text : text;
}

/// The general rule, for the services that report no fault of their own.
void fault_rule_a(Reply& reply, const SoapReply& opened)
{
    reject_reply(reply, opened.text, opened.document ? &*opened.document : nullptr, {});
}

enum class OwnFault { unread, read };

/// The rule of the offer and commission services: the fault's code and text, the standard SOAP ones before ZUR's own.
/// A code that is a number n fails with -n, any other with -95; without any code the failure is 95.
void fault_rule_b(Reply& reply, const SoapReply& opened, OwnFault own_fault)
{
    reply.rcval = QString::number(service_fault);
    reply.rcmsg = fault_text;
    if (const auto& document = opened.document) {
        const auto take = [&](const QString& code, const QString& message) {
            if (const auto text = first_text(*document, code))
                reply.rcval = *text;
            if (const auto text = first_text(*document, message))
                reply.rcmsg = *text;
        };
        if (own_fault == OwnFault::read)
            take("FaultCode", "FaultMessage");
        take("faultcode", "faultstring");
    }
    const qint64 code = number_value(reply.rcval).to_integer();
    fail(reply, code == 0 ? service_fault : -code, reply.rcmsg);
    err_not_xml(reply, opened.text);
}

/// The reply that a SOAP service's parse method reads; nothing when it has no response element, or no text at all.
std::optional<XmlDocument> opened_response(const SoapReply& opened)
{
    return opened.has_response ? opened.document : std::nullopt;
}

/// The reply of a service that reports no fault of its own, under the general rule: nothing when the preamble or the
/// rule has ended the call.
std::optional<XmlDocument> open_response(Reply& reply, const QString& root)
{
    const SoapReply opened = open_soap_reply(reply, {.root = root});
    if (reply._odpoved.isEmpty())
        return std::nullopt;
    auto document = opened_response(opened);
    if (!document)
        fault_rule_a(reply, opened);
    return document;
}

/// A row from an element's children, named with `prefix`; the buffer is blanked for it afterwards, but for `keep`.
void child_record(RecordReader& reader, const XmlElement& element, const Table& table, const QString& prefix = {},
                  const QStringList& keep = {})
{
    reader.read_children(element, table, prefix);
    reader.append(table);
    reader.blank(table, keep);
}

/// The publication of the commissions that the open `x_InsertComm` holds, whichever call made it.
void publish_commissions(Reply& reply)
{
    const auto table = reply.workspace.find("x_InsertComm");
    if (!table || table->count() == 0)
        return;
    reply.commissions.clear();
    for (const TableRow& row : table->rows())
        reply.commissions.push_back({.CountSet = row["CountSet"].integer(),
                                     .Number = row["Number"].integer(),
                                     .ComId = row["ComId"].integer(),
                                     .ComYea = row["ComYea"].integer()});
}

void read_commissions(Reply& reply)
{
    const SoapReply opened = open_soap_reply(reply, {.root = "InsertCommissionResponse", .strip_ns_prefixes = true});
    if (reply._odpoved.isEmpty())
        return;
    const auto document = opened_response(opened);
    if (!document) {
        fault_rule_b(reply, opened, OwnFault::unread);
        return;
    }
    RecordReader reader{reply};
    const Table commissions = reader.create("x_InsertComm", x_InsertComm);
    reply.rcval = first_text(*document, "Code").value_or("-99");
    reply.rcmsg = first_text(*document, "Message").value_or("Neznámá odpoveď");
    const std::vector<XmlElement> ids = document->all("CommissionId");

    if (begins_with_number(reply.rcval)) {
        const Decimal code = number_value(reply.rcval);
        if (code != 0 && code != 1000) {
            const qint64 whole = code.to_integer();
            fail(reply, whole == 0 ? fractional_code : -whole, reply.rcmsg);
        }
    } else if (ids.empty()) {
        // A code that is no number is taken for success only when commissions came with it.
        fail(reply, service_fault, reply.rcmsg);
    }

    const Decimal year = number_value(first_text(*document, "CommissionYear").value_or(QString{}));
    for (const XmlElement& id : ids) {
        reader.set("CountSet", static_cast<qint64>(ids.size()));
        reader.set("Number", number_value(id.attribute("Number")));
        reader.set("ComId", number_value(id.text()));
        reader.set("ComYea", year);
        reader.append(commissions);
    }
}

} // namespace

void getprepaidservicebusinesscase(Reply& reply)
{
    const auto document = open_response(reply, "PrepaidServiceBusinessCaseSet");
    if (!document)
        return;
    RecordReader reader{reply};
    const Table counts = reader.create("x_GPSCC", x_GPSCC);
    reader.set("Count", number_value(document->first("PrepaidServiceBusinessCaseSet")->attribute("Count")));
    reader.append(counts);
    if (!document->first("PrepaidServiceBusinessCase"))
        return;

    const Table cases = reader.create("x_GPSBC", x_GPSBC);
    static const std::pair<const char*, QString> groups[]{{"Car", "C_"}, {"Product", "P_"}, {"Dealer", "D_"}};
    for (const XmlElement& found : document->all("PrepaidServiceBusinessCase")) {
        for (const auto& [element, prefix] : groups) {
            // The prefix takes the place of the last two characters of the name.
            const auto named = [&prefix = prefix](const QString& name) { return prefix + convuppe(name).left(8); };
            if (const auto group = found.first(element))
                reader.read_children(*group, cases, named);
        }
        reader.append(cases);
        reader.blank(cases);
    }
}

void getfleetcontractset(Reply& reply)
{
    const auto document = open_response(reply, "ContractSet");
    if (!document)
        return;
    RecordReader reader{reply, convuppe2};
    const Table contracts = reader.create("x_GFCDS", x_GFCDS);
    for (const XmlElement& contract : document->first("ContractSet")->all("Contract")) {
        reader.read_children(contract, contracts);
        if (const auto contractor = contract.first("Contractor"))
            reader.read_children(*contractor, contracts, "Con");
        reader.append(contracts);
        reader.blank(contracts);
    }
}

void getfleetcontractdetail(Reply& reply)
{
    const auto document = open_response(reply, "ContractDetail");
    if (!document)
        return;
    RecordReader reader{reply, convuppe2};
    const Table heads = reader.create("x_GFCDD", x_GFCDD);
    const Table leasing = reader.create("x_GFCDL", x_GFCDL);
    const Table associated = reader.create("x_GFCDA", x_GFCDA);
    const Table models = reader.create("x_GFCDM", x_GFCDM);
    const Table equipment = reader.create("x_GFCDE", x_GFCDE);
    const Table packages = reader.create("x_GFCDZ", x_GFCDZ);

    // The terms of the offers stand once in the reply, for every contract in it.
    const auto term = [&](const QString& name) {
        return prev_val(first_text(*document, name).value_or(QString{}), type_letter(FieldType::integer));
    };
    const Value approval = term("OfferHasToBeApproved");
    const Value validity = term("OfferValidityPeriod");
    const std::vector<XmlElement> companies = document->all("AssociatedCompany");
    const std::vector<XmlElement> model_terms = document->all("ModelTerms");

    for (const XmlElement& contract : document->all("Contract")) {
        reader.read_children(contract, heads);
        reader.set("OHTBA", approval);
        reader.set("OVP", validity);
        if (const auto contractor = contract.first("Contractor"))
            reader.read_children(*contractor, heads, "Con");
        reader.append(heads);
        reader.blank(heads, {"ContractId"});

        for (const XmlElement& company : contract.all("LeasingCompany"))
            child_record(reader, company, leasing, "L_", {"ContractId"});
        for (const XmlElement& company : companies)
            child_record(reader, company, associated, "A_", {"ContractId"});
        // Model terms without an id of their own keep that of the terms before them under this contract.
        reader.blank(models, {"ContractId"});
        for (const XmlElement& terms : model_terms) {
            child_record(reader, terms, models, "M_", {"ContractId", "M_ID"});
            for (const XmlElement& item : terms.all("Equipment"))
                child_record(reader, item, equipment, "E_", {"ContractId", "M_ID"});
            for (const XmlElement& item : terms.all("ZcPackage"))
                child_record(reader, item, packages, "Z_", {"ContractId", "M_ID"});
        }
        reader.blank(heads);
    }
}

void getofferstate(Reply& reply)
{
    const SoapReply opened = open_soap_reply(reply, {.root = "OfferState"});
    if (reply._odpoved.isEmpty())
        return;
    const auto document = opened_response(opened);
    if (!document) {
        fault_rule_b(reply, opened, OwnFault::read);
        servererror(reply, opened.document ? &*opened.document : nullptr);
        return;
    }
    RecordReader reader{reply};
    const Table states = reader.create("x_GetOfferState", x_GetOfferState);
    for (const XmlElement& state : document->all("OfferState"))
        child_record(reader, state, states);
}

void insertupdateoffer(Reply& reply)
{
    const SoapReply opened = open_soap_reply(reply, {.root = "InsertUpdateOfferResponse", .strip_ns_prefixes = true});
    if (reply._odpoved.isEmpty())
        return;
    const auto document = opened_response(opened);
    if (!document) {
        fault_rule_b(reply, opened, OwnFault::read);
        return;
    }
    RecordReader reader{reply};
    const Table clients = reader.create("x_InsUpdOffer", x_InsUpdOffer);
    for (const XmlElement& client : document->all("Client"))
        child_record(reader, client, clients);
}

void getcarsonroad2(Reply& reply)
{
    const auto document = open_response(reply, "CarSet");
    if (!document)
        return;
    const XmlElement set = *document->first("CarSet");
    reply.rcval = set.attribute("Count");
    reply.rcmsg = "OK";
    const std::vector<XmlElement> cars = set.all("Car");
    if (cars.empty())
        return;
    RecordReader reader{reply, [](const QString& name) {
                            const QString field = convuppe(name);
                            return car_on_road_fields.value(field.toUpper(), field);
                        }};
    const Table table = reader.create("x_GetCarsOnRoad", x_GetCarsOnRoad);
    for (const XmlElement& car : cars)
        child_record(reader, car, table);
}

void insertcommission(Reply& reply)
{
    read_commissions(reply);
    publish_commissions(reply);
}

} // namespace zur
