#pragma once

// What every customer window does to the host's card once it has read it, before it shows or sends it.

#include "host/system_object.h"

namespace zur {

/// Presents the main contact person, and makes the country good on the card itself, which a send then carries: an
/// empty one, and under the Czech national setting also "CZK", becomes "CZE" under the Czech setting and the host's
/// default country otherwise.
void prepare_card(CustomerCard& card, const SystemObject& gokh);

} // namespace zur
