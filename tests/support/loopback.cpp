/*
 * Sets up the two ends of an HTTPS connection on loopback. `make_pki` writes the files, and the
 * settings only name pki/ca.pem, so it has to run on the same folder before a workstation uses the
 * first kind of settings. Both overloads ask the service for its ports.
 */
#include "tests/support/loopback.h"

namespace zur {

QString make_pki(const standin::Authority& authority, const QTemporaryDir& folder, const QString& client_file,
                 const QString& client_name)
{
    authority.write_certificate(folder.filePath("pki/ca.pem"));
    authority.issue_server(folder.filePath("pki/server.pem"));
    // `client_file` is taken from the folder itself, so a bare name lands beside pki/, not in it.
    authority.issue_client(folder.filePath(client_file), client_name);
    return folder.filePath("pki");
}

Settings loopback_settings(const standin::Service& service, const QTemporaryDir& folder)
{
    // With production port 9001, the origin ends in :9001 and the SOAP base in :9001/zur/.
    const QString production = QString{"https://localhost:%1"}.arg(service.production_port());
    return {.prod_origin = production,
            .test_origin = QString{"https://localhost:%1"}.arg(service.test_port()),
            .soap_host = "zur.example",
            .prod_soap_base_443 = production + "/zur/",
            .prod_soap_host_443 = "zur.example:443",
            .portal_uri = "urn:zur:portal",
            .certificate_store = folder.filePath("store"),
            .ca_file = folder.filePath("pki/ca.pem"),
            .zur_namespace = "urn:zur",
            .schema_base = "https://zur.example/xsd/",
            .ns_common = "urn:zur:common",
            .ns_offer = "urn:zur:offer",
            .ns_car = "urn:zur:car",
            .ns_businesscase = "urn:zur:case",
            .maker_company_code = "FER",
            .maker_service_login = "servis"};
}

Settings loopback_settings(const standin::Service& service, const standin::Installation& installation)
{
    Settings settings = Settings::load(installation.settings_file());
    settings.prod_origin = QString{"https://localhost:%1"}.arg(service.production_port());
    settings.test_origin = QString{"https://localhost:%1"}.arg(service.test_port());
    // Built from the origin replaced above; set before it, the base would keep the installation's
    // old port.
    settings.prod_soap_base_443 = settings.prod_origin + "/zur/";
    return settings;
}

} // namespace zur
