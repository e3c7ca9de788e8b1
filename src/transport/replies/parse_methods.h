#pragma once

// One parse method for each operation, named after it. It turns the reply text into the result pair, the failure pair
// and result tables. It shows nothing, leaves the judging of ZUR's return code to the caller, and takes any text
// without raising an error.

#include "transport/replies/reply.h"

namespace zur {

using ParseMethod = void (*)(Reply&);

/// The parse method of the operation of that name, whatever the letter case; null for an operation that does not
/// exist.
ParseMethod parse_method(const QString& operation);

// Customers
void insertupdatecustomer(Reply& reply);
void getagreement(Reply& reply);
void getcustomerdetail(Reply& reply);
void getcustomerset(Reply& reply);
void getcustomertocar(Reply& reply);

// Car synchronisation
void insertupdatecar(Reply& reply);
void assigncartocustomer(Reply& reply);
void updatecarlocation(Reply& reply);
void cancelupdatecarlocation(Reply& reply);

// Car look-ups
void getcardetail(Reply& reply);
void getcarpricedetail(Reply& reply);
void getcarset(Reply& reply);
void getcarsforcustomer(Reply& reply);
void getcarsonroad(Reply& reply);

// Service packets, descriptions and order information
void getcarservicepacketset(Reply& reply);
void getcarservicepacketcatalogversionsset(Reply& reply);
void getcarservicepacketcatalogset(Reply& reply);
void getcardescriptionset(Reply& reply);
void getcarorderinfoset(Reply& reply);

// Business cases
void insertbusinesscase(Reply& reply);
void deletebusinesscase(Reply& reply);
void insertbusinesscase2(Reply& reply);
void deletebusinesscase2(Reply& reply);

// Configurations, versions and reference data
void getconfigorcommissionset(Reply& reply);
void getconfigorcommissiondetail(Reply& reply);
void getversioninfo(Reply& reply);
void getcodebook(Reply& reply);
void getdealers(Reply& reply);

// The SOAP services
void getprepaidservicebusinesscase(Reply& reply);
void getfleetcontractset(Reply& reply);
void getfleetcontractdetail(Reply& reply);
void getofferstate(Reply& reply);
void insertupdateoffer(Reply& reply);
void getcarsonroad2(Reply& reply);
void insertcommission(Reply& reply);

} // namespace zur
