/*
 * Drives the panel's tick handler and checks when an automatic run over the queue starts, which
 * rows it sends and what it records. Rows and senders are put in place first and the ticks come
 * last, because a run works on the queue as it finds it. Senders execute inside the tick, so a
 * test can change the clock, the queue or the panel in the middle of a run. Results are read back
 * from the list of sent codes, the queue rows and the time stamp file that keeps runs apart.
 */
#include "tests/panel/panel_fixture.h"
#include "transport/ask.h"

#include <QApplication>

namespace zur {
namespace {

using standin::Response;
using testing::ElementsAre;
using testing::IsEmpty;

class Runner : public PanelTest {
protected:
    Runner() { mount(); }

    // Gives an empty string while there is no stamp file, which is how a test sees that no run has
    // begun.
    QString stamp() const
    {
        const QString path = system_file("Service\\CDBtime.log");
        return file_exists(path) ? read_text_file(path) : QString{};
    }

    /// The codes of the rows, in the order the runner sent them.
    QStringList sent;

    /// Sends every row of these codes with success, and notes it.
    void succeed(const QStringList& codes)
    {
        for (const QString& code : codes)
            send_with(code, [this](PanelBase& panel) {
                // An entry is the code, a space and the case, as in "D23 Z7"; a row without a case
                // keeps the trailing space, hence "IUC " in the expectations.
                sent << panel.Sluzba + " " + panel.CZAK;
                panel.close_record();
            });
    }
};

// Thirty ticks only raise the counter. The 31st meets an active window and is refused, but the
// refusal does not restart the count, so the very next tick starts the run.
TEST_F(Runner, EveryThirtyFirstTickOutsideAWindowRunsTheOpenRows)
{
    queued("IUC", {{"Z_ID", 11}});
    queued("IUV", {{"V_ID", 12}, {"isOK", true}});
    queued("XYZ", {{"Z_ID", 13}});
    succeed({"IUC", "IUV"});

    for (int tick = 1; tick <= 30; ++tick)
        panel_->_refresh();
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(stamp(), "");
    EXPECT_EQ(panel_->lblPocet->text(), "30");

    Window busy{desktop, "frm_busy", "Práce"};
    busy.show();
    busy.activateWindow();
    // activateWindow() only asks the window system, so Qt's active window is also set directly.
    QApplication::setActiveWindow(&busy);
    panel_->_refresh();
    EXPECT_THAT(sent, IsEmpty()) << "the user is in a window";
    busy.hide();

    panel_->_refresh();
    EXPECT_THAT(sent, ElementsAre("IUC "));
    EXPECT_EQ(panel_->_pocet, 0);
    // Three rows less the finished IUV row: the XYZ row counts as open although it cannot be sent.
    EXPECT_EQ(panel_->_celkem, 2);
    EXPECT_EQ(panel_->lblZUR->toolTip(), "Není zpracováno 2 požadavků na ZUR!");
    EXPECT_EQ(stamp(), "20240702083015");
    EXPECT_FALSE(queue().row(3)["isOK"].logical()) << "a code without a table entry stays open";
    EXPECT_TRUE(queue().row(3)["lastcom"].empty());
    EXPECT_EQ(panel_->state_colour(), panel_colours::normal);
    EXPECT_FALSE(panel_->Automat);
    EXPECT_FALSE(host.tables.is_open("c_ZUR"));
    // The parentheses make two elements of one second each; the XYZ row has its pause too.
    EXPECT_EQ(clock.waits(), std::vector<Duration>(2, 1s)) << "a second after each row";
}

// The sender ticks while its own run is still going. The clock is an hour further by then, so the
// stamp would not hold a second run back and only the guard against re-entry can. A nested run
// would show as extra sends or as a stamp later than 08:30:15.
TEST_F(Runner, TicksDuringARunStartNothing)
{
    queued("IUC", {{"Z_ID", 11}});
    queued("IUC", {{"Z_ID", 12}});
    int sends = 0;
    send_with("IUC", [&](PanelBase& panel) {
        ++sends;
        clock.advance(1h); // so that the stamp would let a second run go
        tick_until_check();
        panel.close_record();
    });

    tick_until_check();

    EXPECT_EQ(sends, 2);
    EXPECT_EQ(stamp(), "20240702083015") << "no second run began";
}

// Within one hour 18 minutes must pass: a stamp of 12:00:00 blocks 12:17:59 and lets 12:18:00 go.
// A new hour is enough by itself, as 12:59 to 13:00 shows. A stamp ahead of the clock in the same
// hour blocks, and text that is no time does not.
TEST_F(Runner, TheStampKeepsRunsApartAndOneThatCannotBeWrittenStopsNothing)
{
    const std::tuple<QString, DateTime, bool> cases[] = {
        {"20240702125900", {2024, 7, 2, 13, 0, 0}, true},  {"20240702120000", {2024, 7, 2, 12, 17, 59}, false},
        {"20240702120000", {2024, 7, 2, 12, 18, 0}, true}, {"20240702123000", {2024, 7, 2, 12, 20, 0}, false},
        {"nesmysl", {2024, 7, 2, 12, 20, 0}, true},
    };
    for (const auto& [written, now, runs] : cases)
        EXPECT_EQ(stamp_allows_run(written, now), runs) << qPrintable(written) << ' ' << qPrintable(digits(now));

    queued("IUC", {{"Z_ID", 11}});
    succeed({"IUC"});
    // The clock stands at 08:30:15, about ten minutes later in the same hour, so the run is
    // refused and must leave the stamp as it is.
    write_text_file(system_file("Service\\CDBtime.log"), "20240702082000");
    tick_until_check();
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(stamp(), "20240702082000");

    QDir{system_file("Service")}.removeRecursively();
    tick_until_check();
    EXPECT_THAT(sent, ElementsAre("IUC "));
}

// The block lasts from 08:00:00 to 09:00:00, around the clock's 08:30:15. It holds the row back
// for all three accounts; they differ only in whether a box says so.
TEST_F(Runner, TheBlockWindowIsShownOnlyToTheServiceAccounts)
{
    queued("IUC", {{"Z_ID", 11}});
    succeed({"IUC"});
    write_text_file(system_file("Service\\CDBLOCK_OD.TXT"), "20240702080000");
    write_text_file(system_file("Service\\CDBLOCK_DO.TXT"), "20240702090000");
    const std::tuple<qint64, QString, QStringList> users[] = {
        {7, "novakova", {}},
        {-1, "servis", {"Blokované odesílání do 20240702090000"}},
        {-10, "DEMO", {"Blokované odesílání do 20240702090000"}},
    };
    for (const auto& [id, login, told] : users) {
        // A new TestUser for each account, so that the boxes of one are not counted for the next.
        TestUser here;
        host.system.uzi_ID = id;
        host.system.uzi_uzjm = login;
        tick_until_check();
        EXPECT_EQ(here.box_texts(), told);
    }
    EXPECT_THAT(sent, IsEmpty());

    clock.set(DateTime{2024, 7, 2, 9, 0, 1});
    tick_until_check();
    EXPECT_THAT(sent, ElementsAre("IUC ")) << "the block ended: its files go and the run goes ahead";
    EXPECT_FALSE(file_exists(system_file("Service\\CDBLOCK_OD.TXT")));
    EXPECT_FALSE(file_exists(system_file("Service\\CDBLOCK_DO.TXT")));
}

// D23 of Z7 may go because its I23 succeeded a moment before, the trailing space in the key
// notwithstanding. D23 of Z8 must wait, as its I23 has just failed with -5.
TEST_F(Runner, KeepsTheRowsOfACaseInOrder)
{
    queued("I23", {{"CZAK", "Z7"}});
    queued("D23", {{"CZAK", "Z7 "}});
    queued("I23", {{"CZAK", "Z8"}});
    queued("D23", {{"CZAK", "Z8"}});
    queued("I12", {{"CZAK", "P1"}, {"Poradi", 20}});
    queued("D12", {{"CZAK", "P1"}});
    send_with("I23", [this](PanelBase& panel) {
        sent << "I23 " + panel.CZAK;
        reporting(panel.CZAK == "Z7" ? 0 : -5, "Chyba")(panel);
    });
    succeed({"D23", "D12"});

    tick_until_check();

    EXPECT_THAT(sent, ElementsAre("I23 Z7", "D23 Z7", "I23 Z8", "D12 P1"))
        << "an insert sent in the same run, and one with 20 attempts, block nothing";
    EXPECT_THAT(user.box_texts(), ElementsAre("Není vyřešen předešlý případ"));
    EXPECT_FALSE(queue().row(4)["isOK"].logical());
    EXPECT_TRUE(queue().row(4)["lastcom"].empty()) << "held back: nothing recorded";
}

// The failing sender leaves 4711 in the panel. Unless the context is cleared between rows, closing
// the second row would store that number there.
TEST_F(Runner, OneRowsResultsDoNotReachTheNext)
{
    queued("IUV", {{"V_ID", 12}});
    queued("IUC", {{"Z_ID", 11}});
    send_with("IUV", [](PanelBase& panel) {
        panel.ZUR_CarID = 4711;
        reporting(-5, "Neplatný VIN")(panel);
    });
    succeed({"IUC"});

    tick_until_check();

    EXPECT_EQ(queue().row(2)["ZUR_CarID"].integer(), 0);
    EXPECT_TRUE(queue().row(2)["isOK"].logical());
}

TEST_F(Runner, ARowSentElsewhereAfterTheSnapshotIsPassedOver)
{
    queued("IUC", {{"Z_ID", 11}});
    queued("IUC", {{"Z_ID", 12}});
    send_with("IUC", [this](PanelBase& panel) {
        sent << QString::number(panel.Z_ID);
        // The run still lists row 2 as open from its start, so only a fresh look at the table can
        // stop a second send, which would raise Poradi to 2.
        queue().update(2, {{"isOK", true}, {"Poradi", 1}}); // another workstation
        panel.close_record();
    });

    tick_until_check();

    EXPECT_THAT(sent, ElementsAre("11"));
    EXPECT_EQ(queue().row(2)["Poradi"].integer(), 1);
}

TEST_F(Runner, ALocationUpdateWaitsForTheServiceAndALaterRunSendsIt)
{
    queued("UCL", {{"V_ID", 12}, {"AddParam", "<c_UCL/>"}});
    send_with("UCL", [this](PanelBase& panel) {
        const Answer answer = ask(workstation, servlet_request({workstation.settings, panel.identity(), clock.now()},
                                                               operations::GetDealers, {}));
        if (answer.completed()) {
            panel.close_record();
            return;
        }
        // Code and text must be in the panel before error_record(), which takes no arguments and
        // stores them in the row.
        panel.ErrorCode = answer.lnchyba;
        panel.ErrorMessage = answer.lcchyba;
        panel.error_record();
    });
    service.stop();

    tick_until_check();

    const TableRow failed = queue().row(1);
    EXPECT_FALSE(failed["isOK"].logical());
    EXPECT_EQ(failed["ErrorCode"].integer(), 1429);
    EXPECT_EQ(failed["ErrorMess"].text(), "Error: 1429 - Nelze se spojit se serverem");
    EXPECT_EQ(failed["Poradi"].integer(), 1);

    service.start();
    // Thirty minutes are more than the stamp asks for, so the second run is not refused.
    clock.advance(30min);
    tick_until_check();

    EXPECT_TRUE(queue().row(1)["isOK"].logical());
    EXPECT_EQ(queue().row(1)["Poradi"].integer(), 2);
    EXPECT_EQ(service.operations(), QStringList{"GetDealers"});
}

TEST_F(Runner, NothingRunsWhileSendingIsDisabled)
{
    queued("IUC", {{"Z_ID", 11}});
    succeed({"IUC"});
    panel_->NEFUNGUJE = true;

    tick_until_check();

    // The count has started again, so the check was reached and it is the flag that holds the row
    // back.
    EXPECT_EQ(panel_->_pocet, 0);
    EXPECT_FALSE(panel_->_zpracuj_auto());
    EXPECT_THAT(sent, IsEmpty());
}

} // namespace
} // namespace zur
