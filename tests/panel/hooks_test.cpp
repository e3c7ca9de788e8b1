#include "panel/customer_card_hook.h"
#include "platform/tables/row_document.h"
#include "tests/panel/panel_fixture.h"

namespace zur {
namespace {

using standin::Response;
using testing::ElementsAre;
using testing::IsEmpty;

class Hooks : public PanelTest {
protected:
    Hooks() { mount(); }

    // The blanks around the VIN must be gone from both payload and request. OrgIdNew is left empty
    // to show that sending fills it in for action 1.
    static CarLocation moved(qint64 v_id)
    {
        return {.v_id = v_id,
                .VIN = " TMBJJ7NE8L0123456 ",
                .carid = "7001",
                .bidnew = "260",
                .countrynew = "SVK",
                .OrgIdNew = "",
                .actionid = "1"};
    }

    /// Records each send of `code` as "key Automat Ukonceni", and closes the row.
    QStringList& record_sends(const QString& code)
    {
        // Replaces the sending of this code, so no request goes out. The handler has to close the
        // row itself, or isOK would stay false.
        send_with(code, [this](PanelBase& panel) {
            // One of the two ids is 0, so their sum is the key: customer 11 with both flags set
            // gives "11 1 1".
            sends << QString{"%1 %2 %3"}.arg(panel.Z_ID + panel.V_ID).arg(panel.Automat).arg(panel.Ukonceni);
            panel.close_record();
        });
        return sends;
    }

    // A member, because the handler writes to it after record_sends has returned.
    QStringList sends;
};

TEST_F(Hooks, TheCustomerAndCarHooksQueueAndSendTheirIdAndNothingFor0)
{
    const struct {
        const char* code;
        std::function<void(qint64)> hook;
        const char* key;
        const char* sent;
    } cases[] = {
        {"IUC", [this](qint64 id) { panel_->_after_edit_custcards(id); }, "Z_ID", "11 1 1"},
        {"IUV", [this](qint64 id) { panel_->_after_edit_car(id); }, "V_ID", "11 1 0"},
        {"ACC", [this](qint64 id) { panel_->_assigncartocustomer(id); }, "V_ID", "11 1 0"},
    };
    for (const auto& [code, hook, key, sent] : cases) {
        SCOPED_TRACE(code);
        // A fresh table for each code, so that row 1 is the row of this case.
        create_table_file(queue_path(), queue_layout);
        sends.clear();
        record_sends(code);

        hook(0);
        EXPECT_TRUE(queue().empty());
        EXPECT_THAT(sends, IsEmpty());

        hook(11);
        ASSERT_EQ(queue().count(), 1);
        const TableRow row = queue().row(1);
        EXPECT_EQ(row["Sluzba"].trimmed(), code);
        EXPECT_EQ(row[key].integer(), 11);
        EXPECT_EQ(row["Z_ID"].integer() + row["V_ID"].integer(), 11) << "the other key is 0";
        EXPECT_TRUE(row["isOK"].logical());
        EXPECT_THAT(sends, ElementsAre(sent));
        // Both flags were raised only for the send, or the next event would inherit them.
        EXPECT_FALSE(panel_->Automat);
        EXPECT_FALSE(panel_->Ukonceni);
        EXPECT_EQ(panel_->Sluzba, "");
    }
}

TEST_F(Hooks, ALocationChangeGoesToZurAtOnceAndClosesItsRow)
{
    panel_->ZUR_CarID = 55; // left over from an earlier send
    panel_->_after_change_location(moved(0));

    ASSERT_EQ(queue().count(), 1);
    const TableRow row = queue().row(1);
    EXPECT_EQ(row["Sluzba"].trimmed(), "UCL");
    EXPECT_EQ(row["V_ID"].integer(), 0) << "a car without an id is queued all the same";
    EXPECT_TRUE(row["isOK"].logical());
    EXPECT_EQ(row["dt_OK"].date_time(), clock.now());
    // The 55 set above must not get into the row of another car.
    EXPECT_EQ(row["ZUR_CarID"].integer(), 0);

    const QString document = row["AddParam"].text();
    EXPECT_TRUE(document.startsWith(R"(<?xml version = "1.0" encoding="Windows-1252" standalone="yes"?>)"));
    // Reads the payload back with the table layer's own reader, which gives its fields in order.
    const std::optional<Record> payload = read_row_document(document);
    ASSERT_TRUE(payload);
    QStringList names;
    for (const Record::Entry& entry : *payload)
        names << entry.name;
    EXPECT_THAT(names, ElementsAre("v_id", "vin", "carid", "bidnew", "countrynew", "OrgIdNew", "actionid", "stamp"));
    EXPECT_EQ((*payload)["vin"].text(), "TMBJJ7NE8L0123456");
    EXPECT_EQ((*payload)["stamp"].text(), "2024-07-02");

    const standin::Received request = service.last("UpdateCarLocation");
    EXPECT_EQ(request.attribute("Zur:UpdateCarLocationSet", "VIN"), "TMBJJ7NE8L0123456");
    // Empty in the move, filled in for action 1. The artificial update, with action 0, keeps it
    // empty.
    EXPECT_EQ(request.attribute("Zur:UpdateCarLocationSet", "OrgIdNew"), "20417");
    EXPECT_EQ(request.attribute("Zur:UpdateCarLocationSet", "Stamp"), "2024-07-02");
    EXPECT_EQ(request.certificate, certificate_name);
    EXPECT_TRUE(panel_->AddParam.isEmpty());

    // The second row, queued and sent like the first but under its own code and operation.
    panel_->_after_cancel_change_location(moved(12));
    EXPECT_EQ(queue().row(2)["Sluzba"].trimmed(), "CCL");
    EXPECT_EQ(queue().row(2)["V_ID"].integer(), 12);
    EXPECT_TRUE(queue().row(2)["isOK"].logical());
    EXPECT_THAT(service.operations(), ElementsAre("UpdateCarLocation", "CancelUpdateCarLocation"));
}

TEST_F(Hooks, WithTheServiceDownTheRowStaysOpenAndALaterRunSendsIt)
{
    service.stop();
    panel_->_after_change_location(moved(12));
    TableRow row = queue().row(1);
    EXPECT_FALSE(row["isOK"].logical());
    // The hook's failed attempt makes Poradi 1, and the later run makes it 2.
    EXPECT_EQ(row["Poradi"].integer(), 1) << "a refused transport counts";
    EXPECT_EQ(row["ErrorCode"].integer(), 1429);

    service.start();
    tick_until_check();
    row = queue().row(1);
    EXPECT_TRUE(row["isOK"].logical());
    EXPECT_EQ(row["Poradi"].integer(), 2);
    // Only one operation, since the first attempt never reached the stopped service.
    EXPECT_THAT(service.operations(), ElementsAre("UpdateCarLocation"));
    EXPECT_EQ(service.last().attribute("Zur:UpdateCarLocationSet", "Stamp"), "2024-07-02");
}

TEST_F(Hooks, AnUnreadablePayloadStaysOpenForEveryRun)
{
    // The closing tag of the outer element is missing, so the payload cannot be read and no
    // vehicle is identified.
    queued("UCL", {{"V_ID", 12}, {"AddParam", "<c_UCL><vin>TMB</vin>"}});
    for (int run = 0; run < 2; ++run) {
        tick_until_check();
        // Moves the clock on far enough for the next run to start.
        clock.set(clock.now() + std::chrono::hours{1});
    }
    const TableRow row = queue().row(1);
    EXPECT_FALSE(row["isOK"].logical());
    // Unlike a refused transport, a payload that cannot be read does not count as an attempt,
    // though lastcom and the error are recorded.
    EXPECT_EQ(row["Poradi"].integer(), 0);
    EXPECT_EQ(row["ErrorCode"].integer(), -99);
    EXPECT_EQ(row["ErrorMess"].trimmed(), "Není identifikováno vozidlo");
    EXPECT_GT(row["lastcom"].date_time(), (DateTime{2024, 7, 2, 9, 0, 0})) << "tried again in the second run";
    EXPECT_THAT(service.operations(), IsEmpty());
}

TEST_F(Hooks, TheArtificialUpdateIsDatedYesterdayAndQueuesNothing)
{
    panel_->V_ID = 12;
    panel_->VIN = " TMBJJ7NE8L0123456 ";
    // Stands for the refusal of a sale, which a successful update must leave in place.
    panel_->ErrorCode = -122;
    panel_->_umele_ucl();

    const standin::Received request = service.last("UpdateCarLocation");
    const auto sent = [&](const char* attribute) { return request.attribute("Zur:UpdateCarLocationSet", attribute); };
    EXPECT_EQ(sent("VIN"), "TMBJJ7NE8L0123456");
    EXPECT_EQ(sent("Stamp"), "2024-07-01");
    EXPECT_EQ(sent("CarId"), "");
    EXPECT_EQ(sent("BIDNew"), panel_->BID);
    EXPECT_EQ(sent("CountryNew"), "");
    EXPECT_EQ(sent("OrgIdNew"), "") << "action 0 keeps the organisation empty";
    EXPECT_EQ(sent("ActionId"), "0");
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(panel_->ErrorCode, -122) << "a success leaves the refusal of the sale";
    EXPECT_FALSE(panel_->Odeslani_ok);
    EXPECT_TRUE(panel_->AddParam.isEmpty());

    // When the update itself is refused, its code and message replace the earlier ones, and still
    // no row is queued.
    service.script("UpdateCarLocation", Response::code(-303, "Vozidlo neexistuje"));
    panel_->_umele_ucl();
    EXPECT_EQ(panel_->ErrorCode, -303);
    EXPECT_EQ(panel_->ErrorMessage, "Vozidlo neexistuje");
    EXPECT_TRUE(queue().empty());
}

TEST_F(Hooks, TheCustomerCardQueuesItsCustomerUnlessOurOwnWindowSavedIt)
{
    record_sends("IUC");
    zur_hook zur{workstation};

    zur._after_edit_custcard();
    EXPECT_TRUE(queue().empty()) << "no customer";

    host.system.iCustCardZ_id = 11;
    // The mark holds back one call only: this one clears it and queues nothing, and the same call
    // repeated below queues the customer.
    host.system.x016_ZUR_Not_After_Edit_Custcard = true;
    zur._after_edit_custcard();
    EXPECT_TRUE(queue().empty());
    EXPECT_FALSE(host.system.x016_ZUR_Not_After_Edit_Custcard) << "the mark is used up";

    zur._after_edit_custcard();
    // The list is not cleared in between, so a single entry also proves that the two earlier calls
    // sent nothing.
    EXPECT_THAT(sends, ElementsAre("11 1 1"));
    EXPECT_EQ(queue().row(1)["Z_ID"].integer(), 11);
}

} // namespace
} // namespace zur
