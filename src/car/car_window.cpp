/*
 * Compares a host car with what ZUR holds for its VIN, lets the user copy ZUR's values into the
 * host record and sends the car to ZUR. begin or the timed step -1 loads the record; cmdSend then
 * fills zur_ with ZUR's set and detail rows, and grdnastav turns them into copy buttons, colours,
 * errors and, where possible, a pairing. A VIN unknown to ZUR leads on to cmdInsertUpdateCar,
 * which sends the host record and stores the car id from the reply. Req_ZUR_CarID must be set
 * before zapis_zur_carid writes the id.
 */
#include "car/car_window.h"

#include "customer/popup_window.h"
#include "customer/sync_window.h"
#include "helpers/logos.h"
#include "platform/core/decimal.h"
#include "platform/ui/boxes.h"
#include "queries/call_ws.h"
#include "queries/requests.h"
#include "queries/viewers/prepaid_services_window.h"

namespace zur {
namespace {

using namespace std::chrono_literals;

constexpr QColor mismatch{128, 0, 0};

/// The codes with which GetCarSet says that ZUR does not know the VIN: the window then sends the car unasked.
bool unknown_vin(const QString& code)
{
    return code == "-303" || code == "-357" || code == "-305";
}

/// The number of a call's outcome: the transport's failure, else ZUR's return code.
int code_of(const Answer& answer)
{
    return static_cast<int>(answer.lnchyba != 0 ? answer.lnchyba : leading_integer(answer.rcval.trimmed()));
}

bool same(const Value& host, const Value& zur)
{
    // One date is enough to have both sides compared as dates. Otherwise the trimmed texts are
    // compared, so the blanks that pad a host field make no difference.
    if (zur.is_date() || host.is_date())
        return host.date() == zur.date();
    return host.trimmed() == zur.trimmed();
}

/// What a box shows of a value: dates day first.
Value shown(const Value& value)
{
    if (value.is_date())
        return value.date().isNull() ? QString{} : display(value.date());
    return value;
}

/// The value that ZUR holds for a copy button; none before ZUR's car set has been read.
std::optional<Value> offered_value(const CopyKey& copy, const ZurCar& zur)
{
    const std::optional<Record>& row = copy.from_detail ? zur.detail : zur.set;
    // The set row is required even for a value from the detail row, because offers_copy and
    // copied_fields read Fabrikat and VIN from it without a further test.
    if (!row || !zur.set)
        return std::nullopt;
    return (*row)[copy.zur_field];
}

TextBox shown_box(const QString& name, std::function<Value()> value)
{
    // The function is kept and asked again on display, so a box follows a newly loaded record or
    // reply without being told.
    return box(name, [value = std::move(value)] { return shown(value()); }).read_only();
}

} // namespace

Request car_request(const RequestContext& context, const Record& car)
{
    XmlAttributes set{{"Number", "0"}};
    set.add_filled("CarId", car["V_KEY"].trimmed());
    set.add(car_attributes(car, context.now.date()));
    return servlet_request(context, operations::InsertUpdateCar,
                           [&](XmlWriter& xml) { xml.empty("Zur:CarDetailSet", set); });
}

const std::vector<CopyKey>& copy_keys()
{
    // The one static list matters: the buttons hold references into it, copy compares addresses,
    // and copy_buttons_ uses the same order. A new entry also needs its button placed in the
    // constructor's rows.
    static const std::vector<CopyKey> keys{
        {"cmdV_Model", "V_MODEL", false, "Model"},
        {"cmdV_Barva", "V_BARVA", false, "ColorMemo"},
        {"cmdV_K_Barva", "V_K_BARVA", false, "Color"},
        {"cmdV_Kod", "V_KOD", false, "ModelKey"},
        {"cmdV_Dat_prod", "V_DAT_PROD", false, "DateSold"},
        {"cmdV_STK", "V_STK", true, "TIE"},
        {"cmdV_Emise", "V_EMISE", true, "EmiDat"},
        {"cmdV_Proved", "V_PROVED", true, "MotorType"},
        {"cmdV_Mot", "V_MOT", true, "MotorNr"},
        {"cmdV_KOD2", "V_KOD2", true, "GearBoxTyp"},
        {"cmdV_Vykon", "V_VYKON", true, "EngineRati"},
        {"cmdV_Obsah", "V_OBSAH", true, "EngDis"},
        {"cmdV_Modelr", "V_MODELR", true, "ModelYear"},
    };
    return keys;
}

// Has three outcomes: no value means that ZUR's row is not there and the button stays as it is,
// false hides the button, and true shows it.
std::optional<bool> offers_copy(const CopyKey& copy, const Record& host_car, const ZurCar& zur,
                                const QString& vin_prefix)
{
    const std::optional<Value> offered = offered_value(copy, zur);
    if (!offered)
        return std::nullopt;
    const Value& value = *offered;
    // A blank from ZUR is not offered, so copying cannot wipe a filled host field.
    if (value.empty())
        return false;
    if (copy.key == "V_KOD") {
        // The host keeps the model key in two parts, and which two depends on the make. For make
        // "C", V_DRUH "AB" and V_KOD "123" equal ZUR's "AB123" and nothing is offered; for another
        // make the same key would be V_KOD "AB" and V_KOD2 "123".
        const bool makers = (*zur.set)["Fabrikat"].trimmed() == "C";
        const QString host = makers ? host_car["V_DRUH"].trimmed() + host_car["V_KOD"].trimmed()
                                    : host_car["V_KOD"].trimmed() + host_car["V_KOD2"].trimmed();
        return host != value.trimmed();
    }
    // On other makes V_KOD2 holds the second part of the model key, as joined above, so ZUR's
    // gearbox type must not be offered for it.
    if (copy.key == "V_KOD2" && !makers_vin(host_car["V_VIN"].text(), vin_prefix))
        return false;
    return !same(host_car[copy.key], value);
}

Record copied_fields(const CopyKey& copy, const ZurCar& zur, const QString& vin_prefix)
{
    const std::optional<Value> offered = offered_value(copy, zur);
    if (!offered)
        return {};
    const Value& value = *offered;
    const bool makers_car = (*zur.set)["Fabrikat"].trimmed() == "C" || makers_vin((*zur.set)["VIN"].text(), vin_prefix);
    // The model key is not stored as one value under its own name; stored_model_key turns it into
    // the record of changes, depending on the make.
    if (copy.key == "V_KOD")
        return stored_model_key(value.text(), makers_car);
    // An empty record means no change: the gearbox type would overwrite part of the model key
    // here.
    if (copy.key == "V_KOD2" && !makers_car)
        return {};
    return {{copy.key, value}};
}

std::unique_ptr<_insertupdatecar> _insertupdatecar::create(Workstation& workstation, const QString& VIN,
                                                           const Value& V_ID)
{
    return make<_insertupdatecar>(workstation, VIN, V_ID);
}

_insertupdatecar::_insertupdatecar(Workstation& workstation, const Connection& panel, const QString& VIN,
                                   const Value& V_ID)
    : SenderWindow{workstation, panel, "_insertupdatecar", "GetCarSet"},
      V_ID{V_ID.integer()},
      VIN{VIN.trimmed()},
      cars_{workstation},
      cmdSend_{button("cmdSend", "Odeslat", [this] { cmdSend(); })},
      cmdInsertUpdateCar_{button("cmdInsertUpdateCar", "Odeslat", [this] { cmdInsertUpdateCar(); }).hidden()},
      cmdOdpojit_{button("cmdOdpojit", "Odpojit vozidlo", [this] { unlink(); }).hidden()},
      cmdInsertCustomer_{
          button("cmdInsertCustomer", "Zapsat držitele", [this] { open_holder(); }).hidden().enabled_when([this] {
              return Dunel_CustId_D == 0;
          })}
{
    const QIcon arrow = style()->standardIcon(QStyle::SP_ArrowLeft);
    // Capturing the key by reference is sound because the list is static and outlives the window.
    // The buttons stay hidden until grdnastav has compared the values.
    for (const CopyKey& key : copy_keys())
        copy_buttons_.push_back(button(key.button, QString{}, [this, &key] { copy(key); })
                                    .icon(arrow)
                                    .tip("Převzít hodnotu ze ZUR")
                                    .hidden());
    // Finds a button by its object name. A name that is not in copy_keys gives an empty layout
    // item instead of an error, so a misspelt name shows up only as a gap.
    const auto copy_button = [this](const QString& name) -> LayoutItem {
        for (const Button& button : copy_buttons_)
            if (button->objectName() == name)
                return button;
        return {};
    };
    const auto host = [this](const QString& name, const QString& field) {
        return shown_box(name, [this, field] { return host_value(field); });
    };
    const auto from_set = [this](const QString& name, const QString& field) {
        return shown_box(name, [this, field] { return zur_value(false, field); });
    };
    const auto from_detail = [this](const QString& name, const QString& field) {
        return shown_box(name, [this, field] { return zur_value(true, field); });
    };
    // Host box and ZUR box share one colour, driven by the flags that grdnastav sets, so both
    // sides of a mismatch are marked together.
    const Live<QColor> vin_colour{[this] { return vin_mismatch_ ? mismatch : QColor{}; }};
    const Live<QColor> car_id_colour{[this] { return car_id_mismatch_ ? mismatch : QColor{}; }};
    const QPixmap zur = zur_logo(workstation.host).scaledToHeight(16, Qt::SmoothTransformation);

    // Here this->VIN is needed, as the plain name is the constructor's parameter; the box belongs
    // to the trimmed member, which begin later replaces.
    const std::vector<LayoutItems> rows{
        {box("txtVIN_Dunel", this->VIN).read_only().width(20).colour(vin_colour).caption("VIN"),
         from_set("txtVin", "VIN").width(20).colour(vin_colour)},
        {box("txtCarID_Dunel", ZUR_CarID).read_only().colour(car_id_colour).caption("ZUR ID V"),
         from_set("txtCarId", "CarId").colour(car_id_colour),
         picture(zur).named("IMG_ZUR_car").visible_when([this] { return ZUR_CarID != 0; })},
        {label(" ").caption("Výrobce"), from_set("txtFabrikat", "Fabrikat")},
        {host("txtV_SPZ", "V_SPZ").caption("RZ"), from_set("txtLicencePla", "LicencePla")},
        {host("txtv_model", "V_MODEL").width(30).caption("Model"), from_set("txtModel", "Model").width(30),
         copy_button("cmdV_Model")},
        {host("txtv_barva", "V_BARVA").width(30).caption("Barva"), from_set("txtColorMemo", "ColorMemo").width(30),
         copy_button("cmdV_Barva")},
        {host("txtv_k_barva", "V_K_BARVA").caption("Kód barvy"), from_set("txtColor", "Color"),
         copy_button("cmdV_K_Barva")},
        {shown_box("txtV_KOD",
                   [this] {
                       // After a copy the key just written is shown in place of the one put
                       // together from the record, until the next load clears it.
                       if (copied_model_key_)
                           return Value{*copied_model_key_};
                       return oVozidlo ? Value{host_model_key(*oVozidlo, vin_prefix())} : Value{};
                   })
             .caption("Key"),
         from_set("txtModelKey", "ModelKey"), copy_button("cmdV_Kod")},
        {host("txtv_dat_prod", "V_DAT_PROD").caption("Prodáno"), from_set("txtDateSold", "DateSold"),
         copy_button("cmdV_Dat_prod")},
        {host("txtV_STK", "V_STK").caption("Platnost"), from_set("txtTIE", "TIE"), copy_button("cmdV_STK")},
    };
    const std::vector<LayoutItems> detail_rows{
        {label(" ").caption("Technická"), from_detail("txtTIL", "TIL")},
        {host("txtV_Emise", "V_EMISE").caption("Emise"), from_detail("txtEmiDat", "EmiDat"), copy_button("cmdV_Emise")},
        {host("txtV_proved", "V_PROVED").caption("Motor"),
         Row{from_detail("txtMotorType", "MotorType").width(16), from_detail("txtMTS", "MTS")},
         copy_button("cmdV_Proved")},
        {host("txtV_mot", "V_MOT").caption("Číslo"),
         Row{from_detail("txtMotorNr", "MotorNr").width(16), from_detail("txtMSN", "MSN")}, copy_button("cmdV_Mot")},
        {host("txtV_kod2", "V_KOD2").caption("Převodovka"),
         Row{from_detail("txtGBT", "GearBoxTyp").width(16), from_detail("txtGBTS", "GBTS")}, copy_button("cmdV_KOD2")},
        {host("txtv_prevod", "V_PREVOD").caption("Číslo"), from_detail("txtGBSN", "GBSN")},
        {host("txtV_Vykon", "V_VYKON").caption("Výkon"), from_detail("txtEngineRati", "EngineRati"),
         copy_button("cmdV_Vykon")},
        {host("txtV_Obsah", "V_OBSAH").caption("Obsah"), from_detail("txtEngDis", "EngDis"), copy_button("cmdV_Obsah")},
        {host("txtV_Modelr", "V_MODELR").caption("Model. rok"), from_detail("txtModelYear", "ModelYear"),
         copy_button("cmdV_Modelr")},
        {Row{box("txtDunel_CustId_D", Dunel_CustId_D).read_only().tip("Identifikátor držitele vozidla v ZUR"),
             picture(zur).named("img_ZUR_cusD").visible_when([this] { return Dunel_CustId_D != 0; })}
             .caption("ZUR ID Z"),
         Row{box("txtDunel_CustId_L", Dunel_CustId_L).read_only(),
             picture(zur).named("img_ZUR_cusL").visible_when([this] { return Dunel_CustId_L != 0; })}
             .caption("ZUR ID L")},
    };

    const auto has_car_id = [this] { return ZUR_CarID != 0; };
    set_body(frame_body(
        Column{
            Row{Group{"Vozidlo: Dunel a ZUR", Cells{rows}}, Group{"Karta vozidla: Dunel a ZUR", Cells{detail_rows}}},
            Row{label("Vozidlo v Dunelu:"), label("lblV_ID", [this] { return QString::number(shown_V_ID_); }).bold(),
                cmdInsertUpdateCar_, cmdOdpojit_, cmdInsertCustomer_, Stretch{},
                button("cmdGetCustomerToCar", "Vlastník vozidla", [this] { open_customers(); })
                    .enabled_when(has_car_id),
                button("cmdGetCarDetail", "Karta vozidla", [this] { look_up(CarLookUp::detail); })
                    .enabled_when(has_car_id),
                button("cmdCarPriceDetail", "Podrobnosti nákupu", [this] { look_up(CarLookUp::price_detail); }),
                button("cmdCarDescriptionSet", "Technický průkaz", [this] { look_up(CarLookUp::description); }),
                button("cmdCarOrderInfoSet", "Servisní smlouvy", [this] { look_up(CarLookUp::order_info); }),
                button("cmdPakety", "Dotaz za pakety", [this] { list_packets(); }),
                button("cmdgetprepaidservicebusinesscase", "Předplacený servis", [this] { open_prepaid(); })},
        },
        {cmdSend_}));
    // The warnings' grid is as wide as the window, where the longest warning takes two lines: rows of two lines leave
    // the window room on a small screen.
    warnings.grdWarning.row_lines(2);

    // With a VIN from the caller the window starts by itself through step -1. Without one it waits
    // for begin.
    if (!this->VIN.isEmpty())
        arm(-1, 100ms);
}

Value _insertupdatecar::host_value(const QString& field) const
{
    return oVozidlo ? (*oVozidlo)[field] : Value{};
}

Value _insertupdatecar::zur_value(bool detail, const QString& field) const
{
    const std::optional<Record>& row = detail ? zur_.detail : zur_.set;
    return row ? (*row)[field] : Value{};
}

Start _insertupdatecar::begin(const Value& key)
{
    if (!key.is_number())
        return Start::refused();
    V_ID = key.integer();
    if (!nactiobjektvozu())
        return Start::refused();
    // The record's VIN replaces the caller's. Later writes pass it together with V_ID, and the
    // pair must match for the write to be accepted.
    VIN = (*oVozidlo)["V_VIN"].trimmed();
    // Set without a condition, unlike in nactiobjektvozu, which fills the id only while it is 0:
    // an id kept from an earlier car must not stay.
    ZUR_CarID = zur_car_id(*oVozidlo);
    if (VIN.isEmpty()) {
        ErrCode = -97;
        ErrMessage = "VIN vozidla je prázdný";
        return Start::refused();
    }
    // An automatic run goes straight to sending the car with step 2, while a user first gets the
    // comparison of step 0.
    if (Automat)
        return Start::work(2, 400ms);
    return Start::work(0, 200ms);
}

void _insertupdatecar::step(int akce)
{
    switch (akce) {
    case -1:
        // No finish is needed on failure, since nactiobjektvozu has already called it.
        if (nactiobjektvozu())
            arm(0, 1000ms);
        return;
    case 0:
        cmdSend();
        return;
    case 2:
        cmdInsertUpdateCar();
        return;
    default:
        return;
    }
}

bool _insertupdatecar::nactiobjektvozu()
{
    const LoadedCar loaded = cars_.load(V_ID, VIN);
    if (loaded.ErrCode != 0) {
        ErrCode = loaded.ErrCode;
        ErrMessage = loaded.ErrMessage;
    }
    // A record counts as loaded even if an error code came with it; the code is kept for display.
    if (loaded.car) {
        oVozidlo = loaded.car;
        // The remembered key belongs to the state before this load, and the record now speaks for
        // itself.
        copied_model_key_.reset();
        const Record& car = *oVozidlo;
        if (V_ID != 0 && car["V_ID"].integer() == V_ID)
            shown_V_ID_ = V_ID;
        // From here on members are filled only while they are 0 or empty, so values set before the
        // load win over the record. With V_ID 0 and a VIN given, the car is found by VIN and its
        // id is picked up here.
        if (ZUR_CarID == 0)
            ZUR_CarID = zur_car_id(car);
        if (VIN.isEmpty())
            VIN = car["V_VIN"].trimmed();
        if (V_ID == 0)
            V_ID = car["V_ID"].integer();
        if (V_Z_ID == 0)
            V_Z_ID = car["V_Z_ID"].integer();
        if (V_L_ID == 0)
            V_L_ID = car["V_L_ID"].integer();
        // Must follow the lines above, which supply the V_Z_ID and V_L_ID that it looks up.
        nactiiddrzitele();
        return true;
    }
    // The general code -98 is used only when the load named no reason of its own.
    if (ErrCode == 0) {
        ErrCode = -98;
        ErrMessage = "Nenačten objekt vozidla";
        rcval = "-98";
        rcmsg = ErrMessage;
        _refresh_error();
    }
    finish();
    return false;
}

void _insertupdatecar::nactiiddrzitele()
{
    const ZurCustomerIds ids = zur_customer_ids(workstation.gokh(), V_Z_ID, V_L_ID, true);
    // If the ids cannot be read, the ones already held stay, and only Chyba records the failure.
    if (!ids.available) {
        Chyba = "Nenačteny ZUR ID";
        return;
    }
    Dunel_CustId_D = ids.holder;
    Dunel_CustId_L = ids.user;
}

// Writes either the ZUR car id, for an empty key or "V_KEY", or one value copied from ZUR. The
// result tells whether the host took it, not whether ZUR was asked.
bool _insertupdatecar::zapis_zur_carid(const QString& key)
{
    if (!oVozidlo)
        return false;
    const bool car_id = key.isEmpty() || key == "V_KEY";
    const auto copy = std::ranges::find(copy_keys(), key, &CopyKey::key);
    if (!car_id && copy == copy_keys().end())
        return false;

    const QString id_text = QString::number(Req_ZUR_CarID);
    // An id of 0 gives an empty set of changes, so V_KEY is never overwritten with "0".
    const Record changes = car_id ? (Req_ZUR_CarID != 0 ? Record{{"V_KEY", id_text}} : Record{})
                                  : copied_fields(*copy, zur_, vin_prefix());
    const WrittenCar written = cars_.write(V_ID, VIN, changes);
    if (!reached_car(written))
        return false;

    bool held = false;
    if (car_id) {
        // The id is judged by reading the record back, not by the absence of a refusal. The
        // fallback is tried only when V_KEY itself was refused in a private opening, and ZUR_CarID
        // follows only once the id is held.
        held = written.car && (*written.car)["V_KEY"].trimmed() == id_text;
        if (!held && written.refused_field("V_KEY") && written.private_opening)
            held = cars_.write_fallback(V_ID, Req_ZUR_CarID);
        if (held)
            ZUR_CarID = Req_ZUR_CarID;
    } else {
        // A copied value counts as held only if no field was refused. A model key may change more
        // than one field, so part of it can be stored while the result is still false.
        held = written.refused.isEmpty();
        const QString written_key = take_copied(changes, written);
        if (copy->key == "V_KOD" && held && !changes.empty())
            copied_model_key_ = written_key;
    }
    // One refusal withdraws the whole set of copy buttons, not just the one pressed.
    if (!written.refused.isEmpty())
        hide_copy_buttons();
    // Comes after the write and any fallback, so that the host's windows are refreshed from the
    // final state.
    cars_.refresh_host_windows();
    return held;
}

QString _insertupdatecar::take_copied(const Record& changes, const WrittenCar& written)
{
    QString written_key;
    for (const Record::Entry& change : changes)
        if (!written.refused_field(change.name)) {
            // Only fields that the host accepted enter the loaded record, which keeps it equal to
            // what is stored. The accepted parts are joined in the order of the changes: "AB" and
            // "123" give "AB123".
            oVozidlo->set(change.name, change.value.is_text() ? Value{change.value.trimmed()} : change.value);
            written_key += change.value.trimmed();
        }
    return written_key;
}

bool _insertupdatecar::reached_car(const WrittenCar& written)
{
    // A record that could not be opened sets no code here, in contrast to a mismatch of V_ID and
    // VIN, which sets -99.
    if (!written.opened)
        return false;
    if (!written.accepted) {
        ErrCode = -99;
        ErrMessage = "Nesoulad V_ID a VIN";
        return false;
    }
    return true;
}

bool _insertupdatecar::zrus_zur_dunel()
{
    if (!oVozidlo)
        return false;
    const WrittenCar written = cars_.write(V_ID, VIN, {{"V_KEY", QString{}}});
    if (!reached_car(written))
        return false;
    // Unlinking counts only when the record read back shows an empty V_KEY; until then ZUR_CarID
    // keeps its value.
    if (!written.car || !(*written.car)["V_KEY"].trimmed().isEmpty())
        return false;
    Odeslani_OK = true;
    ZUR_CarID = 0;
    return true;
}

void _insertupdatecar::cmdSend()
{
    if (!is_full_vin(VIN))
        return;
    const Answer answer = call(car_set(context(), VIN.trimmed(), {.encoding = Encoding::windows_1250}),
                               {._odesilat = reports_this_attempt(workstation)});
    // No request went out, so the earlier result and the compared rows stay untouched.
    if (!answer.asked)
        return;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    show_result(rcval, rcmsg);

    // Only what this look-up brought is compared: a table that an earlier call left behind is another car's.
    zur_ = {};
    Workspace& tables = workstation.workspace();
    if (answer.made("x_GetCarSet")) {
        const Table set = tables.table("x_GetCarSet");
        set.go_top();
        zur_.set = set.record();

        shape_on();
        // The detail table may be left from another car. It is remembered before the query, and a
        // table that is still the same one afterwards is not taken as this car's.
        const std::optional<Table> detail_before = tables.find("x_GetCarDetail");
        if (const std::unique_ptr<call_ws> query = call_ws::create(workstation)) {
            query->Close_Cursor = false;
            // The query object escapes the VIN itself.
            query->get_car_det(VIN);
            rcval = query->rcval;
            rcmsg = query->rcmsg;
            show_result(rcval, rcmsg);
            const std::optional<Table> detail = tables.find("x_GetCarDetail");
            if (detail && !(detail_before && *detail_before == *detail)) {
                UsedCursor.add("x_GetCarDetail");
                detail->go_top();
                // An empty detail table leaves zur_.detail unset, so the copy buttons that need
                // the detail row keep their state.
                if (!detail->eof())
                    zur_.detail = detail->record();
            }
        }
        shape_off();
        // Sets the flags and errors first; refresh then brings the colours and values into the
        // boxes.
        grdnastav();
        refresh();
        return;
    }
    const int code = code_of(answer);
    // Sending needs the loaded host record. Without it an unknown VIN falls through and is
    // reported as an error below.
    if (unknown_vin(answer.rcval.trimmed()) && oVozidlo) {
        arm(2, 400ms);
        return;
    }
    // An error already recorded is not replaced by the outcome of this look-up.
    if (ErrCode == 0 && !rcval.isEmpty()) {
        ErrCode = code;
        ErrMessage = rcmsg;
    }
}

void _insertupdatecar::grdnastav()
{
    if (!zur_.set)
        return;
    const Record& set = *zur_.set;
    const Record host = oVozidlo.value_or(Record{});
    // The index ties a key to its button, as both lists have the same order. No answer from
    // offers_copy leaves the button's visibility alone.
    for (std::size_t i = 0; i < copy_keys().size(); ++i)
        if (const std::optional<bool> offered = offers_copy(copy_keys()[i], host, zur_, vin_prefix()))
            copy_buttons_[i]->setVisible(*offered);

    const qint64 zur_car = set["CarId"].integer();
    // Remembers the id that zapis_zur_carid would write; a 0 from ZUR does not erase one
    // remembered earlier.
    if (zur_car != 0)
        Req_ZUR_CarID = zur_car;

    vin_mismatch_ = set["VIN"].trimmed() != VIN;
    // A host car without an id is no mismatch but a candidate for pairing: host 0 and ZUR 55 can
    // be paired, host 40 and ZUR 55 gives -95.
    car_id_mismatch_ = ZUR_CarID != 0 && ZUR_CarID != zur_car;
    if (vin_mismatch_) {
        // With different VINs, unlinking is offered here only if the host record carries the very
        // id that ZUR returned; a differing id is dealt with below.
        if (ZUR_CarID != 0 && ZUR_CarID == zur_car) {
            cmdOdpojit_->show();
            cmdInsertUpdateCar_->hide();
        }
        ErrCode = -95;
        ErrMessage = "Nesoulad VIN v vozidla a ZUR";
    }
    // Runs after the VIN check, so its message stands when both differ.
    if (car_id_mismatch_) {
        cmdOdpojit_->show();
        cmdInsertUpdateCar_->hide();
        ErrCode = -95;
        ErrMessage = "Nesoulad CarID v ZUR";
    }

    // A pairing counts only when the record holds the id now: one that was refused leaves "Odeslat" to the user.
    const bool paired = ErrCode == 0 && ZUR_CarID == 0 && zur_car != 0 && zapis_zur_carid("V_KEY");
    // The write is the last operand of the condition above, so it happens only when there is no
    // error, the host has no id and ZUR has one.
    if (paired) {
        Odeslani_OK = true;
    } else {
        Odeslani_OK = false;
        // Sending and unlinking exclude each other. isHidden asks for the button's own state,
        // whereas isVisible would also be false while the window itself is not yet shown.
        cmdInsertUpdateCar_->setVisible(cmdOdpojit_->isHidden());
    }
    // Offered only to a user, not in an automatic run, and only when the holder has no ZUR id and
    // nothing has failed.
    if (Dunel_CustId_D == 0 && !Automat && ErrCode == 0)
        cmdInsertCustomer_->show();
}

void _insertupdatecar::cmdInsertUpdateCar()
{
    if (!oVozidlo) {
        // Without a record there is nothing to send, but the run still has to be closed.
        finish();
        return;
    }
    const Answer answer = call(car_request(context(), *oVozidlo), {});
    if (answer.asked) {
        rcval = answer.rcval;
        rcmsg = answer.rcmsg;
        show_result(rcval, rcmsg);
        // Only the rows of this reply count: a failed second send must not read the first one's success.
        if (answer.made("x_InsUpdCar")) {
            const Table results = workstation.workspace().table("x_InsUpdCar");
            results.go_top();
            const qint64 code = results["ErrCode"].integer();
            const QString message = results["ErrMessage"].trimmed();
            const qint64 car_id = results["CarId"].integer();
            // A refusal needs both a code and a message; its text is cut to 200 characters for the
            // label, while ErrMessage keeps it whole.
            if (code != 0 && !message.isEmpty()) {
                ErrCode = static_cast<int>(code);
                ErrMessage = message;
                errors.lblErrCode->setText(QString::number(code));
                errors.lblMessage->setText(message.left(200));
                grdnastaverror();
            } else {
                if (code == 0 && car_id != 0) {
                    ErrCode = 0;
                    ErrMessage.clear();
                    // Must be set first: zapis_zur_carid takes the id from this member, not as an
                    // argument.
                    Req_ZUR_CarID = car_id;
                    zapis_zur_carid("V_KEY");
                    back_to_height();
                    // ZUR has the car: that is the success, whatever became of the write-back.
                    Odeslani_OK = true;
                }
                _refresh_error();
                // Warnings can come with an accepted car. They are shown only if this reply
                // brought the table and it has rows.
                if (answer.made("x_CarWarningSet") && !workstation.workspace().table("x_CarWarningSet").empty())
                    grdnastavwarning(RecordSource{workstation.workspace(), "x_CarWarningSet"});
            }
        } else if (ErrCode == 0 && !rcval.isEmpty()) {
            ErrCode = code_of(answer);
            ErrMessage = rcmsg;
            _refresh_error();
        }
    }
    finish();
}

void _insertupdatecar::copy(const CopyKey& key)
{
    zapis_zur_carid(key.key);
    // Compares addresses, which works because the key is an element of the static list. The button
    // goes whether or not the host took the value.
    for (std::size_t i = 0; i < copy_keys().size(); ++i)
        if (&copy_keys()[i] == &key)
            copy_buttons_[i]->hide();
}

void _insertupdatecar::hide_copy_buttons()
{
    for (const Button& button : copy_buttons_)
        button->hide();
}

void _insertupdatecar::unlink()
{
    // Clears the id in the host record only; no request is sent to ZUR.
    if (desktop().question("Zrušit kód ZUR na kartě vozidla?", "ZUR", 15000ms))
        zrus_zur_dunel();
}

void _insertupdatecar::look_up(CarLookUp kind)
{
    if (!is_full_vin(VIN))
        return;
    const Answer answer = call(car_look_up(context(), kind, VIN), {});
    if (!answer.asked)
        return;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    show_result(rcval, rcmsg);
    Workspace& tables = workstation.workspace();
    // The viewer opens only on a table made by this reply, selected and set to its first row
    // beforehand.
    if (answer.made(main_table(kind))) {
        tables.select(main_table(kind));
        tables.table(main_table(kind)).go_top();
        show_car_viewer(workstation, kind, tables);
    }
}

void _insertupdatecar::open_holder()
{
    shape_on();
    // Modal, and interactive: it returns when the user has left it.
    if (const std::unique_ptr<_insertupdatecustomer> window = _insertupdatecustomer::create(workstation))
        window->DO(V_Z_ID);
    shape_off();
}

void _insertupdatecar::open_customers()
{
    shape_on();
    if (const std::unique_ptr<frm_getcustomertocar> window = frm_getcustomertocar::create(workstation, ZUR_CarID))
        window->show_modal();
    // Stands outside the condition, so that it follows shape_on even when no window could be
    // created.
    shape_off();
}

void _insertupdatecar::list_packets()
{
    shape_on();
    guarded([&] {
        // The host may supply no packet list, in which case nothing is shown.
        if (const std::unique_ptr<ServicePacketList> packets = workstation.host.fep_pakety_016())
            packets->_get_package_list({.vin = VIN});
    });
    shape_off();
}

void _insertupdatecar::open_prepaid()
{
    shape_on();
    // Works from the VIN alone, so the button needs no ZUR car id, unlike the one for the car's
    // customers.
    if (const auto window = frm_getprepaidservicebusinesscase::create(workstation, VIN))
        window->show_modal();
    shape_off();
}

} // namespace zur
