#pragma once

// The host car record: one row of the host's vehicle register `Vozid_EV`, linked to its ZUR car by `V_KEY`, which
// holds the ZUR car id as decimal text (empty: not linked). Every window and builder that sends a host car, or writes
// what ZUR returned into one, goes through this file:
//
//     const HostCarRegister cars{workstation};
//     const LoadedCar loaded = cars.load(V_ID, VIN);
//     if (loaded.car)
//         xml.empty("Zur:CarDetailSet", car_attributes(*loaded.car, settings.vin_prefix, today));
//
// The register is the host's own opening when the host has it open in the default workspace under `Vozid_EV`: then
// the component sees and writes the host's buffer, and puts the host's record pointer back. Otherwise the register is
// opened once more, privately under `VozidXX`, for one operation.

#include "helpers/table_openers.h"
#include "platform/tables/record.h"
#include "platform/xml/writer.h"
#include "workstation/workstation.h"

#include <functional>
#include <optional>

namespace zur {

/// The alias under which the host keeps its vehicle register open.
inline constexpr auto host_vehicles_alias = "Vozid_EV";

// Rules of a host car, as functions of its record.

/// `Fabrikat`: brand 16 "C", 18 "S", 10 "V" (or "N" for a commercial vehicle, one with a `V_kat`), 17 "A", any other
/// "F". A record without the field `V_kat` counts as no commercial vehicle.
QString brand_letter(const Record& car);

/// Whether the VIN begins with the car maker's VIN prefix. An empty prefix matches nothing.
bool makers_vin(const QString& vin, const QString& prefix);

/// The model key as the car window shows it: `V_DRUH` and `V_KOD` for a car with the maker's VIN, `V_KOD` and
/// `V_KOD2` for every other, the fields as stored.
QString host_model_key(const Record& car, const QString& vin_prefix);

/// Where a model key taken from ZUR is stored: characters 1-2 in `V_DRUH` and 3-6 in `V_KOD` for a car of the maker,
/// characters 1-3 in `V_KOD` and 4-6 in `V_KOD2` for any other.
Record stored_model_key(const QString& model_key, bool makers_car);

/// The attributes of a car element sent to ZUR (InsertUpdateCar, and the car of a business case), from `Fabrikat` to
/// `ProductionYear` in their order. An empty value, or one that fails its rule, is left out; each is escaped once.
XmlAttributes car_attributes(const Record& car, Date today);

/// The ZUR car id that `V_KEY` holds: the number of its leading digits, 0 when it holds none.
qint64 zur_car_id(const Record& car);

/// The ZUR customer ids of a car's holder and user (a leasing company), from the host's relations of type 5.
struct ZurCustomerIds {
    qint64 holder = 0;
    qint64 user = 0;
    /// False when the host's customer relations could not be had; the ids are 0 then.
    bool available = false;
};

/// Looks both up for the host customers `V_Z_ID` and `V_L_ID` (0: none). With `user_needs_holder` the user's id is
/// looked up only for a car whose holder has one.
ZurCustomerIds zur_customer_ids(SystemObject& gokh, qint64 V_Z_ID, qint64 V_L_ID, bool user_needs_holder);

// The register.

/// What a load found.
struct LoadedCar {
    /// Every field of the record; none when no car was taken.
    std::optional<Record> car;
    /// -97 "Vozidlo nenalezeno - V_ID" or "... - VIN" for a search that failed, also when the other one then found
    /// the car; 0 otherwise.
    int ErrCode = 0;
    QString ErrMessage;
    /// The register could be had, the host's or a private one.
    bool opened = false;
};

/// What a write did.
struct WrittenCar {
    /// The register could be had.
    bool opened = false;
    /// The record of the car was found and carries the VIN: only then was anything tried.
    bool accepted = false;
    /// Some field was changed.
    bool changed = false;
    /// The fields whose change the table refused. The others were written all the same.
    QStringList refused;
    /// The write went to a private opening, not to the host's.
    bool private_opening = false;
    /// The record as it stands after the write.
    std::optional<Record> car;

    bool refused_field(const QString& field) const { return refused.contains(field, Qt::CaseInsensitive); }
};

/// Where the users of the register differ.
struct RegisterRules {
    /// What a private opening does when `VozidXX` is open already: the assignment window takes that opening.
    AliasInUse private_in_use = AliasInUse::refused;
};

class HostCarRegister {
public:
    explicit HostCarRegister(Workstation& workstation, RegisterRules rules = {});

    /// Finds the car by `V_ID` when that is not 0, else, or when that fails, by the trimmed `VIN` when that is not
    /// empty. On the host's opening a search seeks only when the current record is not the car already.
    LoadedCar load(qint64 V_ID, const QString& VIN) const;

    /// Writes `changes` into the record of `V_ID`, which must carry exactly the trimmed `VIN`. Each field is tried on
    /// its own; when one changed and the table buffers its changes, all pending changes of the table are committed,
    /// over what others have changed meanwhile. Only the fields whose value differs, texts trimmed, count as changed.
    WrittenCar write(qint64 V_ID, const QString& VIN, const Record& changes) const;

    /// The fallback file for a ZUR car id that the private opening refused: `106\<V_ID>.ZUR` under the system root,
    /// holding the id as decimal text without a line end. False when it cannot be written.
    bool write_fallback(qint64 V_ID, qint64 car_id) const;
    /// Where that file lies, as the host writes paths.
    QString fallback_path(qint64 V_ID) const;

    /// Has every open host car window read its car anew.
    void refresh_host_windows() const;

private:
    /// Runs `work` on the register; false, running nothing, when neither opening can be had. `own` tells the host's.
    bool with_register(const std::function<void(const Table& table, bool own)>& work) const;

    Workstation& workstation_;
    RegisterRules rules_;
};

} // namespace zur
