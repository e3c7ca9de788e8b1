#pragma once

// The test windows that list what ZUR returns: the cars on their way to the test dealer, the service-packet
// catalogues with their versions, and the service packets of one VIN by category.

#include "devtools/windows/test_window.h"

namespace zur {

/// What the host panel's `_after_change_location` takes: a car that has moved, and where to.
struct LocationParameters {
    QString VIN;
    /// ZUR's id of the car, as text.
    QString CarId;
    QString BIDNew;
    QString CountryNew;
    QString OrgIdNew;
    QString ActionId;
    Date Stamp;
    qint64 v_id = 0;

    bool operator==(const LocationParameters&) const = default;
};

/// The host panel's hook for a moved car, as its opener hands it over.
using LocationHook = std::function<void(const LocationParameters&)>;

/// The location change of "Změna status" for a row of `x_GetCarsOnRoad`: the car, with no new brand, country or
/// dealer, and the action id "0".
LocationParameters status_change(const TableRow& car, Date today);

/// "GetCarsOnRoad": the new cars on their way to the test identity's dealer, whatever the establishment's own
/// organisation id; "Změna status" reports a location change of the listed car through the host panel.
class frm_test_getcarsonroad final : public QueryWindow {
public:
    /// Null without a panel. `_after_change_location` is the host panel's hook.
    static std::unique_ptr<frm_test_getcarsonroad> create(Workstation& workstation,
                                                          LocationHook _after_change_location);

    /// "Odeslat".
    void send();
    /// "Změna status": only with the host panel mounted, and only for a car with a VIN on the line that the grid
    /// shows as current.
    void change_status();

private:
    frm_test_getcarsonroad(Workstation& workstation, Identity identity, LocationHook hook);

    LocationHook _after_change_location_;
    Grid grdCars_;
    bool bound_ = false;
};

/// "GetPacketCatalogueVersionSet": the service-packet catalogues that ZUR offers, and one of them with its items in
/// the staff's catalogue viewer. It compares nothing and writes nothing. Both requests ask for brand id "260".
class frm_test_getcarservicepacketcatalogversionsset final : public QueryWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_test_getcarservicepacketcatalogversionsset> create(Workstation& workstation);

    /// "Odeslat".
    void send();
    /// "Info".
    void info();

    bool info_enabled = true;

private:
    frm_test_getcarservicepacketcatalogversionsset(Workstation& workstation, Identity identity);

    Grid grdVersions_;
};

/// "GetCarServicePacketSet": the service packets of one VIN, by the categories of the local catalogue ZUR_PCI.
class frm_test_getcarservicepacketset final : public VinTestWindow {
public:
    /// Null without a panel, or when ZUR_PCI cannot be opened.
    static std::unique_ptr<frm_test_getcarservicepacketset> create(Workstation& workstation);

    /// "Odeslat".
    void send();

    /// `viewrestriction`: the description and the engine code of the current packet's first restriction, as
    /// "Omezení:" and "Motor:" show them; empty for a packet without one.
    QString restriction() const;
    QString motor() const;

private:
    frm_test_getcarservicepacketset(Workstation& workstation, Identity identity, Table categories);

    /// Joins each packet's description with that of its first restriction, counts the packets of each category and
    /// shows the packets of the current one.
    void grdnastav2();
    std::optional<TableRow> current_restriction() const;

    Table categories_;
    Grid grdCategories_;
    Grid grdPackets_;
    bool packets_shown_ = false;
};

/// The `c_pak_sez` of the packet window: the category rows of the catalogue, each with its packet count `Pocet`, in
/// the Czech order of their names.
Table packet_categories(const Table& catalogue_items);
/// The packet's description and, after ", ", that of its restriction when it has one, cut to 150 characters.
QString packet_view(const QString& Desc, const QString& restriction);

} // namespace zur
