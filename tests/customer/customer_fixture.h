#pragma once

// The sample dealer's installation for each test, with the stand-in host started on it and the stand-in ZUR over real
// HTTPS on loopback. Host customer 1 is the service's private customer, not linked to ZUR.

#include "customer/customer_link.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/dunel.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "standin/service/samples.h"
#include "standin/service/service.h"
#include "tests/support/copy_folder.h"
#include "tests/support/printing.h"
#include "tests/support/test_user.h"
#include "tests/support/widgets.h"
#include "workstation/workstation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace zur {

namespace sample = standin::sample;
namespace samples = standin::samples;

class CustomerTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        origin = new QTemporaryDir;
        standin::Installation::create(origin->filePath("sample"), 18643);
    }
    static void TearDownTestSuite() { delete origin; }

    CustomerTest()
    {
        panel.Parametry->OrgId = sample::org_id;
        panel.Parametry->ClientId = sample::client_id;
        panel.Parametry->Certificat = sample::certificate;
        panel.endpoints = Endpoints::production(workstation.settings);
        workstation.goZUR = &panel;
        desktop.set_main_screen(dunel.main_screen());
    }

    static QString copy_of_sample(const QTemporaryDir& folder)
    {
        const QString to = folder.filePath("sample");
        copy_folder(origin->filePath("sample"), to);
        return to;
    }

    /// The installation's settings, pointed at this test's service.
    Settings settings() const
    {
        Settings loaded = Settings::load(installation.settings_file());
        loaded.prod_origin = QString{"https://localhost:%1"}.arg(service.production_port());
        loaded.test_origin = QString{"https://localhost:%1"}.arg(service.test_port());
        return loaded;
    }

    Table host_table(const char* path) const { return open_table(join_path(installation.data_root(), path)); }
    /// The customer's relations of a type, as the host's table holds them.
    std::vector<qint64> relations_of(qint64 Z_ID, int type) const
    {
        std::vector<qint64> values;
        for (const TableRow& row : host_table(standin::table_paths::relations).rows())
            if (row["Z_ID"].integer() == Z_ID && row["R_TYP"].integer() == type)
                values.push_back(row["R_ID"].integer());
        return values;
    }
    /// Links the host customer as if an earlier send had.
    void link(qint64 Z_ID, qint64 CustId, DateTime version) const
    {
        const Table relations = host_table(standin::table_paths::relations);
        relations.append({{"Z_ID", Z_ID}, {"R_TYP", relation_types::zur_customer_id}, {"R_ID", CustId}});
        relations.append({{"Z_ID", Z_ID}, {"R_TYP", relation_types::zur_version}, {"R_ID", _prev_d_version(version)}});
    }
    /// The value of an attribute of the customer in the last InsertUpdateCustomer that the service received.
    QString sent(const QString& attribute) const
    {
        return service.last("InsertUpdateCustomer").attribute("Zur:CustomerDetailSet", attribute);
    }

    static bool shows(const QWidget& window, const QString& name) { return find<QWidget>(window, name).isVisible(); }
    static QString text_of(const QWidget& window, const QString& name)
    {
        if (auto* line = window.findChild<QLineEdit*>(name))
            return line->text();
        return find<QLabel>(window, name).text();
    }

    static inline QTemporaryDir* origin = nullptr;
    QTemporaryDir folder;
    standin::Installation installation{copy_of_sample(folder)};
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    Desktop desktop{clock};
    TestUser user;
    standin::Dunel dunel{installation, desktop};
    standin::Service service{installation.pki_folder()};
    Workstation workstation{dunel, settings(), clock, desktop};
    Connection panel{dunel.gokh()};
};

} // namespace zur
