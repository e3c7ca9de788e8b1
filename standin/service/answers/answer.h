#pragma once

#include "standin/service/ledger.h"
#include "standin/service/received.h"
#include "standin/service/response.h"

namespace zur::standin {

/// Acts on the request, and gives the service's own response: a SOAP fault for a request with a flaw, for an unknown
/// operation and for one that was posted to the wrong service.
Response answer(const Received& request, Ledger& ledger);

} // namespace zur::standin
