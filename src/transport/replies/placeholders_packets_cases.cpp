/*
 * Gives nine operations on packets, descriptions, orders and business cases an empty body, which
 * returns with the Reply as it came.
 */
#include "transport/replies/parse_methods.h"

// Until each operation has its reading.
namespace zur {
void getcarservicepacketset(Reply&) {}
void getcarservicepacketcatalogversionsset(Reply&) {}
void getcarservicepacketcatalogset(Reply&) {}
void getcardescriptionset(Reply&) {}
void getcarorderinfoset(Reply&) {}
void insertbusinesscase(Reply&) {}
void deletebusinesscase(Reply&) {}
void insertbusinesscase2(Reply&) {}
void deletebusinesscase2(Reply&) {}
} // namespace zur
