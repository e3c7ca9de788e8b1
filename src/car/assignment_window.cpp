/*
 * Tells ZUR which customers belong to a car's VIN and stores their ids in the host record after
 * ZUR has accepted them. Control runs from begin, which loads the car, sets the lease flag and
 * fetches the customer ids, to a timed step 1 that sends the request, and on to zapis_zur_carid
 * when no row of the reply carries an error. The lease flag must stand before the ids are checked,
 * because it decides whether a leasing company's id is needed, how many assignments go out and
 * which fields are written back.
 */
#include "car/assignment_window.h"

#include "platform/core/files.h"
#include "platform/ui/boxes.h"

namespace zur {
namespace {

using namespace std::chrono_literals;

/// Where an id lands whose write into the host record was refused, in the workstation's temporary folder.
void keep_refused_id(const SystemObject& gokh, const char* file, qint64 id)
{
    guarded([&] { write_text_file(native_path(join_path(gokh.cfl_apptemp, file)), QString::number(id)); });
}

} // namespace

bool on_valid_lease(const Record& car, Date today)
{
    // A user of another kind is no leasing company, so such a car counts as not leased whatever
    // its dates say.
    if (car["V_L_ID"].integer() == 0 || car["V_L_Typ"].integer() != 1)
        return false;
    const Date from = car["V_L_OdDatum"].date();
    const Date to = car["V_L_DoDatum"].date();
    // An empty end date decides alone and the start is then not looked at: a lease from 1 May
    // without an end already counts on 1 April. With both dates set, the first and the last day
    // are included.
    return to.isNull() || ((from.isNull() || from <= today) && today <= to);
}

std::vector<Assignment> assignments(bool leasing, qint64 holder, qint64 lessor)
{
    // On a lease the holder 7 and the lessor 9 give {7, "1"} and {9, "0"}; without a lease the
    // same holder goes out alone as {7, "0"}. The list is never empty, so the request has at least
    // one element.
    if (leasing && holder != 0)
        return {{holder, "1"}, {lessor, "0"}};
    if (leasing)
        return {{lessor, "0"}};
    return {{holder, "0"}};
}

Request assignment_request(const RequestContext& context, const QString& VIN, const std::vector<Assignment>& list)
{
    return servlet_request(context, operations::AssignCarToCustomer,
                           [&](XmlWriter& xml) {
                               // Numbers start at 0 while the count passed below is the size of
                               // the list: two assignments are numbered 0 and 1 and sent with the
                               // count 2.
                               for (std::size_t number = 0; number < list.size(); ++number)
                                   xml.empty("Zur:AssignCarToCustomer", {{"Number", static_cast<int>(number)},
                                                                         {"VIN", VIN},
                                                                         {"CustId", list[number].CustId},
                                                                         {"TypeId", list[number].TypeId}});
                           },
                           {.count = static_cast<int>(list.size())});
}

std::unique_ptr<_assigncartocustomer> _assigncartocustomer::create(Workstation& workstation, const Value& V_ID)
{
    return make<_assigncartocustomer>(workstation, V_ID);
}

_assigncartocustomer::_assigncartocustomer(Workstation& workstation, const Connection& panel, const Value& V_ID)
    : SenderWindow{workstation, panel, "_assigncartocustomer", "AssignCarToCustomer"},
      V_ID{V_ID.integer()},
      cars_{workstation, {.private_in_use = AliasInUse::taken}},
      send_button_{button("cmdAssignCarToCustomer", "Odeslat", [this] { cmdAssignCarToCustomer(); })}
{
    set_body(frame_body(
        Column{
            Row{label("Vozidlo v Dunelu:"), label("lblV_ID", [this] { return QString::number(shown_V_ID_); }).bold(),
                Stretch{}},
            box("txtVIN", "VIN", VIN).read_only().width(20),
            box("txtCarID", "ZUR ID V", ZUR_CarID).read_only(),
            box("txtDunel_CustId_D", "ZUR ID Z", Dunel_CustId_D)
                .read_only()
                .tip("Identifikátor držitele vozidla v ZUR"),
        },
        {send_button_}));
}

Start _assigncartocustomer::begin(const Value& key)
{
    if (!key.is_number())
        return Start::refused();
    // Must be set before the load, which looks the car up by this member.
    V_ID = key.integer();
    if (!nactiobjektvozu())
        return Start::refused();
    Odeslani_OK = false;
    VIN = (*oVozidlo)["V_VIN"].trimmed();
    ZUR_CarID = zur_car_id(*oVozidlo);
    // Needs the loaded record, since the host ids of holder and user are read from it.
    nactiiddrzitele();

    const Record& car = *oVozidlo;
    // An id is missing only if the host car names a holder at all; a car whose V_Z_ID is 0 is not
    // stopped here.
    const bool holder_missing = car["V_Z_ID"].integer() != 0 && Dunel_CustId_D == 0;
    // A user outside a valid lease is not sent, so an unknown ZUR id of such a user does not hold
    // the car back.
    const bool lessor_missing = car["V_L_ID"].integer() != 0 && IsLeasing && Dunel_CustId_L == 0;
    if (ZUR_CarID != 0 && !holder_missing && !lessor_missing)
        return Start::work(1, 100ms);
    // The last check that fails stands.
    if (ZUR_CarID == 0) {
        ErrCode = -95;
        ErrMessage = "Není identifikováno vozidlo";
    }
    if (holder_missing) {
        ErrCode = -96;
        ErrMessage = "Není identifikován držitel";
    }
    if (lessor_missing) {
        ErrCode = -96;
        ErrMessage = "Není identifikován leasing";
    }
    return Start::nothing_to_send();
}

void _assigncartocustomer::step(int akce)
{
    if (akce == 1)
        cmdAssignCarToCustomer();
}

bool _assigncartocustomer::nactiobjektvozu()
{
    // The VIN stays empty here: the car is found by V_ID, and begin takes the VIN from the loaded
    // record afterwards.
    const LoadedCar loaded = cars_.load(V_ID, {});
    if (loaded.ErrCode != 0) {
        ErrCode = loaded.ErrCode;
        ErrMessage = loaded.ErrMessage;
        _refresh_error();
    }
    // The missing record, not the error code above, is what makes the load fail.
    if (!loaded.car)
        return false;
    oVozidlo = loaded.car;
    shown_V_ID_ = V_ID;
    IsLeasing = on_valid_lease(*oVozidlo, workstation.clock.today());
    return true;
}

void _assigncartocustomer::nactiiddrzitele()
{
    const Record& car = *oVozidlo;
    const ZurCustomerIds ids =
        zur_customer_ids(workstation.gokh(), car["V_Z_ID"].integer(), car["V_L_ID"].integer(), false);
    Dunel_CustId_D = ids.holder;
    // This is the ZUR id of whatever user the car has, leasing company or not, which is why its
    // later uses also test IsLeasing.
    Dunel_CustId_L = ids.user;
    if (!ids.available)
        Chyba = "Nenačteny ZUR ID";
}

void _assigncartocustomer::cmdAssignCarToCustomer()
{
    const Request request = assignment_request(context(), VIN, assignments(IsLeasing, Dunel_CustId_D, Dunel_CustId_L));
    const Answer answer = call(request, {});
    take_result(answer);
    // Only the rows of this reply decide, and every one of them must have been accepted.
    if (answer.made("x_AssCarToCus")) {
        const Table results = workstation.workspace().table("x_AssCarToCus");
        ErrCode = 0;
        ErrMessage.clear();
        // The first refused row supplies the code and message. With two assignments, one refusal
        // is enough to keep both ids out of the host record.
        const std::optional<TableRow> refused =
            results.find_if([](const TableRow& row) { return row["ErrCode"].integer() != 0; });
        if (refused) {
            ErrCode = static_cast<int>((*refused)["ErrCode"].integer());
            ErrMessage = (*refused)["ErrMessage"].trimmed();
            errors.lblErrCode->setText(QString::number(ErrCode));
            errors.lblMessage->setText(ErrMessage.left(200));
            grdnastaverror();
            Odeslani_OK = false;
            _refresh_error();
        } else {
            Odeslani_OK = true;
            zapis_zur_carid();
        }
        results.go_top();
    }
    // Reached on success, on refusal and when the reply brought no result rows.
    finish();
}

void _assigncartocustomer::zapis_zur_carid()
{
    Record changes;
    // An id of 0 is left out of the changes, so an unknown customer does not overwrite what the
    // host record holds.
    if (Dunel_CustId_D != 0)
        changes.set("v_Custcard", QString::number(Dunel_CustId_D));
    if (IsLeasing && Dunel_CustId_L != 0)
        changes.set("v_Vozidlo", QString::number(Dunel_CustId_L));
    const WrittenCar written = cars_.write(V_ID, VIN, changes);
    if (!written.opened)
        return;
    // ZUR has already accepted the assignment, so the sending counts as done even if the VIN check
    // below turns the write-back down.
    Odeslani_OK = true;
    if (!written.accepted) {
        ErrCode = -97;
        ErrMessage = "Nesoulad V_ID a VIN";
        _refresh_error();
        return;
    }
    // The two fields are judged separately: one may be stored while the other is refused and its
    // id goes to a file.
    if (written.refused_field("v_Custcard"))
        keep_refused_id(workstation.gokh(), "ACC_D.log", Dunel_CustId_D);
    if (written.refused_field("v_Vozidlo"))
        keep_refused_id(workstation.gokh(), "ACC_L.log", Dunel_CustId_L);
}

} // namespace zur
