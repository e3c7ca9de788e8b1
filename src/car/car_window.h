#pragma once

// `_insertupdatecar`, the car synchronisation window: it keeps one host car in step with its ZUR car. The panel sends
// a queued car through it in batch mode, straight to InsertUpdateCar; a user who opens it (the host's entry procedure,
// or a queue row sent by hand) sees the look-up first: the host car beside what ZUR holds for its VIN, paired when the
// host car has no ZUR id yet, with a button for every ZUR value that differs.

#include "car/host_car.h"
#include "queries/car_queries.h"
#include "transport/sender_window.h"

namespace zur {

/// The InsertUpdateCar request for a host car: `Zur:CarDetailSet` with `Number` "0", the trimmed `V_KEY` as `CarId`
/// when it holds one, and the car attributes.
Request car_request(const RequestContext& context, const Record& car);

/// The two ZUR rows that the window compares: the first car of its GetCarSet and the first detail of its GetCarDetail.
/// Each is empty when the window's last look-up did not bring it.
struct ZurCar {
    std::optional<Record> set;
    std::optional<Record> detail;
};

/// One value that the window can copy from ZUR into the host car.
struct CopyKey {
    QString button;
    /// The key of `zapis_zur_carid`: the host field that takes the value.
    QString key;
    /// From the car detail rather than the car set.
    bool from_detail;
    QString zur_field;
};

/// All thirteen, in the order of the window's rows.
const std::vector<CopyKey>& copy_keys();

/// Whether the copy button of `copy` is shown: the ZUR value is not empty and differs from the host's, texts trimmed
/// and dates as dates. The model key compares the host's two fields that a ZUR car of its brand uses; the gearbox type
/// is offered only for a host car with the maker's VIN. Nothing when the row that the value comes from is missing.
std::optional<bool> offers_copy(const CopyKey& copy, const Record& host_car, const ZurCar& zur,
                                const QString& vin_prefix);

/// What a copy writes into the host record: the model key in two fields by its storage rule, the gearbox type only for
/// a ZUR car of the maker, every other value into its field as ZUR gave it. Empty when there is nothing to write.
Record copied_fields(const CopyKey& copy, const ZurCar& zur, const QString& vin_prefix);

class _insertupdatecar final : public SenderWindow {
public:
    /// The entry procedure's way: the window loads the car and looks it up by itself. Null without a panel.
    static std::unique_ptr<_insertupdatecar> create(Workstation& workstation, const QString& VIN = {},
                                                    const Value& V_ID = {});

    // The car and its link. `DO` takes the host car id.

    qint64 V_ID = 0;
    /// The window's VIN, trimmed.
    QString VIN;
    /// The ZUR car id of the host car as the window knows it.
    qint64 ZUR_CarID = 0;
    /// The ZUR car id to be written into `V_KEY`.
    qint64 Req_ZUR_CarID = 0;
    qint64 V_Z_ID = 0;
    qint64 V_L_ID = 0;
    /// ZUR customer ids of holder and user.
    qint64 Dunel_CustId_D = 0;
    qint64 Dunel_CustId_L = 0;
    /// Every field of the loaded record, kept in step with what the window has copied into it since.
    std::optional<Record> oVozidlo;
    /// Handed back to the caller; this window never sets it.
    qint64 ZUR_CustId = 0;

    // The car record operations.

    /// Finds the window's car by `V_ID`, else by `VIN`, and takes it: true when a car was taken.
    bool nactiobjektvozu();
    /// Looks up the ZUR customer ids of holder and user.
    void nactiiddrzitele();
    /// Writes the ZUR car id (`key` empty or "V_KEY") or copies one ZUR value into the host record. True when the
    /// record now holds what was to be written, or, for the car id, the fallback file took it.
    bool zapis_zur_carid(const QString& key = {});
    /// Clears `V_KEY`. True when it is empty now.
    bool zrus_zur_dunel();

    // The steps.

    /// The look-up: GetCarSet, then GetCarDetail, then the comparison.
    void cmdSend();
    /// The comparison and the pairing.
    void grdnastav();
    /// Sends the car.
    void cmdInsertUpdateCar();

    /// What the window compares.
    const ZurCar& zur() const { return zur_; }

private:
    friend class SenderWindow;
    _insertupdatecar(Workstation& workstation, const Connection& panel, const QString& VIN, const Value& V_ID);

    Start begin(const Value& key) override;
    void step(int akce) override;

    void copy(const CopyKey& key);
    void unlink();
    void hide_copy_buttons();
    void look_up(CarLookUp kind);
    void open_holder();
    void open_customers();
    void list_packets();
    void open_prepaid();
    QString vin_prefix() const { return workstation.settings.vin_prefix; }
    Value host_value(const QString& field) const;
    Value zur_value(bool detail, const QString& field) const;
    /// Whether a write reached the window's car: false when the register could not be had, or, with -99 "Nesoulad
    /// V_ID a VIN", when the record of `V_ID` is another car's.
    bool reached_car(const WrittenCar& written);
    /// Sets on the car object each copied value that the register took; those values, trimmed and joined.
    QString take_copied(const Record& changes, const WrittenCar& written);

    HostCarRegister cars_;
    ZurCar zur_;
    /// `lblV_ID`: the host car id once the car was found by it.
    qint64 shown_V_ID_ = 0;
    /// `txtV_KOD` after a copy of the ZUR model key: the two parts written, which need not be those that the host
    /// model key of the car's VIN joins.
    std::optional<QString> copied_model_key_;
    bool vin_mismatch_ = false;
    bool car_id_mismatch_ = false;

    Button cmdSend_;
    Button cmdInsertUpdateCar_;
    Button cmdOdpojit_;
    Button cmdInsertCustomer_;
    std::vector<Button> copy_buttons_;
};

} // namespace zur
