// A car saved in the host the whole way, with the real programs: `dunel call` performs the car hook in a process of its
// own, and `zur-service` answers over TLS in another.

#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "standin/service/samples.h"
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

class CarEvent : public testing::Test {
protected:
    CarEvent()
    {
        Installation::create(folder.filePath("sample"), port);
        service.start(QCoreApplication::applicationDirPath() + "/zur-service", {installation().folder()});
    }

    ~CarEvent() override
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

TEST_F(CarEvent, ASavedCarReachesZurAndTakesItsZurId)
{
    ASSERT_TRUE(service.waitForReadyRead(10000)) << service.readAllStandardError().toStdString();
    ASSERT_THAT(service.readLine().toStdString(), testing::HasSubstr("listening"));

    ASSERT_THAT(call({"_after_edit_car=1", "_assigncartocustomer=1"}), SizeIs(2));

    const Table rows = table(table_paths::queue);
    ASSERT_EQ(rows.count(), 2);
    const TableRow row = rows.row(1);
    EXPECT_EQ(row["Sluzba"].trimmed(), "IUV");
    EXPECT_EQ(row["V_ID"].integer(), sample::car);
    EXPECT_TRUE(row["isOK"].logical());
    EXPECT_EQ(row["ErrorCode"].integer(), 0);
    EXPECT_EQ(row["ZUR_CarID"].integer(), samples::persons_car.id);
    // The service knows the sample customer's car by its VIN.
    const std::optional<TableRow> car = table(table_paths::cars).find("V_ID", sample::car);
    ASSERT_TRUE(car);
    EXPECT_EQ((*car)["V_KEY"].trimmed(), QString::number(samples::persons_car.id));

    // Her holder is not linked to ZUR yet, so the assignment waits for her.
    const TableRow assignment = rows.row(2);
    EXPECT_EQ(assignment["Sluzba"].trimmed(), "ACC");
    EXPECT_FALSE(assignment["isOK"].logical());
    EXPECT_EQ(assignment["ErrorCode"].integer(), -96);
    EXPECT_EQ(assignment["ErrorMess"].trimmed(), "Není identifikován držitel");
}

} // namespace
} // namespace zur::standin
