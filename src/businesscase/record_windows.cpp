/*
 * Sends the business cases that need no object from the host's serialiser: a version 2 deletion, a
 * version 1 insert and deletion, and a version 2 deletion by ZUR id. A window's `begin` refuses,
 * reports nothing to send or schedules the send step, which tests `may_send`, has the request
 * built and leaves the verdict to `judge`. The first three keep the payload's row in `c_IBC`
 * between the two phases, and the insert corrects that row before `record()` copies it into the
 * request. The last makes no work table, because its `XML` is the case id itself.
 */
#include "businesscase/record_windows.h"

#include "businesscase/business_case.h"
#include "businesscase/record_requests.h"
#include "car/host_car.h"
#include "platform/tables/row_document.h"
#include "platform/ui/boxes.h"

namespace zur {
namespace {

using namespace std::chrono_literals;
using namespace deal_kinds;

LayoutItem key_boxes(QString& CZAK, QString& VIN, qint64& ZUR_CarID, const LayoutItems& more = {})
{
    // The boxes are given the window's own members, which are still empty in the constructor and
    // are filled later by `begin` and the send step.
    LayoutItems items{
        box("txtCZAK", "Číslo", CZAK).read_only(),
        box("txtVIN_Dunel", "VIN", VIN).read_only().width(20),
        box("txtDunel_CarID", "Car ID", ZUR_CarID).read_only(),
    };
    items.insert(items.end(), more.begin(), more.end());
    return Column{items};
}

} // namespace

// The deletion of interface version 2.

std::unique_ptr<_deletebussinescase2> _deletebussinescase2::create(Workstation& workstation)
{
    return make<_deletebussinescase2>(workstation);
}

_deletebussinescase2::_deletebussinescase2(Workstation& workstation, const Connection& panel)
    : CaseSender{workstation, panel, "_deletebussinescase2", "DeleteBussinesCase 2"},
      send_button_{button("cmdDeleteBussinesCase", "Odeslat", [this] { cmdDeleteBussinesCase(); })}
{
    set_body(frame_body(key_boxes(CZAK, VIN, ZUR_CarID), {send_button_}));
}

Start _deletebussinescase2::begin(const Value& key)
{
    // The failed load gets its code here, because `load_work_table` just answers false when the
    // payload is no one-row document.
    const auto load = [this] {
        if (load_work_table(deletion2_layout))
            return true;
        ErrCode = -91;
        ErrMessage = "error XML to Cursor";
        return false;
    };
    if (!open_case(key, Keys::order_number, load))
        return Start::refused();
    // `open_case` takes the car and customer ids from the row, the VIN is left to the window.
    VIN = work_table()["vin"].trimmed();
    return Start::work(1, 500ms);
}

void _deletebussinescase2::cmdDeleteBussinesCase()
{
    if (!may_send(version_2))
        return;
    const Answer answer = call(delete_business_case2(context(), work_table().record(), TypeOrder, CZAK, ZUR_BCI), {});
    // A deletion brings no new id, so none is named and any code other than 0 in the row is a
    // refusal.
    judge(answer, "x_DelBusCase2", {}, &*send_button_);
}

// The insert of interface version 1.

std::unique_ptr<_insertbussinescase> _insertbussinescase::create(Workstation& workstation)
{
    return make<_insertbussinescase>(workstation);
}

_insertbussinescase::_insertbussinescase(Workstation& workstation, const Connection& panel)
    : CaseSender{workstation, panel, "_insertbussinescase", "InsertBussinesCase"},
      send_button_{button("cmdInsertBussinesCase", "Odeslat", [this] { cmdInsertBussinesCase(); })}
{
    set_body(
        frame_body(Row{key_boxes(CZAK, VIN, ZUR_CarID, {box("txtDunel_CustId", "Cust ID", ZUR_CustID).read_only()}),
                       consents_box("_Dunel", face_)},
                   {send_button_}));
}

/// The key of an order is its number, that of any other deal a document id.
Start _insertbussinescase::begin(const Value& key)
{
    if (!open_case(key, Keys::by_deal, [this] { return vytvorobjekt(); }))
        return Start::refused();
    // The car may be known by either its ZUR id or its VIN, but the customer needs a ZUR id. `VIN`
    // is already set, since `vytvorobjekt` ran inside `open_case`.
    if ((ZUR_CarID != 0 || !VIN.isEmpty()) && ZUR_CustID != 0)
        return Start::work(1, 500ms);
    // The second check replaces the first.
    if (ZUR_CarID == 0) {
        ErrCode = -97;
        ErrMessage = "Není identifikováno vozidlo";
    }
    if (ZUR_CustID == 0) {
        ErrCode = -98;
        ErrMessage = "Není identifikován držitel";
    }
    return Start::nothing_to_send();
}

bool _insertbussinescase::vytvorobjekt()
{
    if (!load_work_table(parameter_layout))
        return false;
    // The payload is parsed a second time because the row's integer fields cannot hold the decimal
    // places. An amount sent as "1234.50" is read here as a decimal and stored as 1235.
    const Table row = work_table();
    // The amounts come with two places; the record holds them whole, rounded half away from zero.
    if (const std::optional<Record> sent = read_row_document(XML)) {
        Record amounts;
        for (const char* field : {"Price", "VAT", "VATLowered"})
            amounts.set(field, Decimal::leading((*sent)[field].trimmed()).rounded(0));
        row.update(amounts);
    }
    Z_PF = static_cast<int>(row["z_pf"].integer());
    v_id = row["v_id"].integer();
    VIN = row["vin"].trimmed();
    // Without the host's consent service the holder is sent without consents.
    agreements = {};
    guarded([&] { agreements = nacti_agreement(workstation.gokh(), row["z_id"].integer()); });
    face_.consents = host_consent_lines(agreements, workstation.clock.now());
    return true;
}

bool _insertbussinescase::nactiobjektvozu()
{
    const FoundCar found = find_case_car(HostCarRegister{workstation}, v_id, VIN);
    ErrCode = found.ErrCode;
    ErrMessage = found.ErrMessage;
    if (ErrCode != 0)
        _refresh_error();
    // The id goes into the row as well as the member, because the request takes `CarId` from the
    // row. A miss leaves both unchanged.
    if (found.ZUR_CarID != 0) {
        ZUR_CarID = found.ZUR_CarID;
        work_table().update({{"carid", found.ZUR_CarID}});
    }
    return found.car.has_value();
}

void _insertbussinescase::cmdInsertBussinesCase()
{
    if (!may_send(version_1))
        return;
    const Table row = work_table();
    // An expiry date that is missing or invalid is replaced by today's, so the request carries a
    // valid one.
    if (!row["DateExpiry"].date().isValid())
        row.update({{"DateExpiry", workstation.clock.today()}});
    // Without the car's ZUR id the request goes with the VIN alone.
    if (row["carid"].integer() == 0)
        nactiobjektvozu();
    // Runs before `record()` below so that the request sees it: `PayerId` 501 with `CustId` 501
    // becomes 0, which the request builder turns into an empty value.
    if (row["PayerId"].integer() == row["CustId"].integer())
        row.update({{"PayerId", 0}});

    // The default subsidiary, used when the record's `SubId` is blank. `goZUR` may be null, and
    // then there is no default.
    const QString p_korvel = workstation.goZUR ? workstation.goZUR->Parametry->p_korvel : QString{};
    const Answer answer = call(insert_business_case(context(), row.record(), TypeOrder, agreements, p_korvel), {});
    // A row whose `OrderId` is not 0 counts as accepted even when its code is not 0.
    judge(answer, "x_InsBusCase", "OrderId", &*send_button_);
}

// The deletion of interface version 1.

std::unique_ptr<_deletebussinescase> _deletebussinescase::create(Workstation& workstation)
{
    return make<_deletebussinescase>(workstation);
}

_deletebussinescase::_deletebussinescase(Workstation& workstation, const Connection& panel)
    : CaseSender{workstation, panel, "_deletebussinescase", "DeleteBussinesCase"},
      send_button_{button("cmdDeleteBussinesCase", "Odeslat", [this] { cmdDeleteBussinesCase(); })}
{
    set_body(frame_body(
        key_boxes(CZAK, VIN, ZUR_CarID, {box("txtDunel_CustId", "Cust ID", [] { return QString{}; }).read_only()}),
        {send_button_}));
}

Start _deletebussinescase::begin(const Value& key)
{
    if (!open_case(key, Keys::by_deal, [this] { return load_work_table(deletion1_layout); }))
        return Start::refused();
    VIN = work_table()["vin"].trimmed();
    // Either the ZUR id or the VIN is enough to name the car. The customer is not checked, as the
    // deletion request does not carry him.
    if (ZUR_CarID != 0 || !VIN.isEmpty())
        return Start::work(1, 500ms);
    // An attempt that counts: a deletion that can never be sent must reach the attempt limit, not block its order.
    ErrCode = -97;
    ErrMessage = "Není identifikováno vozidlo";
    return Start::nothing_to_send();
}

void _deletebussinescase::cmdDeleteBussinesCase()
{
    if (!may_send(version_1))
        return;
    const Answer answer = call(delete_business_case(context(), work_table().record(), TypeOrder),
                               {._odesilat = reports_this_attempt(workstation)});
    judge(answer, "x_DelBusCase", {}, &*send_button_);
}

// The deletion by the case's ZUR id.

std::unique_ptr<_deletebussinescase_2x> _deletebussinescase_2x::create(Workstation& workstation)
{
    return make<_deletebussinescase_2x>(workstation);
}

_deletebussinescase_2x::_deletebussinescase_2x(Workstation& workstation, const Connection& panel)
    : CaseSender{workstation, panel, "_deletebussinescase_2x", "DeleteBussinesCase 2"},
      send_button_{button("cmdDeleteBussinesCase", "Odeslat", [this] { cmdDeleteBussinesCase(); })}
{
    set_body(frame_body(Column{box("txtCZAK", "Číslo", CZAK).read_only(), box("txt_ZUR_ID", "ZUR ID", XML).read_only()},
                        {send_button_}));
}

// The key is ignored and `open_case` is not called, so this window checks its payload itself and
// has no `c_IBC` that the send step could read.
Start _deletebussinescase_2x::begin(const Value&)
{
    if (XML.isEmpty()) {
        ErrCode = -96;
        ErrMessage = "Nejsou vyplněny parametry ZUR_BCI";
        _refresh_error();
        return Start::refused();
    }
    Odeslani_OK = false;
    return Start::work(1, 500ms);
}

void _deletebussinescase_2x::cmdDeleteBussinesCase()
{
    if (!may_send(version_2))
        return;
    const Answer answer = call(delete_business_case_by_id(context(), XML, TypeOrder), {});
    // `ZUR_BCI` is filled only after an acceptance, so 0 tells the caller that no deletion was
    // confirmed. The id is read as a number from the same text that was sent.
    if (judge(answer, "x_DelBusCase2", {}, &*send_button_))
        ZUR_BCI = Decimal::leading(XML.trimmed()).to_integer();
}

} // namespace zur
