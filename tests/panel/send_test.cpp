/*
 * Exercises the sending of single rows: who may take a row, what is read before the send and what
 * is recorded after it. A row is put into the panel's context and handed to send_row, which calls
 * the sender registered for its code; the outcome is then read from the queue table. Two tests run
 * a second process on the same table and kill it, to show that a claim on a row ends with its
 * owner and that no half-written row remains. The others change the table or raise errors around
 * the send.
 */
#include "tests/panel/panel_fixture.h"
#include "tests/platform/tables/other_process.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Send : public PanelTest {
protected:
    Send() { mount(); }

    /// Puts the row into the context, as the runner does, and sends it; whether the row was taken.
    bool send(int recno)
    {
        take(recno);
        return panel_->send_row(*find_code(panel_->codes, panel_->Sluzba));
    }
};

TEST_F(Send, ARowThatAnotherProcessIsSendingIsPassedOverUntilThatProcessDies)
{
    const int row = queued("IUV", {{"V_ID", 8}});
    int sends = 0;
    send_with("IUV", [&](PanelBase& panel) {
        ++sends;
        reporting()(panel);
    });
    // The other process registers its own sender, which reports and then blocks. Hearing "sending"
    // therefore proves that the row is claimed at that moment, without any timing.
    OtherProcess other{[&](const OtherProcess::Side& test) {
        send_with("IUV", [&](PanelBase&) {
            test.say("sending");
            test.hear(); // killed here, in the middle of its send
        });
        send(row);
    }};
    ASSERT_EQ(other.hear(), "sending");

    EXPECT_FALSE(send(row));
    EXPECT_EQ(sends, 0);
    EXPECT_EQ(queue().row(row)["Poradi"].integer(), 0);
    EXPECT_TRUE(queue().row(row)["lastcom"].empty()) << "nothing recorded";

    other.kill();
    // Waiting for the end of the process comes before the next send, so that its claim on the row
    // is gone by then.
    other.wait();
    EXPECT_FALSE(queue().row(row)["isOK"].logical()) << "still open, and readable";
    EXPECT_TRUE(send(row));
    EXPECT_EQ(sends, 1);
    EXPECT_TRUE(queue().row(row)["isOK"].logical());
}

// The process alternates "written" and "sent", so 2 * heard lines give heard of each. With 4,
// eight lines are read and rows 1 to 4 must be sent; the process may have gone on before the kill,
// so further rows may exist, open or sent.
TEST_F(Send, AProcessKilledAtAnyMomentLeavesEveryWrittenEventOpenOrSent)
{
    send_with("UCL", reporting());
    for (const int heard : {1, 4, 9, 16}) {
        SCOPED_TRACE(heard);
        // A new table for each round: the checks compare row numbers with the count of sends and
        // need them to start from 1.
        create_table_file(queue_path(), queue_layout);
        OtherProcess other{[&](const OtherProcess::Side& test) {
            for (int car = 1;; ++car) {
                panel_->_after_reset_param_all();
                panel_->Sluzba = "UCL";
                panel_->V_ID = car;
                panel_->AddParam = QString{"<c_UCL><v_id>%1</v_id></c_UCL>"}.arg(car);
                if (!panel_->write_record())
                    return;
                // Said after write_record() has returned, so each "written" that is heard stands
                // for a row that must be in the table.
                test.say("written");
                panel_->send_row(*find_code(panel_->codes, "UCL"));
                test.say("sent");
            }
        }};
        int written = 0;
        int sent = 0;
        for (int line = 0; line < heard * 2; ++line)
            (other.hear() == "written" ? written : sent)++;
        other.kill();
        other.wait();

        const Table table = queue();
        EXPECT_GE(table.count(), written);
        for (const TableRow& row : table.rows()) {
            // The payload is built from the same number as V_ID, so a row written in part would
            // show as a mismatch.
            EXPECT_EQ(row["AddParam"].text(), QString{"<c_UCL><v_id>%1</v_id></c_UCL>"}.arg(row["V_ID"].integer()));
            // The flag, the time and the attempt must change together; a row with isOK set and
            // Poradi still 0 is neither sent nor open and fails the test.
            const bool is_sent = row["isOK"].logical() && !row["dt_OK"].empty() && row["Poradi"].integer() == 1;
            const bool is_open = !row["isOK"].logical() && row["Poradi"].integer() == 0;
            EXPECT_TRUE(is_sent || is_open) << row.number();
            if (row.number() <= sent) {
                EXPECT_TRUE(is_sent) << row.number();
            }
        }
    }
}

TEST_F(Send, AHookSendsItsEventAtOnceOrTellsThatItCouldNotBeQueued)
{
    QStringList seen;
    send_with("IUC", [&](PanelBase& panel) {
        // Both flags print as 1 during the send and are expected to be off again afterwards.
        seen << QString{"%1 %2 %3"}.arg(panel.Z_ID).arg(panel.Automat).arg(panel.Ukonceni);
        panel.ZUR_CustID = 900;
        panel.close_record();
    });
    const auto event = [&](qint64 customer) {
        // The code is set for each event anew, because queue_and_send leaves the context cleared.
        panel_->Sluzba = "IUC";
        panel_->Z_ID = customer;
        panel_->queue_and_send(true);
    };

    event(11);

    EXPECT_THAT(seen, ElementsAre("11 1 1"));
    EXPECT_TRUE(queue().row(1)["isOK"].logical());
    EXPECT_EQ(queue().row(1)["ZUR_CustID"].integer(), 900);
    EXPECT_FALSE(panel_->Automat);
    EXPECT_FALSE(panel_->Ukonceni);
    EXPECT_EQ(panel_->Sluzba, "");
    EXPECT_EQ(panel_->Z_ID, 0);

    // Without the table the event cannot be queued. It must not be sent either, the user gets the
    // reason, and the context is cleared as after a success.
    remove_file(queue_path());
    event(12);

    EXPECT_THAT(seen, ElementsAre("11 1 1")) << "nothing sent";
    EXPECT_THAT(user.boxes(), ElementsAre(Message{"Požadavek na odeslání do ZUR se nepodařilo zapsat\nSoubor " +
                                                      queue_path() + " neexistuje",
                                                  Icon::stop, "ZUR", 5s}));
    EXPECT_EQ(panel_->Z_ID, 0);
}

TEST_F(Send, ARowIsReadAgainBeforeItIsSent)
{
    const int finished = queued("IUC", {{"Z_ID", 11}});
    const int built = queued("I23", {{"CZAK", "Z7"}});
    int sends = 0;
    QString payload;
    qint64 customer = 0;
    // Counts without closing the record, since this sender is not expected to be called at all.
    send_with("IUC", [&](PanelBase&) { ++sends; });
    send_with("I23", [&](PanelBase& panel) {
        payload = panel.AddParam;
        customer = panel.Z_ID;
        panel.close_record();
    });
    // Meanwhile another workstation has sent the first and built the case of the second.
    queue().update(finished, {{"isOK", true}, {"Poradi", 1}});
    queue().update(built, {{"Z_ID", 55}, {"AddParam", "<case/>"}});

    EXPECT_FALSE(send(finished));
    EXPECT_EQ(sends, 0);
    EXPECT_EQ(queue().row(finished)["Poradi"].integer(), 1);

    EXPECT_TRUE(send(built));
    EXPECT_EQ(payload, "<case/>");
    EXPECT_EQ(customer, 55);
    EXPECT_TRUE(queue().row(built)["isOK"].logical());
}

// Three ways to fail, each counted as one attempt: an entry with an empty sender gets -1 and a
// text naming the code, an error raised before a result is stored with its own code and text, and
// an error raised after a recorded result changes nothing.
TEST_F(Send, ACodeWithoutASenderAndAnErrorInsideASendCountAsFailedAttempts)
{
    const int unsent = queued("ACC", {{"V_ID", 5}});
    const int raising = queued("IUC", {{"Z_ID", 11}});
    const int recorded = queued("IUV", {{"V_ID", 12}});
    send_with("ACC", {});
    send_with("IUC", [](PanelBase&) { throw Error{errors::file_not_found, "Soubor Quelvo.dbf nebyl nalezen"}; });
    send_with("IUV", [](PanelBase& panel) {
        reporting(-5, "Neplatný VIN")(panel);
        throw Error{errors::unexpected, "after the record"};
    });

    EXPECT_TRUE(send(unsent));
    EXPECT_TRUE(send(raising));
    EXPECT_TRUE(send(recorded));

    const auto failure = [&](int recno) {
        const TableRow row = queue().row(recno);
        return std::make_tuple(row["Poradi"].integer(), row["ErrorCode"].integer(), row["ErrorMess"].text());
    };
    EXPECT_EQ(failure(unsent), std::make_tuple(1, -1, QString{"Služba ACC nemá odesílací metodu"}));
    EXPECT_EQ(failure(raising), std::make_tuple(1, 1, QString{"Soubor Quelvo.dbf nebyl nalezen"}));
    // Still -5 and one attempt: the later error neither replaces the recorded result nor counts a
    // second time.
    EXPECT_EQ(failure(recorded), std::make_tuple(1, -5, QString{"Neplatný VIN"}));
}

} // namespace
} // namespace zur
