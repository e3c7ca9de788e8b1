/*
 * Turns a flat case record into a request for the version 1 or version 2 service. Each builder
 * gathers its attributes in order and gives `servlet_request` a callback that writes them on one
 * `Zur:BusinessCase` element; only the insert may place consents inside it. Three builders start
 * from `case_identity`, while the deletion by ZUR id has no record and lists its own. The builders
 * leave the record as it is, so any correction must be made in it beforehand.
 */
#include "businesscase/record_requests.h"

#include "businesscase/case_request.h"
#include "helpers/formats.h"

namespace zur {
namespace {

using namespace fields;

/// A whole number, or nothing for 0.
QString unless_zero(qint64 number)
{
    // Only the value is emptied, the attribute stays in the list: 0 gives an empty text, 4711
    // gives "4711".
    return number == 0 ? QString{} : QString::number(number);
}

/// The twelve digits of a local order id.
QString order_id(const Value& value)
{
    // Stays in decimal form instead of going through `integer()`, and rounds to no places so that
    // no fraction reaches the text: 123456789012 gives "123456789012".
    return value.number().rounded(0).to_text(0);
}

/// The attributes that every deletion and the version-1 insert begin with.
XmlAttributes case_identity(const Record& record)
{
    // Callers append to this list, so these attributes come first. `VIN` and `CarId` are both
    // present even when one of them is empty.
    return {{"Number", "0"},
            {"CommissionBID", ""},
            {"CommissionYear", ""},
            {"CommissionId", ""},
            {"VIN", record["vin"].trimmed()},
            {"CarId", unless_zero(record["carid"].integer())}};
}

void write_case(XmlWriter& xml, const HostConsents& consents, int Z_PF, DateTime now, const XmlAttributes& set)
{
    // A person for whom the host has no consents gets an element without children. For any other
    // kind the count does not matter, since `add_agreements` is not limited to the host's consents
    // there.
    if (Z_PF == customer_kinds::person && consents.Agreement_count == 0)
        return xml.empty("Zur:BusinessCase", set);
    // Held in a variable so that the element is still open while the agreements are written into
    // it.
    const auto element = xml.open("Zur:BusinessCase", set);
    add_agreements(xml, consents, Z_PF, now);
}

} // namespace

// The order's number is a 12-digit numeric and its row a text here, while both are integers in the
// version 1 layouts. The builders read them accordingly, so a change of type must be made in both
// places.
const Layout deletion2_layout{integer("z_id"),   integer("v_id"),         text("vin", 17),         integer("carid"),
                              integer("CustId"), numeric("LocOrdId", 12), text("LocOrdIdRow", 12), text("OrgId", 6)};

// The three amounts are whole numbers, so a payload with decimal places has to be rounded before
// it is stored in such a row.
const Layout parameter_layout{
    integer("z_id"),        integer("z_pf"),         integer("v_id"),       text("vin", 17),
    integer("carid"),       integer("CurrentKm"),    integer("CustId"),     integer("PayerId"),
    integer("LeasingSta"),  text("OrderDescr", 100), integer("Price"),      integer("VAT"),
    integer("VATLowered"),  date("DateInit"),        date("DateExpiry"),    integer("LocOrdId"),
    integer("LocOrdIdRow"), text("DFirstName", 30),  text("DLastName", 71), text("DPhone", 20),
    text("DEmail", 60),     text("SubId", 6),        text("ServAdv", 6)};

// Has no `OrgId`, unlike the version 2 deletion: the builder takes the organisation from the
// panel's identity alone.
const Layout deletion1_layout{integer("z_id"),   integer("v_id"),     text("vin", 17),       integer("carid"),
                              integer("CustId"), integer("LocOrdId"), integer("LocOrdIdRow")};

Request delete_business_case2(const RequestContext& context, const Record& record, const QString& TypeOrder,
                              const QString& CZAK, qint64 ZUR_BCI)
{
    // The record's own organisation wins, and the panel's steps in only when the field is blank.
    const QString own = record["OrgId"].trimmed();
    // A zero is treated in two ways here: an order number of 0 leaves `LocalOrderId` present but
    // empty, whereas a `ZUR_BCI` of 0 leaves `BusinessCaseId` out altogether.
    XmlAttributes set = case_identity(record);
    set.add("BID", context.identity.BID)
        .add("Country", context.identity.Country)
        .add("OrgId", own.isEmpty() ? context.identity.OrgId : own)
        .add("OrderTypeId", TypeOrder.trimmed())
        .add("LocalOrderId", record["LocOrdId"].number() == 0 ? QString{} : order_id(record["LocOrdId"]))
        .add("LocalOrderIdRow", record["LocOrdIdRow"].trimmed())
        .add_if(ZUR_BCI != 0, "BusinessCaseId", ZUR_BCI);
    return servlet_request(context, operations::DeleteBusinessCase2,
                           [&](XmlWriter& xml) { xml.empty("Zur:BusinessCase", set); },
                           {.comment = case_comment(TypeOrder, CZAK)});
}

Request insert_business_case(const RequestContext& context, const Record& record, const QString& TypeOrder,
                             const HostConsents& consents, const QString& p_korvel)
{
    // Negative inputs are not passed on: a mileage of 0 or less becomes an empty value, and a
    // leasing status of -1 becomes "0", while 2 stays "2".
    const qint64 km = record["CurrentKm"].integer();
    const qint64 leasing = record["LeasingSta"].integer();
    const QString subsidiary = record["SubId"].trimmed();
    XmlAttributes set = case_identity(record);
    set.add("CurrentKm", km > 0 ? QString::number(km) : QString{})
        .add("BID", context.identity.BID)
        .add("Country", context.identity.Country)
        .add("OrgId", context.identity.OrgId.trimmed())
        .add("CustId", record["CustId"].integer())
        .add("PayerId", unless_zero(record["PayerId"].integer()))
        .add("OrderTypeId", TypeOrder.trimmed())
        .add("LeasingStatus", leasing >= 0 ? QString::number(leasing) : QString{"0"})
        .add("OrderDescr", record["OrderDescr"].trimmed())
        .add("Price", _strxmldes(record["Price"].number(), 2))
        .add("VAT", _strxmldes(record["VAT"].number(), 2))
        .add("VATLowered", _strxmldes(record["VATLowered"].number(), 2))
        .add("DateInitiation", _dtoxml(record["DateInit"].date()))
        .add("DateExpiry", _dtoxml(record["DateExpiry"].date()))
        .add("LocalOrderId", record["LocOrdId"].integer())
        .add("LocalOrderIdRow", record["LocOrdIdRow"].integer())
        .add("DriverFirstName", record["DFirstName"].trimmed())
        .add("DriverLastName", record["DLastName"].trimmed())
        .add("DriverPhone", record["DPhone"].trimmed())
        .add("DriverEmail", record["DEmail"].trimmed())
        .add("SubsidiaryId", subsidiary.isEmpty() ? p_korvel.trimmed() : subsidiary)
        .add("ServiceAdvisor", record["ServAdv"].trimmed());
    // Decides in `write_case` whether and how consents are written; it is not itself among the
    // attributes.
    const int Z_PF = static_cast<int>(record["z_pf"].integer());
    return servlet_request(context, operations::InsertBusinessCase,
                           [&](XmlWriter& xml) { write_case(xml, consents, Z_PF, context.now, set); });
}

Request delete_business_case(const RequestContext& context, const Record& record, const QString& TypeOrder)
{
    // The order's number and row are passed as integers, so a 0 is not blanked as it is in the
    // version 2 deletion.
    XmlAttributes set = case_identity(record);
    set.add("BID", context.identity.BID)
        .add("Country", context.identity.Country)
        .add("OrgId", context.identity.OrgId.trimmed())
        .add("OrderTypeId", TypeOrder.trimmed())
        .add("LocalOrderId", record["LocOrdId"].integer())
        .add("LocalOrderIdRow", record["LocOrdIdRow"].integer());
    return servlet_request(context, operations::DeleteBusinessCase,
                           [&](XmlWriter& xml) { xml.empty("Zur:BusinessCase", set); });
}

Request delete_business_case_by_id(const RequestContext& context, const QString& BusinessCaseId,
                                   const QString& TypeOrder)
{
    // The case id is what identifies the case, so the local order attributes are present but
    // empty, and neither car nor VIN is given.
    const XmlAttributes set{{"Number", "0"},
                            {"BusinessCaseId", BusinessCaseId.trimmed()},
                            {"BID", context.identity.BID},
                            {"Country", context.identity.Country},
                            {"OrgId", context.identity.OrgId.trimmed()},
                            {"OrderTypeId", TypeOrder.trimmed()},
                            {"LocalOrderId", ""},
                            {"LocalOrderIdRow", ""}};
    // Uses the same operation as `delete_business_case2`, but with escaped packing and without a
    // case comment.
    return servlet_request(context, operations::DeleteBusinessCase2,
                           [&](XmlWriter& xml) { xml.empty("Zur:BusinessCase", set); }, {.packing = Packing::escaped});
}

} // namespace zur
