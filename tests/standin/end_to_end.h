#pragma once

// The whole way with the real programs: a sample installation in a folder of its own, on free ports, `zur-service`
// answering over TLS in one process and `dunel call` performing the host's steps in another.

#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/installation.h"
#include "tests/support/free_ports.h"
#include "tests/support/json_lines.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur::standin {

class EndToEnd : public testing::Test {
protected:
    EndToEnd() { Installation::create(folder.filePath("sample"), free_port_pair()); }

    ~EndToEnd() override
    {
        if (service.state() != QProcess::NotRunning) {
            service.terminate();
            service.waitForFinished();
        }
    }

    Installation installation() const { return Installation{folder.filePath("sample")}; }

    /// Starts `zur-service` on the installation and waits until it listens.
    void start_service()
    {
        service.start(QCoreApplication::applicationDirPath() + "/zur-service", {installation().folder()});
        ASSERT_TRUE(service.waitForReadyRead(10000)) << service.readAllStandardError().toStdString();
        ASSERT_THAT(service.readLine().toStdString(), testing::HasSubstr("listening"));
    }

    /// `dunel call` with these steps at that time; the JSON line of each step.
    std::vector<QJsonObject> call(const QString& now, const QStringList& steps) const
    {
        QProcess dunel;
        dunel.start(QCoreApplication::applicationDirPath() + "/dunel",
                    QStringList{"call", installation().folder(), "--fast", "--now", now} + steps);
        EXPECT_TRUE(dunel.waitForFinished(60000));
        EXPECT_EQ(dunel.exitCode(), 0) << dunel.readAllStandardError().toStdString();
        std::vector<QJsonObject> performed;
        for (const QJsonObject& object : json_lines(dunel.readAllStandardOutput()))
            if (object.contains("step"))
                performed.push_back(object);
        return performed;
    }

    /// A table under the installation's data root.
    Table table(const char* path) const { return open_table(join_path(installation().data_root(), path)); }

    QTemporaryDir folder;
    QProcess service;
};

} // namespace zur::standin
