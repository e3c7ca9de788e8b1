/*
 * Gives twelve operations, from the configurations and reference data to the SOAP services, an
 * empty body, which sets no result, failure or table in the Reply.
 */
#include "transport/replies/parse_methods.h"

// Until each operation has its reading.
namespace zur {
void getconfigorcommissionset(Reply&) {}
void getconfigorcommissiondetail(Reply&) {}
void getversioninfo(Reply&) {}
void getcodebook(Reply&) {}
void getdealers(Reply&) {}
void getprepaidservicebusinesscase(Reply&) {}
void getfleetcontractset(Reply&) {}
void getfleetcontractdetail(Reply&) {}
void getofferstate(Reply&) {}
void insertupdateoffer(Reply&) {}
void getcarsonroad2(Reply&) {}
void insertcommission(Reply&) {}
} // namespace zur
