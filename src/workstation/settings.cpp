/*
 * Turns the INI file into a Settings value and refuses what it does not understand. The loader
 * goes through the lines once, remembers the section it is in, and looks up each name in a table
 * that ties section and name to a member of Settings. The type of the member pointer in that table
 * picks the overload of the visitor that converts and stores the text. A new setting therefore
 * needs a member and a row in the table, and a new kind of value also needs an overload.
 */
#include "workstation/settings.h"

#include "platform/core/error.h"
#include "platform/core/files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <variant>

namespace zur {
namespace {

/// A text that names a file or folder.
struct Path {
    // Plain texts have the same pointer type, so this wrapper is what sends a path to its own
    // overload, where it is resolved against the file's folder.
    QString Settings::*member;
};

struct Key {
    const char* section;
    const char* name;
    std::variant<QString Settings::*, Path, QStringList Settings::*, bool Settings::*, qint64 Settings::*> target;
};

// Section and name are compared with their letter case. The variant takes its alternative from the
// type of the pointer, so a path entered without its wrapper would compile and be stored as plain
// text.
const Key keys[] = {
    {"service", "prod_origin", &Settings::prod_origin},
    {"service", "test_origin", &Settings::test_origin},
    {"service", "soap_host", &Settings::soap_host},
    {"service", "prod_soap_base_443", &Settings::prod_soap_base_443},
    {"service", "prod_soap_host_443", &Settings::prod_soap_host_443},
    {"service", "portal_uri", &Settings::portal_uri},
    {"service", "override_endpoint", &Settings::override_endpoint},
    {"certificates", "certificate_store", Path{&Settings::certificate_store}},
    {"certificates", "ca_file", Path{&Settings::ca_file}},
    {"xml", "zur_namespace", &Settings::zur_namespace},
    {"xml", "schema_base", &Settings::schema_base},
    {"xml", "schema_base_catalog", &Settings::schema_base_catalog},
    {"xml", "ns_common", &Settings::ns_common},
    {"xml", "ns_offer", &Settings::ns_offer},
    {"xml", "ns_car", &Settings::ns_car},
    {"xml", "ns_businesscase", &Settings::ns_businesscase},
    {"maker", "maker_company_code", &Settings::maker_company_code},
    {"maker", "maker_service_login", &Settings::maker_service_login},
    {"maker", "machine_id_prefix", &Settings::machine_id_prefix},
    {"maker", "vin_prefix", &Settings::vin_prefix},
    {"maker", "bid401_org_ids", &Settings::bid401_org_ids},
    {"test", "test_org_id", &Settings::test_org_id},
    {"test", "test_client_id", &Settings::test_client_id},
    {"test", "test_dealer_code", &Settings::test_dealer_code},
    {"test", "test_certificate", &Settings::test_certificate},
    {"vehicle_check", "vcheck_url", &Settings::vcheck_url},
    {"vehicle_check", "vcheck_namespace", &Settings::vcheck_namespace},
    {"vehicle_check", "vcheck_host", &Settings::vcheck_host},
    {"development", "development_mode", &Settings::development_mode},
    {"development", "project_folder", Path{&Settings::project_folder}},
    {"development", "sample_vin", &Settings::sample_vin},
    {"development", "sample_car_id", &Settings::sample_car_id},
    {"development", "sample_offer_number", &Settings::sample_offer_number},
    {"development", "developer_vehicle_table", Path{&Settings::developer_vehicle_table}},
    {"development", "packet_codelist_folder", Path{&Settings::packet_codelist_folder}},
    {"development", "test_data_root", Path{&Settings::test_data_root}},
    {"development", "build_log_folder", Path{&Settings::build_log_folder}},
    {"development", "release_folder", Path{&Settings::release_folder}},
};

/// Stores one value in the form its key asks for; false when it does not have that form.
struct Store {
    Settings& settings;
    QDir folder;
    QString value;

    bool operator()(QString Settings::*member) const
    {
        settings.*member = value;
        return true;
    }

    bool operator()(Path path) const
    {
        // An empty value stays empty, because resolving it would yield the folder itself. In the
        // folder C:/app, the value data\..\ca.pem becomes C:/app/ca.pem.
        const QString with_slashes = QString{value}.replace('\\', '/');
        settings.*path.member = value.isEmpty() ? value : QDir::cleanPath(folder.absoluteFilePath(with_slashes));
        return true;
    }

    bool operator()(QStringList Settings::*member) const
    {
        // Commas and spaces both separate, and empty pieces are dropped: "A1, B2,,C3" gives three
        // entries.
        settings.*member = QString{value}.replace(',', ' ').split(' ', Qt::SkipEmptyParts);
        return true;
    }

    bool operator()(bool Settings::*member) const
    {
        // Anything but the exact word true stores false; the next line then rejects words such as
        // True or 1, while an empty value passes as false.
        settings.*member = value == "true";
        return value.isEmpty() || value == "true" || value == "false";
    }

    bool operator()(qint64 Settings::*member) const
    {
        bool is_number = false;
        // The conversion yields 0 for a text that is no number, so an empty value is accepted as
        // 0, while 12a is reported.
        settings.*member = value.toLongLong(&is_number);
        return value.isEmpty() || is_number;
    }
};

} // namespace

// Read by hand, because QSettings passes over a mistyped key in silence and takes a path's backslashes for escapes.
Settings Settings::load(const QString& path)
{
    const QDir folder = QFileInfo{native_path(path)}.absoluteDir();
    Settings settings;
    QString section;
    int line_number = 0;
    for (const QString& untrimmed : QString::fromUtf8(read_file(path)).split('\n')) {
        ++line_number;
        // Trimming also takes off the carriage return that a file with CRLF line ends leaves
        // behind.
        const QString line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            // An unknown section is not noticed here but at its first key, which the table then
            // does not have. A key above the first heading fails in the same way.
            section = line.sliced(1).chopped(1);
            continue;
        }
        const auto fault = [&](const QString& what) {
            return Error{errors::invalid_argument,
                         QString{"%1, řádek %2: %3"}.arg(path, QString::number(line_number), what)};
        };
        if (!line.contains('='))
            throw fault("chybí rovnítko");
        const QString name = line.section('=', 0, 0).trimmed();
        const auto key =
            std::ranges::find_if(keys, [&](const Key& k) { return section == k.section && name == k.name; });
        if (key == std::end(keys))
            throw fault("sekce [" + section + "] nemá nastavení " + name);
        // The value is everything after the first equals sign, so a=b=c stores b=c under a. When a
        // key comes twice, the later line wins.
        if (!std::visit(Store{settings, folder, line.section('=', 1).trimmed()}, key->target))
            throw fault("neplatná hodnota nastavení " + name);
    }
    return settings;
}

} // namespace zur
