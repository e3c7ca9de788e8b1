#pragma once

// One running host, as the component sees it. Everything receives it by reference; there are no globals, so two
// workstations can run side by side on one data root.

#include "host/host.h"
#include "platform/core/clock.h"
#include "platform/http/certificate_store.h"
#include "platform/http/client.h"
#include "platform/ui/desktop.h"
#include "workstation/connection.h"
#include "workstation/settings.h"

namespace zur {

class Workspace;

class Workstation {
public:
    /// The certificate store is the folder that the settings name; the HTTPS client trusts the settings' CA file as
    /// well as the system's roots.
    Workstation(Host& host, Settings settings, Clock& clock, Desktop& desktop);
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    Host& host;
    const Settings settings;
    Clock& clock;
    Desktop& desktop;
    const HttpClient http;
    const CertificateStore certificates;

    /// `_screen.goZUR`: the host panel, while one is mounted.
    Connection* goZUR = nullptr;
    /// `_screen.goZURFleet`: the fleet panel, while one is mounted.
    Connection* goZURFleet = nullptr;

    /// The panel whose connection values a window takes: the host panel, else the fleet panel, else null.
    Connection* panel() const { return goZUR ? goZUR : goZURFleet; }

    SystemObject& gokh() const { return host.gokh(); }
    /// The host's shared default workspace.
    Workspace& workspace() const { return host.workspace(); }
};

/// One of the maker's own workstations: its machine id, in upper case, begins with the setting `machine_id_prefix`.
bool makers_own_workstation(const Workstation& workstation);

/// Whether a failure of the next call may go to the host's web-service log: when the queue row that either mounted
/// panel is sending is at its first attempt or at the attempt limit.
bool reports_this_attempt(const Workstation& workstation);

} // namespace zur
