// Workstations killed with SIGKILL at random moments of their hooks and queue runs leave tables that another reader
// reads whole, and every event that made it into the queue reaches ZUR once a later run has sent the rest. An append
// killed before each of its writes, or in the middle of one, leaves a queue that the next workstation writes and sends.

#include "car/location_windows.h"
#include "platform/core/files.h"
#include "platform/tables/row_document.h"
#include "platform/tables/storage/file.h"
#include "platform/tables/storage/store.h"
#include "standin/host/tables.h"
#include "tests/platform/tables/other_process.h"
#include "tests/support/printing.h"
#include "tests/system/workstations.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <random>
#include <ranges>
#include <set>
#include <thread>

namespace zur::standin {
namespace {

constexpr int kills = 200;
constexpr int at_once = 8;

using KilledWorkstations = Workstations;

/// A table file whose writer is killed before its write number `fatal` (from 0), or in the middle of it.
class KilledWriter final : public storage::Medium {
public:
    KilledWriter(const QString& path, int fatal, bool halfway) : file_{path}, fatal_{fatal}, halfway_{halfway} {}

    QString path() const override { return file_.path(); }
    State state() const override { return file_.state(); }
    bool writable() const override { return file_.writable(); }
    void read(qint64 offset, char* bytes, qint64 size) const override { file_.read(offset, bytes, size); }
    void write(qint64 offset, QByteArrayView bytes) override
    {
        if (writes_++ == fatal_) {
            if (halfway_)
                file_.write(offset, bytes.first(bytes.size() / 2));
            ::raise(SIGKILL);
        }
        file_.write(offset, bytes);
    }
    void replace(const QByteArray& bytes) override { file_.replace(bytes); }
    void sync() override { file_.sync(); }
    void lock(Sharing sharing) override { file_.lock(sharing); }
    void unlock() noexcept override { file_.unlock(); }
    void lock_row(int recno) override { file_.lock_row(recno); }
    void unlock_row(int recno) noexcept override { file_.unlock_row(recno); }

private:
    storage::File file_;
    int fatal_;
    bool halfway_;
    int writes_ = 0;
};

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

TEST_F(KilledWorkstations, AnAppendKilledBetweenItsWritesLeavesAQueueThatTakesAndSendsTheNextRows)
{
    const QString path = native_path(join_path(installation().data_root(), table_paths::queue));
    DateTime now{2024, 7, 2, 8, 0, 0};
    int cars = 0;
    // The car whose move was being appended when its writer died, by whether it left a row: counted, or whole and
    // marked as a live record behind the counted ones.
    std::map<QString, bool> killed;
    const auto number = [](const QByteArray& bytes, int at, int size) {
        return size == 4 ? qint64{qFromLittleEndian<quint32>(bytes.constData() + at)}
                         : qint64{qFromLittleEndian<quint16>(bytes.constData() + at)};
    };
    std::set<QString> moved;
    // Each write of the append in turn, until the writer gets through.
    for (int fatal = 0, writes = 1; fatal < writes; ++fatal) {
        ASSERT_LT(fatal, 20) << "an append of a few writes";
        for (const bool halfway : {false, true}) {
            SCOPED_TRACE("killed at write " + std::to_string(fatal) + (halfway ? ", halfway" : ""));
            const MovedCar car{++cars};
            const qint64 counted = number(read_file(path), 4, 4);
            OtherProcess writer{[&](const OtherProcess::Side&) {
                auto medium = std::make_unique<KilledWriter>(path, fatal, halfway);
                storage::Format format = storage::Format::read(*medium, {});
                storage::Store store{
                    std::move(medium), std::move(format),
                    storage::MemoFile{std::make_unique<storage::File>(storage::MemoFile::path_beside(path))},
                    Sharing::shared};
                const CarLocation location{car.v_id, car.vin(), car.v_id + 600000, 260, "SVK", {}, 1};
                const auto at = [&](const char* field) { return store.layout().position(field); };
                store.append({{at("DT_ADD"), now},
                              {at("UZ_ADD"), 1},
                              {at("Sluzba"), "UCL"},
                              {at("V_ID"), car.v_id},
                              {at("AddParam"), location_payload(location, now.date())}},
                             Durability::synced);
            }};
            if (writer.wait() != 0)
                writes = fatal + 2;
            const QByteArray left = read_file(path);
            const qint64 place = number(left, 8, 2) + counted * number(left, 10, 2);
            killed[car.vin()] =
                number(left, 4, 4) > counted || (left.size() >= place + number(left, 10, 2) && left[place] == ' ');

            // The next workstation queues its events behind whatever the killed one left, and sends them all.
            const MovedCar next{++cars};
            now = now + std::chrono::minutes{31};
            call(now, QStringList{next.moved(), next.moved_back()} + queue_run());
            moved.insert(next.vin());
            EXPECT_EQ(read_tables_elsewhere(), "");
        }
    }

    send_the_rest(now + std::chrono::hours{1});
    std::multiset<std::pair<QString, QString>> arrived;
    for (const Received& request : service->received())
        arrived.emplace(request.operation, location_vin(request));
    for (const QString& vin : moved) {
        EXPECT_EQ(arrived.count({"UpdateCarLocation", vin}), 1U) << vin.toStdString();
        EXPECT_EQ(arrived.count({"CancelUpdateCarLocation", vin}), 1U) << vin.toStdString();
    }
    int whole_rows = 0;
    for (const auto& [vin, whole] : killed) {
        EXPECT_EQ(arrived.count({"UpdateCarLocation", vin}), whole ? 1U : 0U) << vin.toStdString();
        whole_rows += whole ? 1 : 0;
    }
    const Table rows = queue();
    EXPECT_EQ(rows.count(), static_cast<int>(2 * moved.size()) + whole_rows);
    for (const Record& row : rows.records())
        EXPECT_TRUE(row["isOK"].logical()) << row["ErrorMess"].text().toStdString();
}

} // namespace
} // namespace zur::standin
