// A business case the whole way, with the real programs: `dunel call` closes and then cancels the sample workshop
// order in a process of its own, and `zur-service` answers over TLS in another.

#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "tests/support/free_ports.h"
#include "tests/support/printing.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur::standin {
namespace {

using testing::SizeIs;

/// The sample installation's services listen on this port and the one after it.
const int port = free_port_pair();

class CaseEvent : public testing::Test {
protected:
    CaseEvent()
    {
        Installation::create(folder.filePath("sample"), port);
        service.start(QCoreApplication::applicationDirPath() + "/zur-service", {installation().folder()});
    }

    ~CaseEvent() override
    {
        if (service.state() != QProcess::NotRunning) {
            service.terminate();
            service.waitForFinished();
        }
    }

    Installation installation() const { return Installation{folder.filePath("sample")}; }

    /// `dunel call` with these steps; the JSON line of each step.
    std::vector<QJsonObject> call(const QStringList& steps) const
    {
        QProcess dunel;
        dunel.start(QCoreApplication::applicationDirPath() + "/dunel",
                    QStringList{"call", installation().folder(), "--fast", "--now", "2024-07-02T08:30:15"} + steps);
        EXPECT_TRUE(dunel.waitForFinished(60000));
        EXPECT_EQ(dunel.exitCode(), 0) << dunel.readAllStandardError().toStdString();
        std::vector<QJsonObject> performed;
        for (const QByteArray& line : dunel.readAllStandardOutput().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object.contains("step"))
                performed.push_back(object);
        }
        return performed;
    }

    Table table(const char* path) const { return open_table(join_path(installation().data_root(), path)); }

    QTemporaryDir folder;
    QProcess service;
};

TEST_F(CaseEvent, AClosedOrderIsReportedAndItsCancellationDeletesIt)
{
    ASSERT_TRUE(service.waitForReadyRead(10000)) << service.readAllStandardError().toStdString();
    ASSERT_THAT(service.readLine().toStdString(), testing::HasSubstr("listening"));

    const QString order = sample::order;
    ASSERT_THAT(call({"_after_close_order=" + order, "_after_delete_order=" + order}), SizeIs(2));

    const Table rows = table(table_paths::queue);
    ASSERT_EQ(rows.count(), 2);
    const TableRow inserted = rows.row(1);
    EXPECT_EQ(inserted["Sluzba"].trimmed(), "I23");
    EXPECT_EQ(inserted["CZAK"].trimmed(), order);
    EXPECT_TRUE(inserted["isOK"].logical()) << inserted["ErrorMess"].trimmed().toStdString();
    EXPECT_GT(inserted["ID_Dokl"].integer(), 0) << "the case's id in ZUR";
    EXPECT_GT(inserted["ZUR_CarID"].integer(), 0);
    EXPECT_GT(inserted["ZUR_CustID"].integer(), 0);

    const TableRow deleted = rows.row(2);
    EXPECT_EQ(deleted["Sluzba"].trimmed(), "D23");
    EXPECT_TRUE(deleted["isOK"].logical()) << deleted["ErrorMess"].trimmed().toStdString();

    // What ZUR returned for the customer and the car is in the host.
    const Table cars = table(table_paths::cars);
    ASSERT_TRUE(cars.seek("V_ID", sample::car));
    EXPECT_EQ(cars["V_KEY"].trimmed(), QString::number(inserted["ZUR_CarID"].integer()));
}

} // namespace
} // namespace zur::standin
