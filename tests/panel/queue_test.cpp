/*
 * Follows requests through the queue file: a host event becomes an open row, and later attempts
 * close it as sent, count a failure or give it up. A test loads the panel's context with event()
 * for a new request or take() for a queued row, calls write_record, close_record or error_record,
 * and reads the result back from the file. The context is shared state that a recorded success or
 * failure clears, so a row is taken again before each attempt. Further tests cover order and
 * location requests that wait for earlier ones, a queue that cannot be opened or extended, several
 * processes writing at once, and the panel's colours.
 */
#include "tests/panel/panel_fixture.h"
#include "tests/platform/tables/other_process.h"

#include <sys/resource.h>

#include <csignal>
#include <set>

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Mounts the panel before each test body, so panel_ can be used there without a check; if mounting
// fails, mount() throws and the body does not run.
class Queue : public PanelTest {
protected:
    Queue() { mount(); }

    /// The context of a fresh host event.
    void event(const QString& code, qint64 z_id = 0, qint64 v_id = 0, const QString& czak = {})
    {
        // The reset comes first, so a test sets further fields, such as AddParam, after calling
        // event().
        panel_->_after_reset_param_all();
        panel_->Sluzba = code;
        panel_->Z_ID = z_id;
        panel_->V_ID = v_id;
        panel_->CZAK = czak;
    }

    /// Attempts, finish flag and sent time of a row.
    std::tuple<qint64, bool, bool> state(int recno) const
    {
        const TableRow row = queue().row(recno);
        // A sent row and a given-up row both have isOK set; only the sent one has a time in dt_OK.
        // After 20 attempts, (20, true, true) means sent and (20, true, false) means given up.
        return {row["Poradi"].integer(), row["isOK"].logical(), !row["dt_OK"].empty()};
    }
};

TEST_F(Queue, WritesTheContextAsAnOpenRow)
{
    clock.set(DateTime{2024, 7, 2, 9, 15, 0});
    event("UCL", 0, 42);
    panel_->AddParam = "<c_UCL/>";
    panel_->CESTA_DATA = "C:\\Quelvo\\Data";
    panel_->ID_DOkl = 5;

    ASSERT_TRUE(panel_->write_record());

    // write_record leaves the number of the new record in the context.
    EXPECT_EQ(panel_->Radek, 1);
    const TableRow row = queue().row(1);
    EXPECT_EQ(row["DT_ADD"].date_time(), (DateTime{2024, 7, 2, 9, 15, 0}));
    EXPECT_EQ(row["UZ_ADD"].integer(), 7);
    EXPECT_EQ(row["Sluzba"].text(), "UCL");
    EXPECT_EQ(row["V_ID"].integer(), 42);
    EXPECT_EQ(row["ID_DOkl"].integer(), 5);
    EXPECT_EQ(row["AddParam"].text(), "<c_UCL/>");
    EXPECT_EQ(row["cesta_dat"].text(), "C:\\Quelvo\\Data");
    EXPECT_FALSE(row["isOK"].logical());
    EXPECT_EQ(row["Poradi"].integer(), 0);
    EXPECT_EQ(panel_->state_colour(), panel_colours::normal);
    EXPECT_THAT(host.tables.aliases(), IsEmpty());

    // A table without the data folder takes the row all the same.
    remove_file(queue_path());
    // The second write uses the same context again, since writing does not clear it: V_ID is still
    // 42. The column that is absent from this layout must simply be passed over.
    std::vector<Field> without = queue_layout.fields();
    std::erase_if(without, [](const Field& field) { return field.name == "cesta_dat"; });
    create_table_file(queue_path(), Layout{without});
    EXPECT_TRUE(panel_->write_record());
    EXPECT_EQ(queue().row(1)["V_ID"].integer(), 42);
}

TEST_F(Queue, ARowCountsItsAttemptsUntilItIsGivenUp)
{
    // Attempts before, finish flag before, error code, attempts after, given up. The count grows
    // to 20 and stops there: 19 becomes 20 and the row stays open, and only the next failure gives
    // it up. Code -99 at 20 leaves the row open for another try, and a count already past the
    // limit, such as 25, is kept and not cut back to 20.
    const std::tuple<int, bool, qint64, int, bool> cases[] = {
        {0, false, -5, 1, false},    {19, false, -5, 20, false}, {20, false, -5, 20, true},
        {20, false, -99, 20, false}, {3, false, 0, 4, false},    {25, false, 1429, 25, true},
    };
    for (const auto& [before, finished, code, after, given_up] : cases)
        EXPECT_EQ(after_failure({before, finished}, code), (Attempt{after, given_up})) << before << ' ' << code;

    // Through the table: 20 failures, one that gave no reply, and the giving-up one.
    const int row = queued("IUC", {{"Z_ID", 11}});
    // error_record clears the context, so the row is taken and the error set anew for each
    // attempt.
    for (int attempt = 1; attempt <= 20; ++attempt) {
        take(row);
        panel_->ErrorCode = -5;
        panel_->ErrorMessage = "Neznámý zákazník";
        ASSERT_TRUE(panel_->error_record());
    }
    EXPECT_EQ(state(row), std::make_tuple(20, false, false));
    take(row);
    panel_->ErrorCode = -99;
    EXPECT_TRUE(panel_->error_record());
    EXPECT_EQ(state(row), std::make_tuple(20, false, false));
    take(row);
    panel_->ErrorCode = -5;
    EXPECT_TRUE(panel_->error_record());
    EXPECT_EQ(state(row), std::make_tuple(20, true, false));
    EXPECT_EQ(queue().row(row)["ErrorCode"].integer(), -5);
    // The last failure carried no message, and its empty text replaces the one stored by the
    // earlier failures.
    EXPECT_EQ(queue().row(row)["ErrorMess"].text(), "");

    // A row sent after 19 failures.
    const int later = queued("IUC", {{"Z_ID", 12}, {"Poradi", 19}});
    take(later);
    panel_->ZUR_CustID = 900;
    EXPECT_TRUE(panel_->close_record());
    EXPECT_EQ(state(later), std::make_tuple(20, true, true));
    EXPECT_EQ(queue().row(later)["ZUR_CustID"].integer(), 900);
    EXPECT_EQ(queue().row(later)["Uz_OK"].integer(), 7);
    EXPECT_EQ(panel_->Radek, 0);
    EXPECT_EQ(panel_->Z_ID, 0);
}

TEST_F(Queue, AFailureRecordsItsCodeMessageAndTimeAndClearsTheContext)
{
    const int row = queued("IUV", {{"V_ID", 8}});
    take(row);
    // The clock moves on after the row was queued at 8:30:15, so dt_err and lastcom can only hold
    // the time of the failure.
    clock.set(DateTime{2024, 7, 2, 10, 0, 0});
    panel_->ErrorCode = 1429;
    panel_->ErrorMessage = "Error: 1429 - Nelze se spojit se serverem";
    // A customer number that is already known is stored even though the request failed.
    panel_->ZUR_CustID = 31;

    EXPECT_TRUE(panel_->error_record());

    const TableRow written = queue().row(row);
    EXPECT_EQ(written["ErrorCode"].integer(), 1429);
    EXPECT_EQ(written["ErrorMess"].text(), "Error: 1429 - Nelze se spojit se serverem");
    EXPECT_EQ(written["dt_err"].date_time(), (DateTime{2024, 7, 2, 10, 0, 0}));
    EXPECT_EQ(written["lastcom"].date_time(), (DateTime{2024, 7, 2, 10, 0, 0}));
    EXPECT_EQ(written["Uz_err"].integer(), 7);
    EXPECT_EQ(written["ZUR_CustID"].integer(), 31);
    EXPECT_EQ(panel_->ErrorCode, 0);
    EXPECT_EQ(panel_->ErrorMessage, "");
    EXPECT_EQ(panel_->V_ID, 0);
    EXPECT_THAT(user.boxes(), IsEmpty()) << "told only in test mode";

    // The mode is read when the failure is recorded, so switching it on after mounting is enough
    // to bring up the box and the test colour.
    host.system.ZUR_TEST = true;
    take(row);
    panel_->ErrorCode = -5;
    panel_->ErrorMessage = "Neplatný VIN";
    EXPECT_TRUE(panel_->error_record());
    EXPECT_THAT(user.boxes(),
                ElementsAre(Message{"Služba IUV skončila neúspěchem\n-5  Neplatný VIN", Icon::stop, "ZUR", 3s}));
    EXPECT_EQ(panel_->state_colour(), panel_colours::test_mode);
}

TEST_F(Queue, AFinishedOrChangedRowIsLeftAlone)
{
    // The finished row must keep its 3 attempts: neither closing nor failing may touch a row whose
    // isOK is already set.
    const int finished = queued("IUC", {{"Z_ID", 11}, {"isOK", true}, {"Poradi", 3}});
    const int other = queued("IUC", {{"Z_ID", 12}, {"CZAK", "Z1  "}});

    take(finished);
    EXPECT_FALSE(panel_->close_record());
    take(finished);
    panel_->ErrorCode = -5;
    EXPECT_FALSE(panel_->error_record());
    EXPECT_EQ(state(finished), std::make_tuple(3, true, false));

    // The row holds Z_ID 12 but the context now says 13, so the record number no longer points to
    // the request in hand. The close is refused and only Radek is dropped, which is why the row is
    // taken again below.
    take(other);
    panel_->Z_ID = 13;
    EXPECT_FALSE(panel_->close_record());
    EXPECT_EQ(panel_->Z_ID, 13) << "the keys stay";
    EXPECT_EQ(panel_->Radek, 0);
    take(other);
    panel_->CZAK = "Z1";
    EXPECT_TRUE(panel_->close_record()) << "blanks do not count";

    // The keys match a queued row, but without a record number nothing is looked up by key.
    event("IUC", 11);
    EXPECT_FALSE(panel_->close_record()) << "no row in hand";
}

TEST_F(Queue, TheSnapshotShowsWhatTheQueueHolds)
{
    const int row = queued("IUC", {{"Z_ID", 11}, {"Poradi", 4}});
    ASSERT_TRUE(panel_->use_zur());
    // The filter accepts every row. The snapshot is taken while the queue is open and stays usable
    // after close_zur().
    const OpenTable snapshot = panel_->take_snapshot([](const TableRow&) { return true; }, true);
    panel_->close_zur();
    EXPECT_EQ(snapshot["cSluzba"].text(), "InsertUpdateCustomer");

    take(row);
    // With the file gone the close cannot reach the disk, so the snapshot must not show the row as
    // finished either.
    remove_file(queue_path());
    EXPECT_FALSE(panel_->close_record());
    EXPECT_FALSE(snapshot["isOK"].logical()) << "the row was not closed";

    // The new file gets the same request as its first record, so the number in row, 1, fits it
    // again. The failure then raises Poradi from 4 to 5 in the file and in the snapshot alike.
    create_table_file(queue_path(), queue_layout);
    queued("IUC", {{"Z_ID", 11}, {"Poradi", 4}});
    take(row);
    panel_->ErrorCode = -5;
    EXPECT_TRUE(panel_->error_record());
    EXPECT_EQ(snapshot["Poradi"].integer(), 5);
    EXPECT_EQ(snapshot["ErrorCode"].integer(), -5);
}

TEST_F(Queue, AnOpenOrderCaseOfVersionOneHoldsTheNextBack)
{
    queued("IB3", {{"CZAK", "Z2024/7"}});
    queued("DB3", {{"CZAK", "Z2024/8"}, {"Poradi", 20}});
    queued("IB3", {{"CZAK", "Z2024/9"}, {"isOK", true}});
    // Code, order and whether the new request is held back. An open IB3 holds back a DB3 of the
    // same order, trailing blanks ignored. A row with 20 attempts or a finished one holds nothing
    // back, and neither does any row hold back an I23.
    const std::tuple<QString, QString, bool> cases[] = {
        {"DB3", "Z2024/7  ", true}, {"IB3", "Z2024/8", false}, {"DB3", "Z2024/9", false},
        {"I23", "Z2024/7", false},  {"IB3", "Z2024/1", false},
    };
    for (const auto& [code, order, held] : cases) {
        event(code, 0, 0, order);
        // The row is written whether or not it is held back; neodeslat_IBC carries the answer.
        EXPECT_TRUE(panel_->write_record());
        EXPECT_EQ(panel_->neodeslat_IBC, held) << qPrintable(code + " " + order);
    }
}

TEST_F(Queue, ALocationCancelWaitsForAnOpenUpdateOfItsCar)
{
    const auto payload = [](qint64 v_id, const QString& vin) {
        return location_payload({.v_id = v_id, .VIN = vin, .carid = 7001, .bidnew = 260}, Date{2024, 7, 2});
    };
    queued("UCL", {{"V_ID", 5}, {"AddParam", payload(5, "TFKAB21L5P0041207")}});
    queued("UCL", {{"V_ID", 6}, {"AddParam", payload(6, "TFKCD34S8P0058331")}, {"isOK", true}});
    queued("UCL", {{"V_ID", 0}, {"AddParam", payload(0, "TFKEF52V2P0060914")}});
    queued("CCL", {{"V_ID", 7}, {"AddParam", payload(7, "TFKAB21L7R0072650")}});
    // The table has four rows, so record number 9 in the cases stands for a cancel that comes
    // after all of them, while number 1 has no row before it.
    const Table rows = queue();
    const std::tuple<int, qint64, QString, bool> cases[] = {
        {9, 5, "TFKAB21L5P0041207", true},  // the update is open
        {9, 6, "TFKCD34S8P0058331", false}, // it has been sent
        {1, 5, "TFKAB21L5P0041207", false}, // it comes after the cancel
        {9, 7, "TFKAB21L7R0072650", false}, // an open cancel holds nothing back
        {9, 0, "TFKEF52V2P0060914", true},  // without a vehicle id, by the VIN
        {9, 0, "TFKAB21L5P0041207", false},
    };
    for (const auto& [radek, v_id, vin, waits] : cases)
        EXPECT_EQ(earlier_location_open(rows, radek, v_id, payload(v_id, vin)), waits)
            << radek << ' ' << v_id << ' ' << vin.toStdString();
}

TEST_F(Queue, TheUserLearnsWhyARowCouldNotBeWritten)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        /// The start of the box's second line.
        QString why;
    };
    const QString row_missing = "Požadavek na odeslání do ZUR se nepodařilo zapsat\n";
    const Case cases[] = {
        {"missing", [&] { remove_file(queue_path()); }, "Soubor " + queue_path() + " neexistuje"},
        {"damaged", [&] { write_file(queue_path(), "not a table"); }, "Soubor " + queue_path() + " je poškozen: "},
        {"the alias is taken", [&] { host.tables.create("ZUR", queue_layout); }, "Alias ZUR je již použit"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestUser here;
        // Every case starts from a good, empty queue, so the file removed or damaged by one does
        // not decide the next.
        create_table_file(queue_path(), queue_layout);
        each.arrange();
        event("IUC", 11);

        EXPECT_FALSE(panel_->write_record());
        EXPECT_EQ(panel_->state_colour(), panel_colours::queue_unavailable) << "white until the next close";
        panel_->errmsg();
        ASSERT_EQ(here.boxes().size(), 1U);
        // The reason for a damaged file goes on after the colon with details, so only the start of
        // the text is compared.
        EXPECT_THAT(here.boxes()[0].text.toStdString(), testing::StartsWith((row_missing + each.why).toStdString()));
        // The box is compared with its own text, which leaves the icon, the title and the duration
        // as what is checked here.
        EXPECT_EQ(here.boxes()[0], (Message{here.boxes()[0].text, Icon::stop, "ZUR", 5s}));
        host.tables.close("ZUR");
    }
}

TEST_F(Queue, AQueueHeldByAnotherProcessOrOnAFullDiskIsNotWritten)
{
    {
        OtherProcess other{[&](const OtherProcess::Side& test) {
            // The exclusive hold lasts as long as this table object, and the process waits in
            // hear() to keep it alive. Its "held" tells the test that the file is taken before the
            // panel tries to open it.
            const Table held = open_table(queue_path(), {.sharing = Sharing::exclusive});
            test.say("held");
            test.hear();
        }};
        ASSERT_EQ(other.hear(), "held");
        event("IUC", 11);
        EXPECT_FALSE(panel_->use_zur());
        EXPECT_EQ(panel_->state_colour(), panel_colours::queue_unavailable);
        panel_->close_zur();
        EXPECT_FALSE(panel_->write_record());
        ASSERT_TRUE(panel_->ErrInser);
        EXPECT_EQ(panel_->ErrInser->message, "Soubor " + queue_path() + " používá někdo jiný");
    }

    // The file may grow no further, as on a full disk: the append fails and says why.
    OtherProcess full{[&](const OtherProcess::Side& test) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error that the panel can report. Signal and limit apply to a whole process, hence the
        // separate one.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is the file's present size, so not one byte can be appended.
        const rlimit limit{static_cast<rlim_t>(QFileInfo{queue_path()}.size()),
                           static_cast<rlim_t>(QFileInfo{queue_path()}.size())};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        event("IUC", 11);
        const bool written = panel_->write_record();
        test.say(written ? "written" : "refused: " + panel_->ErrInser.value_or(Error{0, "nothing"}).message.toUtf8());
    }};
    const QByteArray said = full.hear();
    // The prefix "refused: " has 9 characters, so a longer answer has some text after it.
    EXPECT_TRUE(said.startsWith("refused: ") && said.size() > 9) << said.toStdString();
    EXPECT_EQ(full.wait(), 0);
    // A failed append must not leave a row behind in the count.
    EXPECT_EQ(queue().count(), 0);
}

TEST_F(Queue, EveryProcessGetsItsOwnRowForEachEvent)
{
    constexpr int processes = 4;
    constexpr int events = 40;
    std::vector<std::unique_ptr<OtherProcess>> others;
    for (int process = 1; process <= processes; ++process) {
        others.push_back(std::make_unique<OtherProcess>([&, process](const OtherProcess::Side& test) {
            test.hear(); // all begin together
            for (int n = 1; n <= events; ++n) {
                // Process 3 at event 9 writes car 3009, so no two events share an id. The text is
                // repeated n % 7 + 1 times, here 3, to give the rows texts of different lengths.
                event("UCL", 0, process * 1000 + n);
                panel_->AddParam = QString{"<v_id>%1</v_id>"}.arg(process * 1000 + n).repeated(n % 7 + 1);
                if (!panel_->write_record())
                    test.say("failed");
            }
            test.say("done");
        }));
    }
    // All processes are created before the first one is released, so that their writes overlap.
    for (const auto& other : others)
        other->say("go");
    for (const auto& other : others)
        EXPECT_EQ(other->hear(), "done");

    std::set<qint64> cars;
    for (const TableRow& row : queue().rows()) {
        const qint64 car = row["V_ID"].integer();
        cars.insert(car);
        // The check recomputes the text from the id alone: 3009 % 1000 is 9, and 9 % 7 + 1 gives 3
        // copies. Text mixed up between two writers would not match.
        EXPECT_EQ(row["AddParam"].text(), QString{"<v_id>%1</v_id>"}.arg(car).repeated(car % 1000 % 7 + 1));
    }
    EXPECT_EQ(queue().count(), processes * events);
    // 160 rows with 160 different ids: no event was overwritten and none was written twice.
    EXPECT_EQ(cars.size(), static_cast<size_t>(processes * events));
}

TEST_F(Queue, TheQueueKeepsItsColoursAroundEachUse)
{
    panel_->set_state_colour(panel_colours::failed);
    ASSERT_TRUE(panel_->use_zur());
    EXPECT_EQ(panel_->state_colour(), panel_colours::queue_open);
    panel_->close_zur();
    EXPECT_EQ(panel_->state_colour(), panel_colours::normal) << "red turns green at the next queue access";

    // A table of the host's own is selected while the queue is opened and closed. OldAlias
    // remembers it, and the host must find its selection unchanged both during and after the use.
    const Table before = host.tables.create("Vozidla", queue_layout);
    host.tables.select("Vozidla");
    ASSERT_TRUE(panel_->use_zur());
    EXPECT_EQ(host.tables.selected_alias(), "Vozidla");
    EXPECT_EQ(panel_->OldAlias, "Vozidla");
    panel_->close_zur();
    EXPECT_EQ(host.tables.selected_alias(), "Vozidla");
    EXPECT_FALSE(host.tables.is_open("ZUR"));
}

} // namespace
} // namespace zur
