#pragma once

// The host's car agenda: the car window `car_vozy`, whose page `cntVozid` shows one car of `Vozid_EV`, and the
// brand module's service-packet list.

#include "host/car_services.h"
#include "platform/tables/workspace.h"
#include "platform/ui/window.h"

#include <functional>

namespace zur::standin {

class CarPageWidget;

/// The host's car card, open on one car. What the user types is held back until "Uložit", which writes it and tells
/// `saved`; "Konec" leaves it unwritten. While it is open the host keeps its vehicle register open in `workspace`
/// under `Vozid_EV`, buffered and standing on the car.
class CarCardWindow final : public Window {
public:
    /// An `Error` when there is no car of that id, or the register is open there already.
    CarCardWindow(Desktop& desktop, Workspace& workspace, const QString& data_root, qint64 V_ID,
                  std::function<void(qint64)> saved);

private:
    void save();

    OpenTable cars_;
    qint64 V_ID_;
    std::function<void(qint64)> saved_;
    CarPageWidget* page_;
};

/// The packet catalogue's groups, with the car's VIN above them when one was given.
class PacketListWindow final : public Window {
public:
    PacketListWindow(Desktop& desktop, const QString& data_root, const PackageListQuery& parameters);

private:
    Table packets_;
    QString vin_;
};

/// `fep_pakety_016`: shows the list, and keeps each query for whoever wants to see what was asked.
class PacketList final : public ServicePacketList {
public:
    PacketList(Desktop& desktop, QString data_root, std::vector<PackageListQuery>& queries)
        : desktop_{desktop}, data_root_{std::move(data_root)}, queries_{queries}
    {
    }

    void _get_package_list(const PackageListQuery& parameters) override;

private:
    Desktop& desktop_;
    QString data_root_;
    std::vector<PackageListQuery>& queries_;
};

} // namespace zur::standin
