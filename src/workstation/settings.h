#pragma once

#include <QString>
#include <QStringList>

namespace zur {

/// The component's own settings. Each member is the key of that name in the INI file; docs/settings.md explains them.
struct Settings {
    /// Reads the file; a relative path in it counts from the file's folder, and a key that is absent stays empty.
    /// Raises an `Error` that names the line when the file is missing or holds a line or key that means nothing.
    static Settings load(const QString& path);

    // [service]
    QString prod_origin;
    QString test_origin;
    QString soap_host;
    QString prod_soap_base_443;
    QString prod_soap_host_443;
    QString portal_uri;
    QString override_endpoint;

    // [certificates]
    QString certificate_store;
    QString ca_file;

    // [xml]
    QString zur_namespace;
    QString schema_base;
    QString schema_base_catalog;
    QString ns_common;
    QString ns_offer;
    QString ns_car;
    QString ns_businesscase;

    // [maker]
    QString maker_company_code;
    QString maker_service_login;
    QString machine_id_prefix;
    QString vin_prefix;
    QStringList bid401_org_ids;

    // [test]
    QString test_org_id;
    QString test_client_id;
    QString test_dealer_code;
    QString test_certificate;

    // [vehicle_check]
    QString vcheck_url;
    QString vcheck_namespace;
    QString vcheck_host;

    // [development]
    bool development_mode = false;
    QString project_folder;
    QString sample_vin;
    QString sample_car_id;
    qint64 sample_offer_number = 0;
    QString developer_vehicle_table;
    QString packet_codelist_folder;
    QString test_data_root;
    QString build_log_folder;
    QString release_folder;
};

} // namespace zur
