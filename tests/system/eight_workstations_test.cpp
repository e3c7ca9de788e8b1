// Eight workstations on one data root against a service that now and then refuses, answers nothing or returns a
// gateway's page: every event reaches ZUR once, and no car's cancelled move arrives before the move itself.

#include "platform/tables/row_document.h"
#include "tests/support/printing.h"
#include "tests/system/workstations.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <mutex>
#include <random>

namespace zur::standin {
namespace {

constexpr int workstation_count = 8;
constexpr int cars_each = 3;
/// The VINs of the sample host's cars 1 to 4.
constexpr std::array host_cars{"TFKAB21L5P0041207", "TFKNW34AZR0048213", "TFKLC31TZK2203377", "TFKFE11SZP5010926"};

using EightWorkstations = Workstations;

TEST_F(EightWorkstations, LoseNoEventSendNoFinishedRowAgainAndKeepEachCarsOrder)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mutex mutex;
    std::mt19937 random{seed};
    // The car and location requests that the service acted on, in the order in which it did. Every request may fail.
    std::vector<std::pair<QString, QString>> stored;
    service->set_hook([&](const Received& request) -> std::optional<Response> {
        const std::lock_guard lock{mutex};
        switch (std::uniform_int_distribution{0, 9}(random)) {
        case 0:
            return Response::empty(503);
        case 1:
            return Response::dropped();
        case 2:
            return Response::gateway_page();
        default:
            if (const QString vin = location_vin(request) + stored_car_vin(request); !vin.isEmpty())
                stored.emplace_back(request.operation, vin);
            return std::nullopt;
        }
    });

    // Each workstation saves one of the host's four cars, moves cars of its own and back, and runs the queue, which
    // holds the others' rows too; then all of them run it again until nothing is open. A request fails three times in
    // ten, and a cancel waits for its move.
    DateTime now{2024, 7, 2, 8, 0, 0};
    std::vector<MovedCar> cars;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::unique_ptr<QProcess>> workstations;
        for (int w = 0; w < workstation_count; ++w) {
            QStringList steps;
            if (round == 0)
                steps << QString{"_after_edit_car=%1"}.arg(w % host_cars.size() + 1);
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
    EXPECT_EQ(rows.size(), workstation_count + 2 * cars.size()) << "one row for each event";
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
    // Each car was saved by two workstations.
    for (const char* vin : host_cars) {
        const auto& saved = arrivals[{"InsertUpdateCar", vin}];
        EXPECT_THAT(saved, testing::SizeIs(workstation_count / host_cars.size())) << vin;
    }
}

} // namespace
} // namespace zur::standin
