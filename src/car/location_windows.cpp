/*
 * Sends one change of a car's location to ZUR from the text of a queue row. `location_payload`
 * writes that text when the row is made. Later `begin` keeps it and has `vytvorobjekt` read it
 * into the work table, and step 1 makes `send_location` turn the table's current row into a
 * request. The table is thus the link between the steps and has to be filled before anything is
 * sent. What differs between updating and cancelling lies in two `LocationKind` constants, so the
 * methods ask the kind and not the class.
 */
#include "car/location_windows.h"

#include "helpers/formats.h"
#include "platform/tables/row_document.h"
#include "platform/tables/workspace.h"

namespace zur {
namespace {

using namespace fields;
using namespace std::chrono_literals;

// Serves both as the row element that `location_payload` writes and as the alias under which the
// windows open the table.
constexpr auto work_table = "c_UCL";

} // namespace

// The initialisers go by position: the two flags at the end are `closes_work_table` and
// `reports_failures`.
const LocationKind location_update{"_updatecarlocation",
                                   &operations::UpdateCarLocation,
                                   "Zur:UpdateCarLocationSet",
                                   "cmdUpdateCarLocation",
                                   {"1", "2", "4"},
                                   true,
                                   true};

// Action "4" is missing here, so a cancellation with that action and no new organisation goes out
// with `OrgIdNew` empty, where an update would carry the asker's own.
const LocationKind location_cancel{"_cancelupdatecarlocation",
                                   &operations::CancelUpdateCarLocation,
                                   "Zur:CancelUpdateCarLocationSet",
                                   "cmdCancelUpdateCarLocation",
                                   {"1", "2"},
                                   false,
                                   false};

// `LocationChange::from` looks the fields up by these names. `BIDNew` is taken into the table but
// not read from it, because the request uses the asker's brand id.
const Layout location_work_layout{text("VIN", 17),     integer("CarId"),    text("BIDNew", 3), text("CountryNew", 3),
                                  text("OrgIdNew", 5), text("ActionId", 1), date("Stamp")};

LocationChange LocationChange::from(const TableRow& row)
{
    // Filled by position, in the order in which the struct declares its members. Four of them are
    // strings, so swapping two would still compile and send wrong values.
    return {row["VIN"].trimmed(),      row["CarId"].integer(),    row["CountryNew"].trimmed(),
            row["OrgIdNew"].trimmed(), row["ActionId"].trimmed(), row["Stamp"].date()};
}

Request location_request(const RequestContext& context, const LocationKind& kind, const LocationChange& change)
{
    const Identity& own = context.identity;
    // Example: an update with action "4" and an empty `OrgIdNew` sends `own.OrgId`; with action
    // "3" it stays empty. A field of blanks counts as empty too, since `from` has trimmed it.
    const QString OrgIdNew =
        change.OrgIdNew.isEmpty() && kind.own_dealer_actions.contains(change.ActionId) ? own.OrgId : change.OrgIdNew;
    // A `CarId` of 0 means that no id is known and becomes an empty string, not "0".
    const XmlAttributes set{{"CommissionBID", ""},
                            {"CommissionYear", ""},
                            {"CommissionId", ""},
                            {"VIN", change.VIN},
                            {"SerialNr", ""},
                            {"CarId", change.CarId == 0 ? QString{} : QString::number(change.CarId)},
                            {"BID", own.BID},
                            {"Country", own.Country},
                            {"OrgId", own.OrgId},
                            {"BIDNew", own.BID},
                            {"CountryNew", change.CountryNew},
                            {"OrgIdNew", OrgIdNew},
                            {"ActionId", change.ActionId},
                            {"Stamp", _dtoxml(change.Stamp)}};
    return servlet_request(context, *kind.operation, [&](XmlWriter& xml) { xml.empty(kind.set_element, set); });
}

QString location_payload(const CarLocation& location, Date stamp)
{
    // The stamp is fixed here and travels with the payload, so a row sent days later still reports
    // the date given when it was stored.
    return row_document(work_table, {{"v_id", location.v_id},
                                     {"vin", location.VIN.trimmed()},
                                     {"carid", location.carid.text()},
                                     {"bidnew", location.bidnew.text()},
                                     {"countrynew", location.countrynew.text()},
                                     {"OrgIdNew", location.OrgIdNew.text()},
                                     {"actionid", location.actionid.text()},
                                     {"stamp", _dtoxml(stamp)}});
}

// `send_button` is declared before `kind_` and therefore built first, which is why it takes its
// name from the parameter. `kind_` is a reference, so the kind must outlive the window, as the two
// constants do.
LocationWindow::LocationWindow(Workstation& workstation, const Connection& panel, const LocationKind& kind)
    : SenderWindow{workstation, panel, kind.class_name, kind.operation->name},
      send_button{button(kind.send_button, "Odeslat", [this] { send_location(); })},
      kind_{kind}
{
    // Nothing of its own to show: the caption says what it sends, the message line how it went.
    set_body(frame_body({}, {send_button}));
}

bool LocationWindow::vytvorobjekt()
{
    Workspace& workspace = workstation.workspace();
    // Stays false when creating the table or reading the text fails inside `guarded`, so the
    // caller sees the same result as for a payload without a row.
    bool read = false;
    guarded([&] {
        const Table table = workspace.create(work_table, location_work_layout);
        read = append_row_document(table, XML) && !table.empty();
        // `send_location` takes whatever row is current, so the pointer has to stand on the first
        // one.
        table.go_top();
    });
    return read;
}

Start LocationWindow::begin(const Value& key)
{
    if (!key.is_text())
        return Start::refused();
    XML = key.text();
    if (vytvorobjekt()) {
        // Cleared before the step runs, so that a success from an earlier run can't be taken for
        // this one's.
        Odeslani_OK = false;
        return Start::work(1, 100ms);
    }
    ErrCode = -99;
    ErrMessage = "Není identifikováno vozidlo";
    return Start::nothing_to_send();
}

void LocationWindow::step(int akce)
{
    // 1 is the step number that `begin` hands to `Start::work`; other numbers do nothing.
    if (akce != 1)
        return;
    send_location();
    finish();
}

void LocationWindow::send_location()
{
    Workspace& workspace = workstation.workspace();
    const Table table = workspace.table(work_table);
    // The values are copied out of the row before the table may be closed; from here on `change`
    // is used and the table isn't.
    const LocationChange change = LocationChange::from(table.row());
    if (kind_.closes_work_table)
        workspace.close(work_table);
    // For a kind that reports no failures the `&&` below stops early, and `reports_this_attempt`
    // isn't even asked.
    const Request request = location_request(context(), kind_, change);
    // The reply makes no result table.
    const Answer answer =
        call(request, {._odesilat = kind_.reports_failures && reports_this_attempt(workstation), .keep_tables = false});
    take_result(answer);
    finish();
}

std::unique_ptr<_updatecarlocation> _updatecarlocation::create(Workstation& workstation)
{
    return make<_updatecarlocation>(workstation);
}

std::unique_ptr<_cancelupdatecarlocation> _cancelupdatecarlocation::create(Workstation& workstation)
{
    return make<_cancelupdatecarlocation>(workstation);
}

} // namespace zur
