#pragma once

// `addcdbfleet`: the object through which the host starts the fleet panel, once, at its own start.

#include "panel/startup.h"
#include "workstation/workstation.h"

#include <memory>

namespace zur {

class addcdbfleet : public HostPlugin {
public:
    /// Null when the establishment does not take part in the fleet programme.
    static std::unique_ptr<addcdbfleet> create(Workstation& workstation);

    /// "Do": mounts the fleet panel on the main screen and tests its certificate, which only colours the panel when it
    /// fails. The host learns whether it worked from `workstation.goZURFleet`; whatever goes wrong unforeseen goes
    /// to the host's error handler and into `cErrorMessage`.
    void DO();

private:
    explicit addcdbfleet(Workstation& workstation) : workstation_{workstation} {}

    Workstation& workstation_;
};

} // namespace zur
