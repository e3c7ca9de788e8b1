/*
 * Derives the production and test addresses from the settings' origins, and a panel's country and
 * language from iNarodspec: 1 gives CZE and CZ, another value SVK and SK.
 */
#include "workstation/connection.h"

namespace zur {

Endpoints Endpoints::production(const Settings& settings)
{
    return {settings.prod_origin + "/zur/cdbservice", settings.prod_origin + "/zur/", settings.soap_host};
}

Endpoints Endpoints::test(const Settings& settings)
{
    return {settings.test_origin + "/zur/cdbservlet", settings.test_origin + "/zur/", settings.soap_host};
}

Connection::Connection(const SystemObject& gokh)
    : Country{gokh.iNarodspec == 1 ? "CZE" : "SVK"}, Language{gokh.iNarodspec == 1 ? "CZ" : "SK"}
{
}

} // namespace zur
