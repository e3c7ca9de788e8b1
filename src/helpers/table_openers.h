#pragma once

// Private openings of three of the host's tables. A window opens one of them a further time, under an alias of its
// own, reads or writes one record through it and lets it go at the end of the same operation, without moving,
// selecting or closing any opening that the host holds.

#include "host/system_object.h"
#include "platform/tables/workspace.h"

#include <optional>

namespace zur {

/// One of the host's tables that a window opens for itself.
struct HostTable {
    /// Under the data root, written as the host writes it.
    QStringView path;
    QStringView alias;
};

namespace host_tables {
/// The vehicle register `Vozid_EV`, with the tags `V_ID` and `V_VIN`.
inline constexpr HostTable vehicles{u"Vozidla\\Vozid_EV.dbf", u"VozidXX"};
/// The customers' contacts `zakaz_ts`.
inline constexpr HostTable contacts{u"Zakaznik\\zakaz_ts.dbf", u"ZAKTS_XX"};
/// The customers' addresses `zakadr_d`.
inline constexpr HostTable addresses{u"Zakaznik\\zakadr_d.dbf", u"AdresaXX"};
} // namespace host_tables

/// What an opener does when its alias is open in the workspace already.
enum class AliasInUse {
    /// It fails, and that opening stays as it is.
    refused,
    /// It selects that opening and hands it over as it stands, record pointer and all.
    taken,
};

/// Opens the file a further time, under the table's alias, in the lowest free work area of `workspace`. The
/// workspace's sharing applies, the opening can be written, stands on the first row and is not buffered, and the
/// selection stays as it was. Any failure gives nothing: no message, no report, and no opening left behind.
///
/// The result closes the alias when it is destroyed; so does a taken opening.
std::optional<OpenTable> open_host_table(Workspace& workspace, const SystemObject& gokh, const HostTable& table,
                                         AliasInUse in_use = AliasInUse::refused);

/// `usevozidla`: the vehicle register under `VozidXX`. Only the assign-car-to-customer window takes an opening that
/// is there already.
inline std::optional<OpenTable> usevozidla(Workspace& workspace, const SystemObject& gokh,
                                           AliasInUse in_use = AliasInUse::refused)
{
    return open_host_table(workspace, gokh, host_tables::vehicles, in_use);
}

/// `usezakazts`: the customers' contacts under `ZAKTS_XX`.
inline std::optional<OpenTable> usezakazts(Workspace& workspace, const SystemObject& gokh)
{
    return open_host_table(workspace, gokh, host_tables::contacts);
}

/// `useadresa`: the customers' addresses under `AdresaXX`.
inline std::optional<OpenTable> useadresa(Workspace& workspace, const SystemObject& gokh)
{
    return open_host_table(workspace, gokh, host_tables::addresses);
}

} // namespace zur
