/*
 * Turns the name of an operation into the function that reads its reply. The caller gets a plain
 * function pointer and calls it with the Reply; nothing is read or changed here. The names stand
 * in one table of lower-case keys, so an operation declared in the header can be reached by name
 * only once it also has a row here.
 */
#include "transport/replies/parse_methods.h"

#include <QHash>

namespace zur {

ParseMethod parse_method(const QString& operation)
{
    // Built at the first call and kept for the rest of the run; a key with a capital letter would
    // never be found.
    static const QHash<QString, ParseMethod> methods{
        {"insertupdatecustomer", insertupdatecustomer},
        {"getagreement", getagreement},
        {"getcustomerdetail", getcustomerdetail},
        {"getcustomerset", getcustomerset},
        {"getcustomertocar", getcustomertocar},
        {"insertupdatecar", insertupdatecar},
        {"assigncartocustomer", assigncartocustomer},
        {"updatecarlocation", updatecarlocation},
        {"cancelupdatecarlocation", cancelupdatecarlocation},
        {"getcardetail", getcardetail},
        {"getcarpricedetail", getcarpricedetail},
        {"getcarset", getcarset},
        {"getcarsforcustomer", getcarsforcustomer},
        {"getcarsonroad", getcarsonroad},
        {"getcarservicepacketset", getcarservicepacketset},
        {"getcarservicepacketcatalogversionsset", getcarservicepacketcatalogversionsset},
        {"getcarservicepacketcatalogset", getcarservicepacketcatalogset},
        {"getcardescriptionset", getcardescriptionset},
        {"getcarorderinfoset", getcarorderinfoset},
        {"insertbusinesscase", insertbusinesscase},
        {"deletebusinesscase", deletebusinesscase},
        {"insertbusinesscase2", insertbusinesscase2},
        {"deletebusinesscase2", deletebusinesscase2},
        {"getconfigorcommissionset", getconfigorcommissionset},
        {"getconfigorcommissiondetail", getconfigorcommissiondetail},
        {"getversioninfo", getversioninfo},
        {"getcodebook", getcodebook},
        {"getdealers", getdealers},
        {"getprepaidservicebusinesscase", getprepaidservicebusinesscase},
        {"getfleetcontractset", getfleetcontractset},
        {"getfleetcontractdetail", getfleetcontractdetail},
        {"getofferstate", getofferstate},
        {"insertupdateoffer", insertupdateoffer},
        {"getcarsonroad2", getcarsonroad2},
        {"insertcommission", insertcommission},
    };
    // "GetCarSet" is folded to "getcarset" and finds its function; a name without a row gives a
    // null pointer, to be tested before the call.
    return methods.value(operation.toLower());
}

} // namespace zur
