#pragma once

// A workstation with a mounted host panel, whose requests reach the stand-in ZUR over real HTTPS on loopback. The
// host's folders, the archive and the logs lie in a temporary folder.

#include "platform/core/files.h"
#include "standin/pki/authority.h"
#include "standin/service/service.h"
#include "standin/user/simulated_clock.h"
#include "tests/support/printing.h"
#include "tests/support/test_host.h"
#include "tests/support/test_user.h"
#include "transport/request.h"
#include "workstation/workstation.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {

class TransportTest : public testing::Test {
protected:
    static constexpr auto certificate_name = "Autocentrum Říčany";

    TransportTest()
    {
        panel.Parametry->Certificat = certificate_name;
        panel.Parametry->OrgId = "20417";
        panel.Parametry->ClientId = "A1";
        panel.endpoints = Endpoints::production(workstation.settings);
        workstation.goZUR = &panel;
        host.system.uzi_jmeno = "Nováková Jana";
    }

    QString make_pki() const
    {
        const standin::Authority authority;
        authority.write_certificate(root.filePath("pki/ca.pem"));
        authority.issue_server(root.filePath("pki/server.pem"));
        authority.issue_client(root.filePath("store/dealer.pem"), certificate_name);
        return root.filePath("pki");
    }

    Settings settings() const
    {
        const QString production = QString{"https://localhost:%1"}.arg(service.production_port());
        const QString test = QString{"https://localhost:%1"}.arg(service.test_port());
        return {.prod_origin = production,
                .test_origin = test,
                .soap_host = "zur.example",
                .prod_soap_base_443 = production + "/zur/",
                .prod_soap_host_443 = "zur.example:443",
                .portal_uri = "urn:zur:portal",
                .override_endpoint = test + "/zur/developer",
                .certificate_store = root.filePath("store"),
                .ca_file = root.filePath("pki/ca.pem"),
                .zur_namespace = "urn:zur",
                .schema_base = "https://zur.example/xsd/",
                .ns_common = "urn:zur:common",
                .ns_offer = "urn:zur:offer",
                .ns_car = "urn:zur:car",
                .ns_businesscase = "urn:zur:case",
                .maker_company_code = "FER",
                .maker_service_login = "servis"};
    }

    Request request(const ServletOperation& operation, const WriteData& data = {}) const
    {
        return servlet_request({workstation.settings, panel.identity(), clock.now()}, operation, data);
    }

    Request request(const SoapOperation& operation, const WriteData& data = {}) const
    {
        return soap_request(
            {workstation.settings, panel.identity(), clock.now()}, operation, data ? data : [](XmlWriter&) {});
    }

    /// A file of the host's, under its host-style path.
    QString file(const QString& host_path) const { return native_path(host_path); }
    QString system_file(const QString& rest) const { return file(join_path(host.system.cfn_systemroot, rest)); }
    /// The files of one operation's folder in the archive.
    QStringList archive(const QString& folder) const
    {
        return QDir{system_file("Service\\ArchXML\\" + folder)}.entryList(QDir::Files, QDir::Name);
    }
    QString archived(const QString& folder, const QString& name) const
    {
        return read_text_file(system_file("Service\\ArchXML\\" + folder + "\\" + name));
    }
    QString error_log() const
    {
        const QString path = system_file("Service\\ErrZUR.log");
        return file_exists(path) ? read_text_file(path) : QString{};
    }

    QTemporaryDir root;
    standin::Service service{make_pki()};
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    Desktop desktop{clock};
    TestUser user;
    TestHost host{root.path()};
    Workstation workstation{host, settings(), clock, desktop};
    Connection panel{host.system};
};

} // namespace zur
