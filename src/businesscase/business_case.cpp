#include "businesscase/business_case.h"

#include "platform/tables/row_document.h"

namespace zur {
namespace {

using namespace fields;

/// Which property each field of `c_IBC` takes.
struct WorkField {
    Field field;
    QStringView property;
};

const std::vector<WorkField>& work_fields()
{
    static const std::vector<WorkField> all{
        {integer("z_id"), u"z_id"},
        {integer("v_id"), u"v_id"},
        {text("vin", 17), u"VIN"},
        {integer("carid"), u"carid"},
        {integer("CurrentKm"), u"CurrentKm"},
        {integer("CustId"), u"CustId"},
        {integer("PayerId"), u"PayerId"},
        {integer("LeasingSta"), u"LeasingStatus"},
        {text("OrderDescr", 100), u"OrderDescr"},
        {integer("Price"), u"Price"},
        {integer("VAT"), u"VAT"},
        {integer("VATLowered"), u"VATLowered"},
        {date("DateInit"), u"DateInitiation"},
        {date("DateExpiry"), u"DateExpiry"},
        {numeric("LocOrdId", 12), u"LocalOrderId"},
        {text("LocOrdIdRow", 12), u"LocalOrderIdRow"},
        {text("DFirstName", 30), u"DriverFirstName"},
        {text("DLastName", 71), u"DriverLastName"},
        {text("DPhone", 20), u"DriverPhone"},
        {text("DEmail", 60), u"DriverEmail"},
        {text("ServAdv", 6), u"ServiceAdvisor"},
        {text("OrgId", 5), u"OrgId"},
    };
    return all;
}

std::vector<Field> fields_of(const std::vector<WorkField>& all)
{
    std::vector<Field> result;
    result.reserve(all.size());
    for (const WorkField& each : all)
        result.push_back(each.field);
    return result;
}

/// `prev_val`: the text of a property's value, then that text read as the field's type.
Value field_value(const Value& value, const Field& field)
{
    const QString text = value.is_nothing() ? QString{} : value.text();
    switch (field.type) {
    case FieldType::text:
        return text.left(field.width);
    case FieldType::date:
        return date_from_iso(text.left(10));
    default:
        return Decimal::leading(text);
    }
}

/// A value as a payload carries it: numbers in plain decimals, texts without surrounding blanks, dates as
/// "YYYY-MM-DD" and an empty date empty.
QString plain(const Value& value)
{
    if (value.is_nothing())
        return {};
    if (value.is_number())
        return value.number().to_text();
    if (value.is_date() || value.is_date_time())
        return iso(value.date());
    return value.trimmed();
}

QString amount(const Value& value)
{
    return value.number().to_text(2);
}

QString org_id(const PropertyBag& object, const QString& p_korvel)
{
    return object.has("OrgId") ? plain(object["OrgId"]) : p_korvel.trimmed();
}

} // namespace

const Layout work_row_layout{fields_of(work_fields())};

Record work_row(const PropertyBag& object)
{
    Record row;
    for (const WorkField& each : work_fields())
        row.set(each.field.name, field_value(object[each.property.toString()], each.field));
    return row;
}

const Collection* listed(const PropertyBag& object, const QString& name)
{
    const Collection* items = object.items(name);
    return items && !items->empty() ? items : nullptr;
}

std::vector<const PropertyBag*> invoices(const PropertyBag& object)
{
    if (const PropertyBag* one = object.object("Invoice"))
        return {one};
    std::vector<const PropertyBag*> all;
    if (const Collection* items = object.items("Invoice"))
        for (const PropertyBag& item : *items)
            all.push_back(&item);
    return all;
}

PropertyBag one_piece_line(const QString& id, const QString& type, const QString& text, Decimal price, Decimal vat_rate,
                           const QString& invoice)
{
    PropertyBag bill;
    bill.set("UnitPrice", price);
    bill.set("Price", price);
    bill.set("VATCategory", vat_rate);
    bill.set("BusinessDocumentRef", invoice);
    PropertyBag line;
    line.set("DocumentBillRef", Collection{bill});
    line.set("ID", id);
    line.set("Number", "");
    line.set("Type", type);
    line.set("Text", text);
    line.set("CostCenterType", "");
    line.set("ExpeditionUnitsCount", 1);
    line.set("ExpeditionUnitType", "kus");
    return line;
}

QString deletion_payload(const PropertyBag& object, const QString& p_korvel, bool with_zur_ids)
{
    Record row{{"z_id", plain(object["z_id"])}, {"v_id", plain(object["v_id"])}, {"vin", plain(object["VIN"])}};
    if (with_zur_ids) {
        row.set("carid", plain(object["carid"]));
        row.set("CustId", plain(object["CustId"]));
    }
    row.set("LocOrdId", plain(object["LocalOrderId"]));
    row.set("LocOrdIdRow", plain(object["LocalOrderIdRow"]));
    row.set("OrgID", org_id(object, p_korvel));
    return row_document("c_UCL", row);
}

QString parameter_record(const PropertyBag& object, const QString& p_korvel)
{
    const auto value = [&](const char* name) { return plain(object[name]); };
    return row_document("c_UCL", {{"z_id", value("z_id")},
                                  {"z_pf", value("z_pf")},
                                  {"v_id", value("v_id")},
                                  {"vin", value("VIN")},
                                  {"carid", value("carid")},
                                  {"CurrentKm", value("CurrentKm")},
                                  {"CustId", value("CustId")},
                                  {"PayerId", value("PayerId")},
                                  {"LeasingSta", value("LeasingStatus")},
                                  {"OrderDescr", value("OrderDescr")},
                                  {"Price", amount(object["Price"])},
                                  {"VAT", amount(object["VAT"])},
                                  {"VATLowered", amount(object["VATLowered"])},
                                  {"DateInit", value("DateInitiation")},
                                  {"DateExpiry", value("DateExpiry")},
                                  {"LocOrdId", value("LocalOrderId")},
                                  {"LocOrdIdRow", value("LocalOrderIdRow")},
                                  {"DFirstName", value("DriverFirstName")},
                                  {"DLastName", value("DriverLastName")},
                                  {"DPhone", value("DriverPhone")},
                                  {"DEmail", value("DriverEmail")},
                                  {"SubId", p_korvel.trimmed()},
                                  {"ServAdv", value("ServiceAdvisor")}});
}

QString parameter_deletion_record(const PropertyBag& object)
{
    const auto value = [&](const char* name) { return plain(object[name]); };
    return row_document("c_UCL", {{"z_id", value("z_id")},
                                  {"v_id", value("v_id")},
                                  {"vin", value("VIN")},
                                  {"carid", value("carid")},
                                  {"CustId", value("CustId")},
                                  {"LocOrdId", value("LocalOrderId")},
                                  {"LocOrdIdRow", value("LocalOrderIdRow")}});
}

} // namespace zur
