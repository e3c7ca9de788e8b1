// Workstations killed with SIGKILL at random moments of their hooks and queue runs leave tables that another reader
// reads whole, and every event that made it into the queue reaches ZUR once a later run has sent the rest.

#include "platform/tables/row_document.h"
#include "tests/support/printing.h"
#include "tests/system/workstations.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <set>
#include <thread>

namespace zur::standin {
namespace {

constexpr int kills = 200;
constexpr int at_once = 8;

using KilledWorkstations = Workstations;

TEST_F(KilledWorkstations, LeaveReadableTablesAndLoseNoWrittenEvent)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random{seed};
    DateTime now{2024, 7, 2, 8, 0, 0};
    int cars = 0;
    // Each workstation moves a car of its own and back, and then runs the queue, which holds the others' rows too.
    const auto day = [&] {
        const MovedCar car{++cars};
        return QStringList{car.moved(), car.moved_back()} + queue_run();
    };

    // A workstation left alone tells how long the moments are over which the kills are spread.
    QElapsedTimer clock;
    clock.start();
    call(now, day());
    qint64 whole = std::max<qint64>(clock.elapsed(), 20);

    int killed = 0;
    for (int round = 0; killed < kills && round < 8 * kills / at_once; ++round) {
        std::uniform_int_distribution<qint64> moment{0, 2 * whole};
        std::vector<std::pair<qint64, std::unique_ptr<QProcess>>> workstations;
        for (int i = 0; i < at_once; ++i) {
            // Half an hour apart, so that each one's queue run may start.
            now = now + std::chrono::minutes{31};
            workstations.emplace_back(moment(random), start(now, day()));
        }
        std::ranges::sort(workstations, {}, [](const auto& workstation) { return workstation.first; });
        clock.restart();
        for (const auto& [at, process] : workstations) {
            std::this_thread::sleep_for(std::chrono::milliseconds{std::max<qint64>(0, at - clock.elapsed())});
            if (!process->waitForFinished(0))
                ::kill(static_cast<pid_t>(process->processId()), SIGKILL);
        }
        int killed_now = 0;
        for (const auto& [at, process] : workstations) {
            ASSERT_TRUE(process->state() == QProcess::NotRunning || process->waitForFinished(60000));
            if (process->exitStatus() == QProcess::CrashExit)
                ++killed_now;
            else
                EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        }
        killed += killed_now;
        // The machine's load changes how long a workstation takes: most of the moments stay within its work.
        if (killed_now < at_once / 2)
            whole = std::max<qint64>(whole * 3 / 4, 10);
        else if (killed_now == at_once)
            whole = whole * 5 / 4;
    }
    ASSERT_GE(killed, kills);
    EXPECT_EQ(read_tables_elsewhere(), "");

    send_the_rest(now + std::chrono::hours{24});
    std::set<std::pair<QString, QString>> arrived;
    for (const Received& request : service->received())
        arrived.emplace(request.operation, location_vin(request));
    std::set<std::pair<QString, QString>> events;
    const Table rows = queue();
    EXPECT_GT(rows.count(), 0);
    for (const Record& row : rows.records()) {
        const QString code = row["Sluzba"].text().trimmed();
        const std::optional<Record> payload = read_row_document(row["AddParam"].text());
        ASSERT_TRUE(payload) << code.toStdString();
        const QString vin = (*payload)["vin"].text();
        EXPECT_TRUE(row["isOK"].logical()) << (code + ' ' + vin + ": " + row["ErrorMess"].text()).toStdString();
        EXPECT_TRUE(events.emplace(code, vin).second) << "a second row for " << (code + ' ' + vin).toStdString();
        const QString operation = code == "UCL" ? "UpdateCarLocation" : "CancelUpdateCarLocation";
        EXPECT_TRUE(arrived.contains({operation, vin})) << (operation + ' ' + vin).toStdString();
    }
    EXPECT_EQ(read_tables_elsewhere(), "");
}

} // namespace
} // namespace zur::standin
