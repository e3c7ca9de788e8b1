// Damaged files of the installation, cut short or with bytes turned over: the queue, a host table and a memo file. The
// table layer reads them or calls them damaged, and a workstation that runs its queue on them ends without a crash.

#include "console/import_folders.h"
#include "console/recall_import.h"
#include "platform/core/files.h"
#include "platform/tables/errors.h"
#include "standin/host/tables.h"
#include "standin/user/simulated_clock.h"
#include "tests/support/printing.h"
#include "tests/support/test_host.h"
#include "tests/system/damage.h"
#include "tests/system/workstations.h"

#include <gmock/gmock.h>

#include <map>

namespace zur::standin {
namespace {

using testing::HasSubstr;
using testing::Not;

// GoogleTest makes a new fixture for each test, so the rows are queued before every test body.
// `now` and `car` have their values by then, because members are initialised before the
// constructor's body runs.
class DamagedFiles : public Workstations {
protected:
    /// A queue with rows whose payloads are in its memo file: two moves of a car, and a saved car.
    DamagedFiles() { call(now, {car.moved(), car.moved_back(), "_after_edit_car=1"}); }

    QString data_file(const char* path) const
    {
        return native_path(join_path(installation().data_root(), QString::fromUtf8(path)));
    }
    // Swaps the last three characters, so queue.DBF gives queue.FPT. The path must end in an
    // extension of three letters.
    static QString memo_of(const QString& table) { return table.chopped(3) + "FPT"; }

    /// Whatever becomes of `path` with each damaged copy of `damaged_file` in its place, the table opens and is read
    /// whole, or the table layer raises its error for a damaged file. The file is whole again afterwards.
    static void read_damaged(const QString& path, const QString& damaged_file, int count = 40)
    {
        const QByteArray whole = read_file(damaged_file);
        int refused = 0;
        // `count` applies to each kind of damage: 40 means 80 copies, half cut short and half with
        // changed bytes.
        for (const QByteArray& copy : damaged(whole, qHash(damaged_file), count)) {
            write_file(damaged_file, copy);
            try {
                // The table lives only within the try block, so it is gone before the next copy is
                // written over its file.
                const Table table = open_table(path);
                for (const TableRow& row : table.rows()) {
                    for (const Field& field : table.layout().fields())
                        static_cast<void>(row[field.name].text());
                }
            } catch (const Error& error) {
                // An expectation, not an assertion, so that the loop goes on and the whole file is
                // put back after it.
                EXPECT_EQ(error.number, errors::table_damaged) << error.message.toStdString();
                ++refused;
            }
        }
        write_file(damaged_file, whole);
        EXPECT_GT(refused, 0) << "some copies are beyond reading";
    }

    const DateTime now{2024, 7, 2, 8, 0, 0};
    const MovedCar car{7};
};

TEST_F(DamagedFiles, TheTableLayerReadsADamagedTableOrCallsItDamaged)
{
    const QString queue = data_file(table_paths::queue);
    const QString customers = data_file(table_paths::customers);
    const QString cars = data_file(table_paths::cars);
    // In the second pair the queue is opened while its memo file is the damaged one.
    for (const auto& [table, damaged_file] : {std::pair{queue, queue}, std::pair{queue, memo_of(queue)},
                                              std::pair{customers, customers}, std::pair{cars, cars}}) {
        SCOPED_TRACE(damaged_file.toStdString());
        read_damaged(table, damaged_file);
    }
}

TEST_F(DamagedFiles, AWorkstationRunsItsQueueOnADamagedQueueWithoutACrash)
{
    const QString queue = data_file(table_paths::queue);
    for (const QString& damaged_file : {queue, memo_of(queue)}) {
        const QByteArray whole = read_file(damaged_file);
        // Each copy costs a process, so there are few: four cut short and four flipped for each of
        // two files, 16 runs in all.
        for (const QByteArray& copy : damaged(whole, qHash(damaged_file), 4)) {
            write_file(damaged_file, copy);
            const std::unique_ptr<QProcess> workstation =
                start(now + std::chrono::hours{1}, QStringList{"_after_edit_car=2"} + queue_run());
            // A workstation that hangs fails the test after two minutes.
            ASSERT_TRUE(workstation->waitForFinished(120000));
            const std::string complaints = workstation->readAllStandardError().toStdString();
            EXPECT_EQ(workstation->exitStatus(), QProcess::NormalExit) << complaints;
            // The exit status alone is not enough: UndefinedBehaviorSanitizer by default prints
            // its "runtime error" and lets the program go on.
            EXPECT_THAT(complaints, Not(HasSubstr("Sanitizer")));
            EXPECT_THAT(complaints, Not(HasSubstr("runtime error")));
            // Exit code 0 is accepted as it is, since a damaged copy may still be readable. Any
            // other code must come with the Czech word for damaged on the error stream.
            if (workstation->exitCode() != 0) {
                EXPECT_THAT(complaints, HasSubstr("poškozen"));
            }
        }
        write_file(damaged_file, whole);
    }
}

TEST_F(DamagedFiles, ARecallImportThatFailsOnADamagedDeliveryChangesNoTable)
{
    TestHost host;
    host.system.cfn_dataroot = installation().data_root();
    host.system.cfn_khdisk = installation().import_folder() + '/';
    SimulatedClock clock;
    const RecallBrand& brand = recall_brands[0];
    const QString folder = find_import_folder(host.system, brand.file("def"), brand.brand_folder, "/nonexistent/");
    ASSERT_FALSE(folder.isEmpty());

    // Whole files are kept in memory, by path, both to restore them and to compare them byte for
    // byte.
    const auto contents = [](const QStringList& paths) {
        std::map<QString, QByteArray> files;
        for (const QString& path : paths)
            files[path] = read_file(path);
        return files;
    };
    const auto put_back = [](const std::map<QString, QByteArray>& files) {
        for (const auto& [path, bytes] : files)
            write_file(path, bytes);
    };
    QStringList deliveries;
    for (const char* kind : {"del", "def", "VIN", "nd", "pp"})
        deliveries << native_path(join_path(folder, brand.file(kind)));
    QStringList tables;
    for (const char* table : {table_paths::recall_actions, table_paths::recall_vins, table_paths::recall_work})
        tables << data_file(table);
    const std::map<QString, QByteArray> delivered = contents(deliveries);
    const std::map<QString, QByteArray> recalls = contents(tables);

    int failed = 0;
    for (const QString& delivery : deliveries) {
        // Ten of each kind for five files make 100 imports, each with a single damaged file among
        // whole ones.
        for (const QByteArray& copy : damaged(delivered.at(delivery), qHash(delivery), 10)) {
            // Both sets go back before the damage is written: an import that succeeded in the
            // round before may have changed the tables or the delivery. The other order would undo
            // the damage.
            put_back(delivered);
            put_back(recalls);
            write_file(delivery, copy);
            ImportResult result;
            // A failure has to arrive in the result, not as an exception.
            EXPECT_NO_THROW(result = import_recall_actions(host.system, clock, brand, folder, [](const QString&) {}));
            // Some damage leaves a delivery that can still be imported; the tables may change
            // then, so the checks below do not apply.
            if (result.outcome == ImportOutcome::imported)
                continue;
            ++failed;
            EXPECT_EQ(result.outcome, ImportOutcome::failed) << delivery.toStdString();
            // Compared inside EXPECT_TRUE, so a mismatch prints the import's error instead of the
            // bytes of three tables.
            EXPECT_TRUE(contents(tables) == recalls) << result.error.toStdString();
            EXPECT_TRUE(std::ranges::all_of(deliveries, file_exists)) << "the delivery stays";
        }
    }
    // Had every copy been imported, the checks on failed imports would never have run.
    EXPECT_GT(failed, 0);
}

} // namespace
} // namespace zur::standin
