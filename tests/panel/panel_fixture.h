#pragma once

// A host with the settings table and the request queue under its data root, a certificate store, and the stand-in
// ZUR over real HTTPS on loopback.

#include "panel/host_panel.h"
#include "platform/core/files.h"
#include "tests/support/loopback.h"
#include "tests/support/printing.h"
#include "tests/support/test_host.h"
#include "tests/support/test_user.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {

using namespace fields;

/// The settings table as the host's installation makes it.
inline const Layout nastlirn_layout{numeric("f_id", 5),     text("OrgId", 10),    text("ClientId", 32),
                                    text("Certificat", 60), text("p_korvel", 10), numeric("p_flags", 3),
                                    numeric("npc", 5)};

class PanelTest : public testing::Test {
protected:
    static constexpr auto certificate_name = "Autocentrum Říčany";

    PanelTest()
    {
        host.system.f_id = 3;
        host.system.uzi_ID = 7;
        host.system.uzi_jmeno = "Nováková Jana";
        host.system.ckodfirmy = "AC0815";
        desktop.set_main_screen(host.screen);
        host.screen.resize(1366, 768);
        settings_table().append({{"f_id", 3},
                                 {"OrgId", "20417"},
                                 {"ClientId", "0A1B2C3D4E5F60718293A4B5C6D7E8F9"},
                                 {"Certificat", certificate_name},
                                 {"p_korvel", "20417"}});
        make_folder(system_file("Service"));
        create_table_file(queue_path(), queue_layout);
    }

    ~PanelTest() override { delete panel_; }

    /// A certificate of the user's store. The store lists its files in the order of their names.
    void issue(const QString& file, const QString& name, const standin::Validity& validity = {}) const
    {
        authority.issue_client(root.filePath("store/" + file + ".pem"), name, validity);
    }

    Settings settings() const
    {
        Settings loopback = loopback_settings(service, root);
        loopback.bid401_org_ids = {"30550", "20417"};
        loopback.test_org_id = "99001";
        loopback.test_client_id = "FFFF0000FFFF0000FFFF0000FFFF0000";
        loopback.test_dealer_code = "99001";
        loopback.test_certificate = certificate_name;
        return loopback;
    }

    /// A file under the host's folders, on this machine.
    QString data_file(const QString& rest) const { return native_path(join_path(host.system.cfn_dataroot, rest)); }
    QString system_file(const QString& rest) const { return native_path(join_path(host.system.cfn_systemroot, rest)); }
    QString queue_path() const { return data_file("016\\FREE\\ZUR.DBF"); }

    Table settings_table() const
    {
        const QString path = data_file("016\\free\\NastLirn.dbf");
        return file_exists(path) ? open_table(path) : create_table_file(path, nastlirn_layout);
    }
    Table queue() const { return open_table(queue_path()); }

    /// Appends a queue row as a hook would have left it; the record number.
    int queued(const QString& code, const Record& keys = {}) const
    {
        Record row{{"DT_ADD", DateTime{2024, 7, 1, 10, 0, 0}}, {"UZ_ADD", 5}, {"Sluzba", code}};
        return queue().append(row.merge(keys));
    }

    /// The context of a queued row, as the runner fills it.
    void take(int recno)
    {
        const TableRow row = queue().row(recno);
        panel_->_after_reset_param_all();
        panel_->Radek = recno;
        panel_->Sluzba = row["Sluzba"].trimmed();
        panel_->Z_ID = row["Z_ID"].integer();
        panel_->V_ID = row["V_ID"].integer();
        panel_->CZAK = row["CZAK"].trimmed();
    }

    /// Mounts the host panel; a failure ends the test.
    zur_info& mount()
    {
        panel_ = zur_info::create(workstation);
        if (!panel_)
            throw Error{errors::unexpected, "no panel"};
        return *panel_;
    }

    /// Sets the send method of a code.
    void send_with(const QString& code, const std::function<void(PanelBase&)>& send)
    {
        for (ServiceCode& each : panel_->codes) {
            if (each.code == code)
                each.send = send;
        }
    }

    /// A send method that reports success, or a failure with that code and text.
    static std::function<void(PanelBase&)> reporting(qint64 code = 0, const QString& message = {})
    {
        return [code, message](PanelBase& panel) {
            if (code == 0) {
                panel.close_record();
                return;
            }
            panel.ErrorCode = code;
            panel.ErrorMessage = message;
            panel.error_record();
        };
    }

    /// Ticks until the panel checks its queue.
    void tick_until_check()
    {
        for (int tick = 0; tick <= 30; ++tick)
            panel_->_refresh();
    }

    QTemporaryDir root;
    standin::Authority authority;
    /// The store lists its files in the order of their names: "1" is the first.
    standin::Service service{make_pki(authority, root, "store/1.pem", certificate_name)};
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    Desktop desktop{clock};
    TestUser user;
    TestHost host{root.path()};
    Workstation workstation{host, settings(), clock, desktop};
    /// Owned by the main screen.
    zur_info* panel_ = nullptr;
};

} // namespace zur
