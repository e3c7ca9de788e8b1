/*
 * Judges rows of the request queue: whether the table can take them, which are still open, and
 * which must wait for an earlier row of the same case or car. Nothing is written here; results go
 * back as values or as raised errors. Reads come in two strengths: row[...] raises for a value it
 * cannot read, while salvage still gets what the bytes of a record with a damaged deletion mark
 * hold. Code that must survive a damaged row wraps its reads in guarded.
 */
#include "panel/queue.h"

#include "panel/business_case_senders.h"
#include "panel/panel_base.h"
#include "platform/core/decimal.h"
#include "platform/core/text.h"
#include "platform/tables/row_document.h"

#include <algorithm>
#include <cstdlib>

namespace zur {
namespace {

using namespace fields;

/// The two codes whose rows make up one case of a kind.
std::pair<QStringView, QStringView> codes_of(int kind)
{
    switch (kind) {
    case case_kinds::newcar:
        return {u"IB0", u"DB0"};
    case case_kinds::order:
        return {u"IB3", u"DB3"};
    case case_kinds::usedcar:
        return {u"I11", u"D11"};
    case case_kinds::counter_sale:
        return {u"I12", u"D12"};
    case case_kinds::rental:
        return {u"I13", u"D13"};
    case case_kinds::newcar2:
        return {u"I20", u"D20"};
    case case_kinds::order2:
        return {u"I23", u"D23"};
    default:
        return {};
    }
}

// CZAK and V_ID are read before the kind is looked at, so a row where either raises does so for
// every kind.
bool same_case(const TableRow& row, int kind, const CaseKeys& keys, GuardRule rule)
{
    const bool same_document = row["CZAK"].trimmed() == keys.CZAK.trimmed();
    const bool same_car_and_customer = row["V_ID"].integer() == keys.V_ID && row["Z_ID"].integer() == keys.Z_ID;
    switch (kind) {
    case case_kinds::newcar:
        return same_car_and_customer;
    case case_kinds::newcar2:
        // The runner ignores CZAK here. The viewer, for keys with V_ID 7 and Z_ID 5, also matches
        // a row with those ids and another CZAK. With V_ID 0 only the document counts, or rows
        // without a vehicle id would match on the shared zero.
        if (rule == GuardRule::runner)
            return same_car_and_customer;
        // The viewer knows the document; a case already built also by its car and customer, so that the delete of a
        // credit note cannot overtake its insert.
        return same_document || (keys.V_ID != 0 && same_car_and_customer);
    default:
        return same_document;
    }
}

/// What a field must take whole, besides having a type that can hold its values: a service code, the attempt count
/// after a success at the limit, and ids, user ids and error codes of ten digits, or of a minus and nine. The document
/// and the data folder are judged when a row is written, and a message is cut to its field.
std::vector<Value> widest_values(const QString& field)
{
    static const QStringList numbers = {"UZ_ADD",     "Z_ID",      "V_ID",   "ID_DOkl",  "Uz_OK",
                                        "ZUR_CustID", "ZUR_CarID", "Uz_err", "ErrorCode"};
    if (field == u"Sluzba")
        return {"IUC"};
    if (field == u"Poradi")
        return {21};
    if (numbers.contains(field))
        return {Q_INT64_C(2147483647), Q_INT64_C(-999999999)};
    return {};
}

} // namespace

// recording_refusal asks every queue table for these names and types, so a field added here
// becomes required. The widths are not compared there; widest_values decides what must fit.
const Layout queue_layout{
    date_time("DT_ADD"),       numeric("UZ_ADD", 10),    text("Sluzba", 3),        numeric("Z_ID", 10),
    numeric("V_ID", 10),       text("CZAK", 30),         numeric("ID_DOkl", 10),   memo("AddParam"),
    text("cesta_dat", 120),    logical("isOK"),          date_time("dt_OK"),       numeric("Uz_OK", 10),
    numeric("ZUR_CustID", 10), numeric("ZUR_CarID", 10), date_time("lastcom"),     numeric("Poradi", 3),
    date_time("dt_err"),       numeric("Uz_err", 10),    numeric("ErrorCode", 10), text("ErrorMess", 254),
};

bool can_hold(FieldType present, FieldType wanted)
{
    const auto numeric = [](FieldType type) {
        return type == FieldType::numeric || type == FieldType::integer || type == FieldType::currency;
    };
    // The widening goes one way: a memo serves for a wanted text such as ErrorMess, but a wanted
    // memo such as AddParam is refused when present as text.
    if (wanted == FieldType::text)
        return present == FieldType::text || present == FieldType::memo;
    return present == wanted || (numeric(wanted) && numeric(present));
}

std::optional<Error> recording_refusal(const Table& queue)
{
    std::optional<Error> refusal;
    if (std::optional<Error> error = guarded([&] { refusal = queue.write_refusal(); }))
        return error;
    if (refusal)
        return refusal;
    const Layout& layout = queue.layout();
    for (const Field& wanted : queue_layout.fields()) {
        const std::optional<int> position = layout.find(wanted.name);
        if (!position) {
            if (wanted.name == u"cesta_dat")
                continue;
            return Error{errors::no_such_field, "Tabulka " + queue.path() + " nemá pole " + wanted.name};
        }
        const Field& present = layout.fields()[*position];
        if (!can_hold(present.type, wanted.type))
            return Error{errors::no_such_field,
                         "Pole " + wanted.name + " v tabulce " + queue.path() + " má nevhodný typ"};
        for (const Value& widest : widest_values(wanted.name)) {
            if (unfit(present, widest))
                return Error{errors::numeric_overflow, "Pole " + wanted.name + " v tabulce " + queue.path() +
                                                           " je příliš úzké pro hodnotu " + widest.text()};
        }
    }
    return std::nullopt;
}

RowTest unless_unreadable(RowTest test)
{
    return [test = std::move(test)](const TableRow& row) {
        bool passed = false;
        guarded([&] { passed = test(row); });
        return passed;
    };
}

void require_keys_fit(const Table& queue, const Record& row)
{
    for (const char* key : {"Sluzba", "CZAK", "cesta_dat"}) {
        const std::optional<int> position = queue.layout().find(key);
        if (!position || !row.has(key))
            continue;
        if (std::optional<Error> error = unfit(queue.layout().fields()[*position], trim_end(row[key].text())))
            throw *error;
    }
}

RowState state_for_order(const TableRow& row)
{
    RowState state;
    // Each read has its own guard, so one failing leaves the other intact: an unreadable isOK with
    // a Poradi of 5 gives an open row with 5 attempts.
    guarded([&] { state.isOK = row["isOK"].logical(); });
    guarded([&] { state.Poradi = row["Poradi"].integer(); });
    return state;
}

namespace {

// Reads the keys only for the error that salvage raises when one cannot be read; the values are
// dropped.
void read_case_keys(const TableRow& row)
{
    for (const char* key : {"Sluzba", "Z_ID", "V_ID", "CZAK"})
        static_cast<void>(row.salvage(key));
}

} // namespace

Record readable_values(const TableRow& row, const Layout& layout)
{
    Record copy;
    for (const Field& field : layout.fields()) {
        // These two go through the strict read, which raises for a damaged deletion mark and so
        // leaves them out of the copy; salvage could let a doubtful record pass as finished.
        const bool state = same_name(field.name, "isOK") || same_name(field.name, "Poradi");
        guarded([&] { copy.set(field.name, state ? row[field.name] : row.salvage(field.name)); });
    }
    return copy;
}

bool unfinished(const TableRow& row)
{
    bool finished = false;
    // A readable flag settles the matter without a look at the keys. Only when it fails are they
    // read, and an error from them goes to the caller.
    if (!guarded([&] { finished = row["isOK"].logical(); }))
        return !finished;
    read_case_keys(row);
    return true;
}

bool unfinished_with_keys(const TableRow& row)
{
    if (!unfinished(row))
        return false;
    read_case_keys(row);
    return true;
}

Error of_queue_row(int recno, const Error& error)
{
    return recno == 0 ? error : Error{error.number, "Záznam " + QString::number(recno) + ": " + error.message};
}

Layout snapshot_layout(const Layout& queue)
{
    std::vector<Field> all = queue.fields();
    all.push_back(integer("Radek"));
    all.push_back(text("cSluzba", 30));
    return Layout{std::move(all)};
}

Attempt after_failure(Attempt before, qint64 ErrorCode)
{
    // Tested before the limit, so a row with 20 attempts stays open when no reply comes.
    if (ErrorCode == -99)
        return before;
    // From 19 a failure gives 20 and the row stays open. The next one leaves the count at 20 and
    // sets isOK, so the twenty-first counted failure closes the row.
    if (before.Poradi >= 20)
        return {before.Poradi, true};
    return {before.Poradi + 1, before.isOK};
}

// Kinds are optional and newcar is 0, so callers must ask whether a kind is there, not whether it
// is non-zero. A code given a kind must also stand in that kind's pair in codes_of, or its open
// rows hold nothing back.
std::vector<ServiceCode> service_codes()
{
    using namespace case_kinds;
    // The fourteen business-case codes share one sender, driven by their flows (panel/business_case_senders.h).
    const auto customer_update = &PanelBase::edit_cust;
    const auto location_update = &PanelBase::updatecarlocation;
    const auto location_cancel = &PanelBase::cancelupdatecarlocation;
    return {
        {"IUC", "InsertUpdateCustomer", {}, customer_update},
        {"IUV", "InsertUpdateCar", {}, &PanelBase::edit_car},
        {"ACC", "AssignCarToCustomer", {}, &PanelBase::ass_c_c},
        {"IB3", R"(InsertBussinesCase "3")", order, send_business_case},
        {"DB3", R"(DeleteBussinesCase "3")", order, send_business_case},
        {"IB0", R"(InsertBussinesCase "0")", newcar, send_business_case},
        {"DB0", R"(DeleteBussinesCase "0")", newcar, send_business_case},
        {"I23", R"(IBC2 "3 - SERVIS")", order2, send_business_case},
        {"D23", R"(DBC2 "3 - SERVIS")", order2, send_business_case},
        {"I20", R"(IBC2 "0 - SALON")", newcar2, send_business_case},
        {"D20", R"(DBC2 "0 - SALON")", newcar2, send_business_case},
        {"I12", R"(IBC2 "12 - PRODEJ")", counter_sale, send_business_case},
        {"D12", R"(DBC2 "12 - PRODEJ")", counter_sale, send_business_case},
        {"I13", R"(IBC2 "13 - PUJČOVNA")", rental, send_business_case},
        {"D13", R"(DBC2 "13 - PUJČOVNA")", rental, send_business_case},
        {"I11", R"(IBC2 "11 - OJETÉ VOZY")", usedcar, send_business_case},
        {"D11", R"(DBC2 "11 - OJETÉ VOZY")", usedcar, send_business_case},
        {"CUC", "CancelUpdateCarLocation", {}, location_cancel},
        {"UCL", "UpdateCarLocation", {}, location_update},
        {"CCL", "CancelUpdateCarLocation", {}, location_cancel},
    };
}

// The result points into codes, so that vector must outlive it and stay unchanged. The comparison
// respects case.
const ServiceCode* find_code(const std::vector<ServiceCode>& codes, const QString& code)
{
    const QString wanted = code.trimmed();
    const auto found = std::ranges::find(codes, wanted, &ServiceCode::code);
    return found == codes.end() ? nullptr : &*found;
}

// Only a strictly lower Radek counts, so a row does not block itself. Either code of the pair
// blocks: for an order, an open DB3 in record 4 holds back an IB3 of the same document in record
// 9. If record 4 already has 20 attempts, the viewer still waits for it and the runner does not.
bool earlier_case_open(const Table& snapshot, int kind, const CaseKeys& keys, GuardRule rule)
{
    const auto [insert, remove] = codes_of(kind);
    return snapshot.count_if([&insert = insert, &remove = remove, &keys, kind, rule](const TableRow& row) {
        const QString code = row["Sluzba"].trimmed();
        return row["Radek"].integer() < keys.Radek && !row["isOK"].logical() &&
               (rule == GuardRule::viewer || row["Poradi"].integer() < 20) && (code == insert || code == remove) &&
               same_case(row, kind, keys, rule);
    }) > 0;
}

QString payload_vin(const QString& AddParam)
{
    const std::optional<Record> document = read_row_document(AddParam);
    return document ? (*document)["vin"].text().trimmed() : QString{};
}

bool earlier_location_open(const Table& queue, int Radek, qint64 V_ID, const QString& AddParam)
{
    // Read outside the guarded row test, so an unreadable payload of the cancel itself raises to
    // the caller. With a non-zero V_ID the payload is not opened.
    const QString vin = V_ID == 0 ? payload_vin(AddParam) : QString{};
    return queue
        .find_if(unless_unreadable([&](const TableRow& row) {
            if (row.number() >= Radek || row.salvage("Sluzba").trimmed() != u"UCL" || state_for_order(row).isOK)
                return false;
            const qint64 car = row.salvage("V_ID").integer();
            // For a cancel with V_ID 0 the update must have 0 as well: the same VIN beside a V_ID
            // of 55 is no match. An empty VIN matches nothing, so two payloads without one are not
            // taken for one car.
            return V_ID != 0 ? car == V_ID
                             : car == 0 && !vin.isEmpty() && payload_vin(row.salvage("AddParam").text()) == vin;
        }))
        .has_value();
}

bool stamp_allows_run(const QString& stamp, DateTime now)
{
    // The difference is taken without sign, so a stamp ahead of the clock can allow a run too.
    // Within one day, 10:05:00 to 10:23:00 gives 102300 - 100500 = 1800 and may run; 10:59:59 to
    // 11:00:00 gives 4041 and may as well.
    return std::llabs(leading_integer(digits(now)) - leading_integer(stamp.trimmed())) >= 1800;
}

bool reference_data_stale(const QString& stored, Date today)
{
    const qint64 date = leading_integer(stored.trimmed());
    return date == 0 || date + 90 < leading_integer(digits(today));
}

} // namespace zur
