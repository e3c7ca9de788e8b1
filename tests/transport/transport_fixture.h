#pragma once

// A workstation with a mounted host panel, whose requests reach the stand-in ZUR over real HTTPS on loopback. The
// host's folders, the archive and the logs lie in a temporary folder.

#include "platform/core/files.h"
#include "standin/user/simulated_clock.h"
#include "tests/support/loopback.h"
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

    Settings settings() const
    {
        Settings loopback = loopback_settings(service, root);
        loopback.override_endpoint = loopback.test_origin + "/zur/developer";
        return loopback;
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
    standin::Service service{make_pki(standin::Authority{}, root, "store/dealer.pem", certificate_name)};
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    Desktop desktop{clock};
    TestUser user;
    TestHost host{root.path()};
    Workstation workstation{host, settings(), clock, desktop};
    Connection panel{host.system};
};

} // namespace zur
