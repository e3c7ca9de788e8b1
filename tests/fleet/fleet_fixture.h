#pragma once

// A host of the fleet programme: its installation's tables under the data root (the settings, the queue, the contract
// mirror and the equipment price list), a certificate store, and the stand-in ZUR over real HTTPS on loopback.

#include "fleet/contract_mirror.h"
#include "fleet/fleet_panel.h"
#include "platform/core/files.h"
#include "standin/host/tables.h"
#include "standin/service/samples.h"
#include "standin/user/simulated_clock.h"
#include "tests/support/loopback.h"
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

    Settings settings() const
    {
        Settings loopback = loopback_settings(service, root);
        loopback.bid401_org_ids = {"20417"};
        loopback.test_org_id = "99001";
        loopback.test_client_id = "FFFF0000FFFF0000FFFF0000FFFF0000";
        // The host panel's test dealer; the fleet panel takes the test organisation instead.
        loopback.test_dealer_code = "K9900";
        loopback.test_certificate = certificate_name;
        return loopback;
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
    standin::Service service{make_pki(standin::Authority{}, root, "store/1.pem", certificate_name)};
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    Desktop desktop{clock};
    TestUser user;
    TestHost host{root.path()};
    Workstation workstation{host, settings(), clock, desktop};
    /// Owned by the main screen.
    cdbfleet_info* panel_ = nullptr;
};

} // namespace zur
