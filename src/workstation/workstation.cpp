/*
 * Puts a workstation together, and tells from its machine id and its mounted panels how requests
 * are to be treated.
 */
#include "workstation/workstation.h"

#include "platform/core/text.h"

namespace zur {

// The parameter is moved from before the client and the certificate store are built, so both must
// read the member.
Workstation::Workstation(Host& host, Settings settings, Clock& clock, Desktop& desktop)
    : host{host},
      settings{std::move(settings)},
      clock{clock},
      desktop{desktop},
      http{this->settings.ca_file},
      certificates{this->settings.certificate_store}
{
}

bool makers_own_workstation(const Workstation& workstation)
{
    return has_prefix(upper(workstation.gokh().c_machineid), workstation.settings.machine_id_prefix);
}

bool reports_this_attempt(const Workstation& workstation)
{
    const auto at_edge = [](const Connection* panel) { return panel && panel->at_first_or_last_attempt(); };
    return at_edge(workstation.goZUR) || at_edge(workstation.goZURFleet);
}

} // namespace zur
