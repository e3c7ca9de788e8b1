/*
 * Drives `dunel call` processes on one sample installation and inspects the tables they leave.
 * `start` launches a process and returns while it runs, `call` waits for it and demands exit code
 * 0, and `send_the_rest` repeats `call` while the queue holds an open row. The VIN made from a
 * car's number goes into the hook arguments and is read back out of the received requests, which
 * lets a test match the two.
 */
#include "tests/system/workstations.h"

#include "platform/core/files.h"
#include "standin/host/tables.h"
#include "tests/support/free_ports.h"

#include <QCoreApplication>

namespace zur::standin {
namespace {

/// Reads every table file under the folder with its memo file, record by record, and prints what it cannot read.
constexpr auto reader = R"(
import os, sys
from dbfread import DBF

for folder, _, files in os.walk(sys.argv[1]):
    for name in files:
        if name.lower().endswith(".dbf"):
            path = os.path.join(folder, name)
            try:
                table = DBF(path, load=True)
                for record in table.records:
                    pass
            except Exception as error:
                print(path + ": " + repr(error))
)";

} // namespace

QString MovedCar::vin() const
{
    // Twelve digits padded with zeros bring the VIN to 17 characters: 1 gives TFKZZ000000000001.
    return QString{"TFKZZ%1"}.arg(v_id, 12, 10, QChar{'0'});
}

QString MovedCar::location() const
{
    // Car 1 gives 1,TFKZZ000000000001,600001,260,SVK,,1 with the sixth field left empty.
    return QString{"%1,%2,%3,260,SVK,,1"}.arg(v_id).arg(vin()).arg(v_id + 600000);
}

QString location_vin(const Received& request)
{
    for (const char* set : {"UpdateCarLocationSet", "CancelUpdateCarLocationSet"})
        if (request.has(set))
            return request.attribute(set, "VIN");
    return {};
}

QString stored_car_vin(const Received& request)
{
    return request.operation == u"InsertUpdateCar" ? request.attribute("CarDetailSet", "VIN") : QString{};
}

Workstations::Workstations()
{
    const int port = free_port_pair();
    // The installation comes first, because the service is given its PKI folder, and both must get
    // the same port.
    Installation::create(folder.filePath("sample"), port);
    service = std::make_unique<Service>(installation().pki_folder(), port, port + 1);
}

std::unique_ptr<QProcess> Workstations::start(DateTime now, const QStringList& steps) const
{
    auto process = std::make_unique<QProcess>();
    // What it tells the user is of no interest here; what goes wrong, on its standard error, is.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(QCoreApplication::applicationDirPath() + "/dunel",
                   QStringList{"call", installation().folder(), "--fast", "--now", iso(now)} + steps);
    // A fatal assertion cannot stand in a function that returns a value, so a failed start is
    // recorded and the process is still returned.
    EXPECT_TRUE(process->waitForStarted(10000));
    return process;
}

void Workstations::call(DateTime now, const QStringList& steps) const
{
    const std::unique_ptr<QProcess> process = start(now, steps);
    ASSERT_TRUE(process->waitForFinished(120000));
    // The exit code means something only after a normal exit, so this check comes first.
    ASSERT_EQ(process->exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
}

void Workstations::send_the_rest(DateTime now) const
{
    // The runs come at 0, 31, 62, 93 and 124 minutes. Rows still open after the last one raise no
    // failure here, so the test checks `isOK` itself.
    for (int run = 0; run < 5; ++run) {
        const Table rows = queue();
        if (std::ranges::none_of(rows.records(), [](const Record& row) { return !row["isOK"].logical(); }))
            return;
        call(now + std::chrono::minutes{31 * run}, queue_run());
    }
}

Table Workstations::queue() const
{
    return open_table(join_path(installation().data_root(), table_paths::queue));
}

std::string Workstations::read_tables_elsewhere() const
{
    QProcess python;
    // Debian's own interpreter, which has the reader installed.
    python.start("/usr/bin/python3", {"-c", reader, installation().folder()});
    python.waitForFinished(120000);
    std::string complaints = python.readAllStandardOutput().toStdString();
    if (python.exitCode() != 0)
        complaints += python.readAllStandardError().toStdString();
    return complaints;
}

QStringList queue_run()
{
    // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would make a list of these two values
    return QStringList(31, "_refresh");
}

} // namespace zur::standin
