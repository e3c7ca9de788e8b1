#pragma once

#include "workstation/settings.h"

namespace zur {

/// Settings whose namespaces and schema folder are short, plain values, for tests that read what a request says.
inline const Settings plain_namespaces{.zur_namespace = "urn:zur",
                                       .schema_base = "http://xsd/",
                                       .ns_common = "urn:common",
                                       .ns_offer = "urn:offer",
                                       .ns_car = "urn:car",
                                       .ns_businesscase = "urn:case"};

} // namespace zur
