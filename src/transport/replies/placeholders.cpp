/*
 * Gives thirty operations a body that does nothing, so that the dispatch table has a function to
 * point to. A call to one of these bodies returns with the Reply as it came: nothing is archived,
 * no table is created, and neither the result pair nor the failure pair is set, so the caller
 * cannot tell success from failure by them.
 */
#include "transport/replies/parse_methods.h"

// Until each operation has its reading.
namespace zur {
void insertupdatecar(Reply&) {}
void assigncartocustomer(Reply&) {}
void updatecarlocation(Reply&) {}
void cancelupdatecarlocation(Reply&) {}
void getcardetail(Reply&) {}
void getcarpricedetail(Reply&) {}
void getcarset(Reply&) {}
void getcarsforcustomer(Reply&) {}
void getcarsonroad(Reply&) {}
void getcarservicepacketset(Reply&) {}
void getcarservicepacketcatalogversionsset(Reply&) {}
void getcarservicepacketcatalogset(Reply&) {}
void getcardescriptionset(Reply&) {}
void getcarorderinfoset(Reply&) {}
void insertbusinesscase(Reply&) {}
void deletebusinesscase(Reply&) {}
void insertbusinesscase2(Reply&) {}
void deletebusinesscase2(Reply&) {}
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
