/*
 * Builds the ZUR attributes of a car from its host record, and reads and writes that record in the
 * host's vehicle table. The free functions work on the values handed to them, except the customer
 * look-up, which asks the host's relations. Loading and writing both go through `with_register`,
 * which supplies either the table that the host has open or a private opening. Loading accepts an
 * id or a VIN, while writing needs both to fit the same record. A ZUR car id can also go into a
 * file named after the host car.
 */
#include "car/host_car.h"

#include "helpers/escaping.h"
#include "helpers/formats.h"
#include "platform/core/decimal.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <cstdlib>

namespace zur {
namespace {

/// How far from today a date may lie to be sent.
constexpr qint64 date_window_days = 3000;

/// The text rule of the car attributes: trimmed, double quotes as apostrophes, cut to the limit, then escaped.
Escaped car_text(const Value& value, int limit = 0)
{
    // The cut comes before the escaping, so the limit counts the characters of the text itself and
    // cannot split an escape sequence. A limit of 0 leaves the length alone.
    QString text = value.trimmed().replace('"', '\'');
    if (limit > 0)
        text = text.left(limit);
    return conv_and(text);
}

/// The plate without its separators and the signs that ZUR refuses.
QString plate(const Value& value)
{
    return without(value.text(), u" -/*+\"&\\").trimmed();
}

bool within(const Value& number_text, qint64 lowest, qint64 highest)
{
    const qint64 number = leading_integer(number_text.trimmed());
    return number >= lowest && number <= highest;
}

bool near(Date date, Date today)
{
    // The distance counts in both directions: 3000 days back or ahead still passes, 3001 does not.
    return !date.isNull() && std::llabs(today.daysTo(date)) <= date_window_days;
}

} // namespace

// `V_Znac_ID` decides alone except for 10, where a filled `V_kat` turns "V" into "N". Any id not
// listed gives "F".
QString brand_letter(const Record& car)
{
    switch (car["V_Znac_ID"].integer()) {
    case 16:
        return "C";
    case 18:
        return "S";
    case 10:
        return car.has("V_kat") && !car["V_kat"].empty() ? "N" : "V";
    case 17:
        return "A";
    default:
        return "F";
    }
}

bool makers_vin(const QString& vin, const QString& prefix)
{
    // Every text starts with an empty one, so without the first test an unset prefix would make
    // each VIN the maker's.
    return !prefix.isEmpty() && vin.trimmed().startsWith(prefix);
}

// The parts are joined untrimmed, because `stored_model_key` splits a key by position.
QString host_model_key(const Record& car, const QString& vin_prefix)
{
    const auto stored = [&](const char* field) { return car[field].text(); };
    if (makers_vin(car["V_VIN"].text(), vin_prefix))
        return stored("V_DRUH") + stored("V_KOD");
    return stored("V_KOD") + stored("V_KOD2");
}

// "ABCDEF" is split into "AB" and "CDEF" for the maker's car, otherwise into "ABC" and "DEF".
// Characters after the sixth are dropped, and a short key leaves the second field shorter or
// empty.
Record stored_model_key(const QString& model_key, bool makers_car)
{
    if (makers_car)
        return {{"V_DRUH", model_key.left(2)}, {"V_KOD", model_key.mid(2, 4)}};
    return {{"V_KOD", model_key.left(3)}, {"V_KOD2", model_key.mid(3, 3)}};
}

XmlAttributes car_attributes(const Record& car, Date today)
{
    const QString letter = brand_letter(car);
    const auto filled = [&](const char* field) { return !car[field].empty(); };
    XmlAttributes attributes;
    attributes.add("Fabrikat", letter);
    attributes.add_filled("VIN", car["V_VIN"].trimmed());
    // The plate goes out whenever the host has one, also when nothing but separators was in it.
    attributes.add_if(filled("V_SPZ"), "LicencePlate", plate(car["V_SPZ"]));
    attributes.add_filled("ColorMemo", car_text(car["V_BARVA"]));
    attributes.add_filled("Color", car_text(car["V_K_BARVA"]));
    attributes.add_filled("Model", car_text(car["V_MODEL"]));
    if (letter == "A" || letter == "V" || letter == "S" || letter == "N")
        attributes.add_filled("ModelKey", car["V_KOD"].trimmed() + car["V_KOD2"].trimmed());
    attributes.add_filled("MotorSerialNr", car_text(car["V_MOT"], 16));
    attributes.add_filled("MotorTypeService", car_text(car["V_PROVED"], 4));
    // For "C", `V_KOD2` holds the gearbox type, which is why that letter gets no `ModelKey` above.
    if (letter == "C")
        attributes.add_filled("GearBoxTypeService", car_text(car["V_KOD2"], 4));
    attributes.add_filled("GearBoxSerialNr", car_text(car["V_PREVOD"], 10));
    for (const auto& [attribute, field] :
         {std::pair{"TechnicalInspectionExpired", "V_STK"}, std::pair{"EmissionsDate", "V_EMISE"}}) {
        const Date date = car[field].date();
        attributes.add_if(near(date, today), attribute, _dtoxml(date));
    }
    const struct {
        const char* attribute;
        const char* field;
        qint64 lowest;
        qint64 highest;
    } numbers[] = {{"EngineDisplacement", "V_OBSAH", 600, 8000},
                   {"EngineRating", "V_VYKON", 30, 500},
                   {"ProductionYear", "V_MODELR", 1980, 2030}};
    // Both limits are included: an engine rating of 500 is sent, 501 is left out. The range test
    // reads the number, but the host's trimmed text is what goes out.
    for (const auto& number : numbers) {
        const Value value = car[number.field];
        attributes.add_if(!value.empty() && within(value, number.lowest, number.highest), number.attribute,
                          value.trimmed());
    }
    return attributes;
}

qint64 zur_car_id(const Record& car)
{
    return leading_integer(car["V_KEY"].trimmed());
}

ZurCustomerIds zur_customer_ids(SystemObject& gokh, qint64 V_Z_ID, qint64 V_L_ID, bool user_needs_holder)
{
    ZurCustomerIds ids;
    const std::optional<Error> error = guarded([&] {
        const std::unique_ptr<CustomerRelations> relations = gokh.zakaznik_hodnoty();
        if (!relations)
            return;
        const auto first = [&](qint64 Z_ID) -> qint64 {
            const std::vector<CustomerRelation> found = relations->_get_relat_id(Z_ID, relation_types::zur_customer_id);
            return found.empty() ? 0 : found.front().R_ID;
        };
        if (V_Z_ID != 0)
            ids.holder = first(V_Z_ID);
        // With `user_needs_holder`, a user is looked up only after the holder's ZUR id was found.
        if (V_L_ID != 0 && (!user_needs_holder || ids.holder != 0))
            ids.user = first(V_L_ID);
        // Set last, so it tells "looked up, none found" (ids 0) from "could not look up".
        ids.available = true;
    });
    // A fresh result drops a holder id that was found before the failure.
    if (error)
        return {};
    return ids;
}

HostCarRegister::HostCarRegister(Workstation& workstation, RegisterRules rules)
    : workstation_{workstation}, rules_{rules}
{
}

bool HostCarRegister::with_register(const std::function<void(const Table& table, bool own)>& work) const
{
    Workspace& workspace = workstation_.workspace();
    if (const std::optional<Table> hosts = workspace.find(host_vehicles_alias)) {
        // The guard lives until the work is done, so seeking in the host's own table does not
        // leave the host on another record.
        const Table::PointerGuard pointer = hosts->keep_pointer();
        work(*hosts, true);
        return true;
    }
    const std::optional<OpenTable> own = usevozidla(workspace, workstation_.gokh(), rules_.private_in_use);
    if (!own)
        return false;
    work(*own, false);
    return true;
}

// The id goes first and the VIN is tried when it brought no car. After such a rescue `ErrCode`
// still holds -97 from the id, so success shows in `car`, not in the code.
LoadedCar HostCarRegister::load(qint64 V_ID, const QString& VIN) const
{
    LoadedCar loaded;
    const QString wanted = VIN.trimmed();
    loaded.opened = with_register([&](const Table& table, bool own) {
        // A private opening stands on its first row, so it always seeks.
        if (V_ID != 0) {
            if (!own || table.eof() || table["V_ID"].integer() != V_ID)
                table.seek("V_ID", V_ID);
            if (!table.eof() && table["V_ID"].integer() == V_ID) {
                loaded.car = table.record();
            } else {
                loaded.ErrCode = -97;
                loaded.ErrMessage = "Vozidlo nenalezeno - V_ID";
            }
        }
        if (!loaded.car && !wanted.isEmpty()) {
            // A host that already stands on a record with this VIN keeps it; a seek could land on
            // another record with the same VIN.
            if (!own || table.eof() || table["V_VIN"].trimmed() != wanted)
                table.seek("V_VIN", wanted);
            if (!table.eof() && table["V_VIN"].trimmed() == wanted) {
                loaded.car = table.record();
            } else {
                loaded.ErrCode = -97;
                loaded.ErrMessage = "Vozidlo nenalezeno - VIN";
            }
        }
    });
    return loaded;
}

WrittenCar HostCarRegister::write(qint64 V_ID, const QString& VIN, const Record& changes) const
{
    WrittenCar written;
    const QString wanted = VIN.trimmed();
    written.opened = with_register([&](const Table& table, bool own) {
        // Set before the checks, so the caller learns it also when the record is not accepted.
        written.private_opening = !own;
        // The record is found by its id, whatever the host stands on: two records may carry one VIN.
        if (V_ID == 0 || !table.seek("V_ID", V_ID) || table["V_VIN"].trimmed() != wanted)
            return;
        written.accepted = true;
        for (const Record::Entry& change : changes) {
            // Texts that differ in outer blanks only are the same: the host may write a number right-aligned.
            const Value current = table[change.name];
            // " 123" and "123" count as equal and are skipped, so such a field appears neither in
            // `refused` nor as a change.
            if (current.is_text() && change.value.is_text() ? current.trimmed() == change.value.trimmed()
                                                            : current == change.value)
                continue;
            // Each field is updated by itself, so one refused value does not hold back the others.
            if (guarded([&] { table.update({{change.name, change.value}}); }))
                written.refused << change.name;
            else
                written.changed = true;
        }
        if (written.changed && table.buffered())
            guarded([&] { table.commit(); });
        // Read again from the table, so the caller sees what the record holds after refusals too.
        written.car = table.record();
    });
    return written;
}

QString HostCarRegister::fallback_path(qint64 V_ID) const
{
    // For `V_ID` 4711 the path ends in "106\4711.ZUR" under the system root.
    return join_path(workstation_.gokh().cfn_systemroot, QString{"106\\%1.ZUR"}.arg(V_ID));
}

bool HostCarRegister::write_fallback(qint64 V_ID, qint64 car_id) const
{
    const QString path = native_path(fallback_path(V_ID));
    return !guarded([&] {
        // The folder has to exist before the file can be written; a failure in either step makes
        // the result false.
        make_folder(native_path(join_path(workstation_.gokh().cfn_systemroot, "106")));
        write_text_file(path, QString::number(car_id));
    });
}

void HostCarRegister::refresh_host_windows() const
{
    QWidgetList windows;
    for (QWidget* window : workstation_.desktop.open_windows())
        windows << window;
    for (CarCardPage* page : car_vozy_pages(windows))
        page->Refresh();
}

} // namespace zur
