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
} // namespace zur
