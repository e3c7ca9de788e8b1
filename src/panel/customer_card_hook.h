#pragma once

// The object that the host's customer card calls once it has saved a customer. The host knows it as `zur`, a name
// that here is the namespace's.

#include "workstation/workstation.h"

namespace zur {

class zur_hook {
public:
    explicit zur_hook(Workstation& workstation) : workstation_{workstation} {}

    /// Queues and sends the customer whose card was just saved (`iCustCardZ_id`), through the host panel. Nothing when
    /// the card was saved from one of the component's own customer windows (which mark it so on the host's system
    /// object: the mark is taken away here), when the card names no customer, or when the panel is not mounted.
    void _after_edit_custcard();

private:
    Workstation& workstation_;
};

} // namespace zur
