/*
 * Keeps one fault per service name, lowercased on both setting and asking, so strike can throw,
 * answer true, or let the service run.
 */
#include "standin/host/faults.h"

#include "platform/core/error.h"

namespace zur::standin {

void Faults::set(const QString& service, Fault fault)
{
    faults_[service.toLower()] = fault;
}

bool Faults::strike(const QString& service) const
{
    const auto fault = faults_.find(service.toLower());
    if (fault == faults_.end() || fault->second == Fault::none)
        return false;
    if (fault->second == Fault::error)
        throw Error{errors::unexpected, service + " nelze provést"};
    return true;
}

} // namespace zur::standin
