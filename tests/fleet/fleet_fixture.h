#pragma once

// A host of the fleet programme: its installation's tables under the data root (the settings, the queue, the contract
// mirror and the equipment price list), a certificate store, and the stand-in ZUR over real HTTPS on loopback.

#include "fleet/contract_mirror.h"
#include "fleet/fleet_panel.h"
#include "platform/core/files.h"
#include "standin/host/tables.h"
#include "standin/pki/authority.h"
#include "standin/service/samples.h"
#include "standin/service/service.h"
#include "standin/user/simulated_clock.h"
#include "tests/support/printing.h"
#include "tests/support/test_host.h"
#include "tests/support/test_user.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {

namespace samples = standin::samples;

class FleetTest : public testing::Test {
protected:
    static constexpr auto certificate_name = "Autocentrum Říčany";

    FleetTest()
    {
        host.system.f_id = 3;
        host.system.uzi_ID = 7;
        host.system.uzi_jmeno = "Nováková Jana";
        host.system.ckodfirmy = "AC0815";
        host.system.brands = {brands::ferok, brands::ferok_fleet};
        desktop.set_main_screen(host.screen);
        host.screen.resize(1366, 768);
        for (const standin::TableFile& file : standin::data_tables())
            create_table_file(data_file(file.path), file.layout);
        settings_table().append({{"f_id", 3},
                                 {"OrgId", "20417"},
                                 {"ClientId", "0A1B2C3D4E5F60718293A4B5C6D7E8F9"},
                                 {"Certificat", certificate_name},
                                 {"p_korvel", "K2041"}});
        make_folder(system_file("Service"));
    }

    ~FleetTest() override { delete panel_; }

    QString make_pki() const
    {
        authority.write_certificate(root.filePath("pki/ca.pem"));
        authority.issue_server(root.filePath("pki/server.pem"));
        authority.issue_client(root.filePath("store/1.pem"), certificate_name);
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
                .certificate_store = root.filePath("store"),
                .ca_file = root.filePath("pki/ca.pem"),
                .zur_namespace = "urn:zur",
                .schema_base = "https://zur.example/xsd/",
                .ns_common = "urn:zur:common",
                .ns_offer = "urn:zur:offer",
                .ns_car = "urn:zur:car",
                .maker_company_code = "FER",
                .bid401_org_ids = {"20417"},
                .test_org_id = "99001",
                .test_client_id = "FFFF0000FFFF0000FFFF0000FFFF0000",
                // The host panel's test dealer; the fleet panel takes the test organisation instead.
                .test_dealer_code = "K9900",
                .test_certificate = certificate_name};
    }

    /// A file under the host's folders, on this machine.
    QString data_file(const QString& rest) const { return native_path(join_path(host.system.cfn_dataroot, rest)); }
    QString system_file(const QString& rest) const { return native_path(join_path(host.system.cfn_systemroot, rest)); }

    Table settings_table() const { return open_table(data_file("016\\free\\NastLirn.dbf")); }
    Table queue() const { return open_table(data_file("016\\FREE\\ZUR.DBF")); }
    Table mirror_table(const QString& name) const
    {
        return open_table(data_file("016\\Free\\" + name + ".dbf"), {mirror_layout(name).tags()});
    }
    Mirror mirror() const
    {
        return {mirror_table("GFCDS"), mirror_table("GFCDD"), mirror_table("GFCDL"), mirror_table("GFCDA"),
                mirror_table("GFCDM"), mirror_table("GFCDE"), mirror_table("GFCDZ")};
    }

    /// Mounts the fleet panel; a failure ends the test.
    cdbfleet_info& mount()
    {
        panel_ = cdbfleet_info::create(workstation);
        if (!panel_)
            throw Error{errors::unexpected, "no fleet panel"};
        return *panel_;
    }

    QTemporaryDir root;
    standin::Authority authority;
    standin::Service service{make_pki()};
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    Desktop desktop{clock};
    TestUser user;
    TestHost host{root.path()};
    Workstation workstation{host, settings(), clock, desktop};
    /// Owned by the main screen.
    cdbfleet_info* panel_ = nullptr;
};

} // namespace zur
