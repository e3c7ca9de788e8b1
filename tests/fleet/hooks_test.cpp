/*
 * Fires the fleet panel's event hooks and checks what they leave in the shared queue table, on the
 * panel and on the screen. Recording functions replace the send methods of chosen codes, so
 * nothing goes over the network and the outcome of a send is picked per panel. A hook writes a row
 * and sends it at once; a row that failed stays in the queue, where the host panel's timer picks
 * it up. Both panels work on the same queue file, which the tests open afresh for each look.
 */
#include "panel/host_panel.h"
#include "tests/fleet/fleet_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FleetHooks : public FleetTest {
protected:
    FleetHooks() { mount(); }

    // Runs before the base destructor deletes the fleet panel, while the desktop and the
    // workstation still exist. Tests that mount no host panel delete a null pointer, which does
    // nothing.
    ~FleetHooks() override { delete host_panel_; }

    /// Sets the send method of a code on a panel.
    static void send_with(PanelBase& panel, const QString& code, const std::function<void(PanelBase&)>& send)
    {
        for (ServiceCode& each : panel.codes) {
            if (each.code == code)
                each.send = send;
        }
    }

    /// A send method that records the key and the panel that sent it, and fails with `code` unless that is 0.
    std::function<void(PanelBase&)> sending(qint64 code)
    {
        // The hooks fill either Z_ID or V_ID, so the sum is the one key in use: customer 21 gives
        // 21 + 0. Poradi is noted before the record is closed, so a first attempt shows 0 although
        // the row ends with 1.
        return [this, code](PanelBase& panel) {
            sends << QString{"%1 %2 %3"}.arg(panel.objectName()).arg(panel.Z_ID + panel.V_ID).arg(panel.Poradi);
            if (code == 0) {
                panel.close_record();
                return;
            }
            panel.ErrorCode = code;
            panel.ErrorMessage = "Odmítnuto";
            panel.error_record();
        };
    }

    QStringList sends;
    zur_info* host_panel_ = nullptr;
};

TEST_F(FleetHooks, TheCustomerAndCarHooksQueueIntoTheSharedQueueAndNothingFor0)
{
    const struct {
        const char* code;
        std::function<void(cdbfleet_info&, qint64)> hook;
        const char* key;
    } cases[] = {
        {"IUC", [](cdbfleet_info& panel, qint64 id) { panel._after_edit_custcards(id); }, "Z_ID"},
        {"IUV", [](cdbfleet_info& panel, qint64 id) { panel._after_edit_car(id); }, "V_ID"},
        {"ACC", [](cdbfleet_info& panel, qint64 id) { panel._assigncartocustomer(id); }, "V_ID"},
    };
    for (const auto& [code, hook, key] : cases) {
        SCOPED_TRACE(code);
        send_with(*panel_, code, sending(0));
        const int before = queue().count();
        hook(*panel_, 0);
        EXPECT_EQ(queue().count(), before);

        hook(*panel_, 21);
        // Rows count from 1, so the new row is number before + 1. The assertion stops the test
        // before a row that does not exist is read.
        ASSERT_EQ(queue().count(), before + 1);
        const TableRow row = queue().row(before + 1);
        EXPECT_EQ(row["Sluzba"].trimmed(), code);
        EXPECT_EQ(row[key].integer(), 21);
        EXPECT_EQ(row["UZ_ADD"].integer(), 7);
        EXPECT_TRUE(row["isOK"].logical());
        EXPECT_EQ(row["Poradi"].integer(), 1);
        EXPECT_EQ(panel_->Sluzba, "");
    }
    EXPECT_THAT(sends, ElementsAre("goZURFleet 21 0", "goZURFleet 21 0", "goZURFleet 21 0"));
}

TEST_F(FleetHooks, ARowTheFleetPanelFailedToSendIsSentAgainByTheHostPanelsRunner)
{
    host_panel_ = zur_info::create(workstation);
    ASSERT_TRUE(host_panel_);
    send_with(*panel_, "IUV", sending(-5));
    // The same code fails on one panel and succeeds on the other, so the recorded panel name tells
    // who sent the row.
    send_with(*host_panel_, "IUV", sending(0));

    panel_->_after_edit_car(31);
    TableRow row = queue().row(1);
    EXPECT_FALSE(row["isOK"].logical());
    EXPECT_EQ(row["Poradi"].integer(), 1);
    EXPECT_EQ(row["ErrorCode"].integer(), -5);
    EXPECT_EQ(row["ErrorMess"].trimmed(), "Odmítnuto");
    // The row keeps the failure; the panel is clear for the next event.
    EXPECT_EQ(panel_->ErrorCode, 0);
    EXPECT_EQ(panel_->ErrorMessage, "");

    // The fleet panel's ticks send nothing; the host panel's runner does.
    for (int tick = 0; tick <= 30; ++tick)
        panel_->_refresh();
    EXPECT_THAT(sends, ElementsAre("goZURFleet 31 0"));
    for (int tick = 0; tick <= 30; ++tick)
        host_panel_->_refresh();
    // The runner finds Poradi 1 from the failed attempt and raises it to 2. One entry after 31
    // ticks also shows that a row sent successfully is not sent again.
    EXPECT_THAT(sends, ElementsAre("goZURFleet 31 0", "goZUR 31 1"));
    row = queue().row(1);
    EXPECT_TRUE(row["isOK"].logical());
    EXPECT_EQ(row["Poradi"].integer(), 2);
}

TEST_F(FleetHooks, AQueueThatCannotBeOpenedTurnsThePanelWhiteAndSendsNothing)
{
    send_with(*panel_, "IUC", sending(0));
    QFile::remove(data_file("016\\Free\\ZUR.DBF"));
    panel_->_after_edit_custcards(41);
    EXPECT_THAT(sends, IsEmpty());
    EXPECT_THAT(user.box_texts(), ElementsAre("Požadavek na odeslání do ZUR se nepodařilo zapsat\nSoubor " +
                                              data_file("016\\Free\\ZUR.DBF") + " neexistuje"));
    EXPECT_EQ(panel_->state_colour(), panel_colours::queue_unavailable);
}

TEST_F(FleetHooks, TheTwoPanelsStandSideBySideAtTheBottomRightOfTheScreen)
{
    // The fleet panel came first, at the right edge; the host panel takes its place to the left of it, so that
    // neither hides the other's state.
    host.screen.resize(1366, 768);
    host_panel_ = zur_info::create(workstation);
    ASSERT_TRUE(host_panel_);
    const QRect fleet = panel_->geometry();
    const QRect own = host_panel_->geometry();
    // QRect::right() is the last pixel inside, so adding 1 gives the first one outside, then
    // follows a gap of 4. With the fleet panel's left edge at 1000, the host panel's right() is
    // 995.
    EXPECT_EQ(own.right() + 1 + 4, fleet.left());
    EXPECT_EQ(own.bottom() + 1 + 10, 768);
    EXPECT_EQ(own.top(), fleet.top());
    EXPECT_FALSE(own.intersects(fleet));
}

} // namespace
} // namespace zur
