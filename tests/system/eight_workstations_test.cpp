// Eight workstations on one data root against a service that now and then refuses, answers nothing or returns a
// gateway's page: every event reaches ZUR once, and no car's cancelled move arrives before the move itself.

#include "platform/tables/row_document.h"
#include "tests/support/printing.h"
#include "tests/system/workstations.h"

#include <gmock/gmock.h>

#include <map>
#include <mutex>
#include <random>

namespace zur::standin {
namespace {

constexpr int workstation_count = 8;
constexpr int cars_each = 3;

using EightWorkstations = Workstations;

TEST_F(EightWorkstations, LoseNoEventSendNoFinishedRowAgainAndKeepEachCarsOrder)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mutex mutex;
    std::mt19937 random{seed};
    // The location requests that the service acted on, in the order in which it did.
    std::vector<std::pair<QString, QString>> stored;
    service->set_hook([&](const Received& request) -> std::optional<Response> {
        const QString vin = location_vin(request);
        if (vin.isEmpty())
            return std::nullopt;
        const std::lock_guard lock{mutex};
        switch (std::uniform_int_distribution{0, 9}(random)) {
        case 0:
            return Response::empty(503);
        case 1:
            return Response::dropped();
        case 2:
            return Response::gateway_page();
        default:
            stored.emplace_back(request.operation, vin);
            return std::nullopt;
        }
    });

    // Each workstation moves its own cars and back, and runs the queue, which holds the others' rows too; then all
    // of them run it again until nothing is open. A row fails three times in ten, and a cancel waits for its move.
    DateTime now{2024, 7, 2, 8, 0, 0};
    std::vector<MovedCar> cars;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::unique_ptr<QProcess>> workstations;
        for (int w = 0; w < workstation_count; ++w) {
            QStringList steps;
            for (int c = 0; round == 0 && c < cars_each; ++c) {
                cars.push_back({w * cars_each + c + 1});
                steps << cars.back().moved() << cars.back().moved_back();
            }
            now = now + std::chrono::minutes{31};
            workstations.push_back(start(now, steps + queue_run()));
        }
        for (const std::unique_ptr<QProcess>& workstation : workstations) {
            ASSERT_TRUE(workstation->waitForFinished(120000));
            EXPECT_EQ(workstation->exitCode(), 0) << workstation->readAllStandardError().toStdString();
        }
        const std::vector<Record> rows = queue().records();
        if (std::ranges::all_of(rows, [](const Record& row) { return row["isOK"].logical(); }))
            break;
    }

    const std::vector<Record> rows = queue().records();
    EXPECT_EQ(rows.size(), 2 * cars.size()) << "one row for each event";
    for (const Record& row : rows)
        EXPECT_TRUE(row["isOK"].logical()) << row["Sluzba"].text().toStdString() << ' ' << row["V_ID"].integer() << ": "
                                           << row["ErrorMess"].text().toStdString();

    const std::lock_guard lock{mutex};
    std::map<std::pair<QString, QString>, std::vector<size_t>> arrivals;
    for (size_t i = 0; i < stored.size(); ++i)
        arrivals[stored[i]].push_back(i);
    for (const MovedCar& car : cars) {
        const auto& moved = arrivals[{"UpdateCarLocation", car.vin()}];
        const auto& moved_back = arrivals[{"CancelUpdateCarLocation", car.vin()}];
        ASSERT_THAT(moved, testing::SizeIs(1)) << car.vin().toStdString();
        ASSERT_THAT(moved_back, testing::SizeIs(1)) << car.vin().toStdString();
        EXPECT_LT(moved[0], moved_back[0]) << "the cancel of " << car.vin().toStdString() << " overtook its move";
    }
}

} // namespace
} // namespace zur::standin
