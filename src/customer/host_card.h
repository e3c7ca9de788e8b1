#pragma once

// What every customer window does with the host's card and services.

#include "host/system_object.h"
#include "platform/core/error.h"

#include <functional>

namespace zur {

/// Presents the main contact person, and makes the country good on the card itself, which a send then carries: an
/// empty one, and under the Czech national setting also "CZK", becomes "CZE" under the Czech setting and the host's
/// default country otherwise.
void prepare_card(CustomerCard& card, const SystemObject& gokh);

/// What a host service answers, or nothing when it raises: the customer windows, and the business-case insert that
/// reads the case's customer, take a service that fails for one that is not there.
template <typename T>
T quietly(const std::function<T()>& call)
{
    T result{};
    if (guarded([&] { result = call(); }))
        return T{};
    return result;
}

} // namespace zur
