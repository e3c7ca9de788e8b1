#pragma once

// What the component asks of the host's car agenda: its open car windows, and the service-packet list of the brand
// module.

#include <QString>
#include <QWidgetList>

#include <optional>
#include <vector>

namespace zur {

/// The name with which every car window of the host begins, in any case.
inline constexpr auto car_vozy = "car_vozy";

/// `cpageframe1.page2.cntVozid`: the part of a host car window that shows one car of `Vozid_EV`.
class CarCardPage {
public:
    virtual ~CarCardPage() = default;

    /// Reads the car anew from the table.
    virtual void Refresh() = 0;
};

/// The car pages of those of `windows` whose name begins with `car_vozy`, case ignored, and that have one.
std::vector<CarCardPage*> car_vozy_pages(const QWidgetList& windows);

/// The parameter object of `_get_package_list`: `vin` when a VIN was given, and no member otherwise.
struct PackageListQuery {
    std::optional<QString> vin;
};

/// `fep_pakety_016`: the brand module's list of service packets.
class ServicePacketList {
public:
    virtual ~ServicePacketList() = default;

    /// Lists the packets, of the car when a VIN is given; the host shows them itself.
    virtual void _get_package_list(const PackageListQuery& parameters) = 0;
};

} // namespace zur
