#pragma once

// ZUR's version information: the service's version, level, server and database, and the services that each type of
// client may call. Nothing is stored.

#include "console/reference_window.h"
#include "platform/ui/grid.h"

namespace zur {

/// "GetVersionInfo": asks at "Odeslat dotaz" only.
class frm_test_getversioninfo final : public ReferenceWindow {
public:
    /// Null without a panel, or when the panel's organisation id is empty.
    static std::unique_ptr<frm_test_getversioninfo> create(Workstation& workstation);

    /// A reply without version data leaves what the window showed.
    void query();

private:
    explicit frm_test_getversioninfo(Workstation& workstation);

    /// The field of the first version, once there is one.
    Value version(const QString& field) const;

    std::optional<Table> versions_;
    Grid clients_;
    Grid functions_;
};

} // namespace zur
