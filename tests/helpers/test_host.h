#pragma once

// The least of Dunel that the form helpers need: paths, the language texts, an error handler that can be missing,
// and the default workspace. On the screen stands a user who answers every box.

#include "host/host.h"
#include "platform/tables/workspace.h"
#include "tests/support/printing.h"
#include "tests/support/test_user.h"
#include "workstation/workstation.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gmock/gmock.h>

#include <map>

namespace zur {

struct TestSystemObject final : SystemObject {
    int znacPodp(int) override { return 0; }
    void znacPodpProv(qint64, int) override {}
};

/// Texts of the host's language tables. A key without a text reads as "<key>".
struct TestLanguage final : LanguageManager {
    void popload(const QString&) override {}
    QString PS(const QString& key) override { return texts.contains(key) ? texts.at(key) : '<' + key + '>'; }

    std::map<QString, QString> texts;
};

struct TestErrorHandler final : ErrorHandler {
    struct Report {
        QString reporter;
        int number;
        bool without_dialog;
    };

    void Handle(const QString& reporter, const Error& error) override
    {
        reports.push_back({reporter, error.number, lPreskocDialog});
    }

    std::vector<Report> reports;
};

struct TestWebServiceLog final : WebServiceLog {
    bool vytvor_LOG() override { return false; }
    void DO(const Ws_log&) override {}
};

class TestHost final : public Host {
public:
    SystemObject& gokh() override { return system; }
    LanguageManager& goln() override { return language; }
    ErrorHandler* goer() override { return has_error_handler ? &error_handler : nullptr; }
    WebServiceLog& web_service_log() override { return log; }
    Workspace& workspace() override { return tables; }
    QString working_folder() const override { return {}; }
    QWidget& main_screen() override { return screen; }
    QWidget* goAutoDunel() override { return nullptr; }

    TestSystemObject system;
    TestLanguage language;
    TestErrorHandler error_handler;
    bool has_error_handler = true;
    TestWebServiceLog log;
    Workspace tables;
    QWidget screen;
};

/// A workstation whose data root is a temporary folder.
struct WithHost : testing::Test {
    WithHost() { host.system.cfn_dataroot = QString{folder.path()}.replace(u'/', u'\\'); }

    /// A file under the data root, for our own file system.
    QString file(const QString& path) const { return folder.filePath(path); }

    const QTemporaryDir folder;
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 0}};
    Desktop desktop{clock};
    TestUser user;
    TestHost host;
    Workstation workstation{host, Settings{}, clock, desktop};
    Workspace& workspace = host.tables;
};

} // namespace zur
