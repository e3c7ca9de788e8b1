#pragma once

// The two location senders: `_updatecarlocation` reports that a car has moved to another owner organisation, and
// `_cancelupdatecarlocation` withdraws such a report. They are one window with a few named differences
// (`LocationKind`). Each takes the location-change payload of its queue row, sends one request and writes nothing into
// the host.

#include "transport/sender_window.h"

namespace zur {

/// Where the update window and the cancel window differ.
struct LocationKind {
    QString class_name;
    const ServletOperation* operation;
    /// The set element inside `Zur:InData`.
    QString set_element;
    QString send_button;
    /// The action ids under which an empty new organisation id becomes the window's own.
    QStringList own_dealer_actions;
    /// The work table `c_UCL` is closed once the request is built; otherwise it stays for the next window to replace.
    bool closes_work_table;
    /// A failure may go to the host's web-service log, on a queue row's first attempt and at its limit.
    bool reports_failures;
};

extern const LocationKind location_update;
extern const LocationKind location_cancel;

/// `c_UCL`: the payload's row as the windows read it. The payload's `v_id` has no field.
extern const Layout location_work_layout;

/// The values of the work table's row.
struct LocationChange {
    QString VIN;
    qint64 CarId = 0;
    QString CountryNew;
    QString OrgIdNew;
    QString ActionId;
    Date Stamp;

    static LocationChange from(const TableRow& row);
};

/// The request of `kind` for `change`, with the own-dealer rule applied: under one of the kind's own-dealer action ids
/// an empty new organisation id is the asker's own. `BIDNew` is always the asker's brand id.
Request location_request(const RequestContext& context, const LocationKind& kind, const LocationChange& change);

/// The host's location object, the argument of the two location hooks.
struct CarLocation {
    qint64 v_id = 0; ///< host vehicle id
    QString VIN;
    Value carid; ///< ZUR car id
    Value bidnew;
    Value countrynew;
    Value OrgIdNew; ///< may be empty
    Value actionid; ///< the kind of change, one character
};

/// The location-change payload that the panel stores in a queue row: `v_id`, `vin` (trimmed), `carid`, `bidnew`,
/// `countrynew`, `OrgIdNew`, `actionid` as the host gave them, and `stamp`, under the row element `c_UCL`.
QString location_payload(const CarLocation& location, Date stamp);

/// A location sender: the panel's argument of `DO` is the payload as text.
class LocationWindow : public SenderWindow {
public:
    /// The payload that `DO` was given.
    QString XML;

    /// Makes the work table `c_UCL` anew in the caller's workspace and reads `XML` into it. False when the payload
    /// cannot be read or holds no row.
    bool vytvorobjekt();

    /// Pressed by step 1 only.
    Button send_button;

protected:
    LocationWindow(Workstation& workstation, const Connection& panel, const LocationKind& kind);

    Start begin(const Value& key) override;
    void step(int akce) override;

private:
    void send_location();

    const LocationKind& kind_;
};

/// "UpdateCarLocation": service code "UCL", and the artificial update after a refused new-car sale.
class _updatecarlocation final : public LocationWindow {
public:
    /// Null when neither panel is mounted.
    static std::unique_ptr<_updatecarlocation> create(Workstation& workstation);

private:
    friend class SenderWindow;
    _updatecarlocation(Workstation& workstation, const Connection& panel)
        : LocationWindow{workstation, panel, location_update}
    {
    }
};

/// "CancelUpdateCarLocation": service codes "CCL" and "CUC".
class _cancelupdatecarlocation final : public LocationWindow {
public:
    /// Null when neither panel is mounted.
    static std::unique_ptr<_cancelupdatecarlocation> create(Workstation& workstation);

private:
    friend class SenderWindow;
    _cancelupdatecarlocation(Workstation& workstation, const Connection& panel)
        : LocationWindow{workstation, panel, location_cancel}
    {
    }
};

} // namespace zur
