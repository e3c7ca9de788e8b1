/*
 * Opens the panel's menu and the two queue windows through Click(), as a user would, and works
 * their grids and buttons. A test fills the queue, registers with user.on what to do when a window
 * appears, names the menu item and then clicks. The registered function runs inside Click(), so it
 * stores what it sees in variables outside itself and most checks follow after the window has
 * closed. The rule that keeps a case's rows in order is also tested directly, with a snapshot of
 * one row for each case.
 */
#include "car/location_windows.h"
#include "panel/queue_viewers.h"
#include "tests/panel/panel_fixture.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Viewers : public PanelTest {
protected:
    Viewers() { mount(); }

    /// What the grid shows: each row's service label and error message.
    static QStringList listed(Window& window)
    {
        // Controls are found by object name, so renaming one in a window breaks these helpers.
        const QAbstractItemModel& model = *window.findChild<QTableView*>("grdZUR")->model();
        QStringList headings;
        for (int column = 0; column < model.columnCount(); ++column)
            headings << model.headerData(column, Qt::Horizontal).toString();
        // Three columns share the heading "Chyba", so the code below picks them by position: 1 is
        // the service label and 3 the error message.
        EXPECT_THAT(headings, testing::ElementsAre("Zadáno", "Služba", "Chyba", "Chyba", "Vozidlo", "Chyba"));
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 1).data().toString() + " | " + model.index(row, 3).data().toString();
        return rows;
    }

    static QString shown(Window& window, const QString& box) { return window.findChild<QLineEdit*>(box)->text(); }

    // Null when the window has no such button, which one test relies on.
    static QPushButton* send_button(Window& window) { return window.findChild<QPushButton*>("cmdZpracuj"); }
};

/// The places at which menus appear.
class MenuPlaces final : public QObject {
public:
    // A filter on the application object sees the events of every widget, so the menu is caught
    // without access to the code that creates it.
    MenuPlaces() { qApp->installEventFilter(this); }
    ~MenuPlaces() override { qApp->removeEventFilter(this); }

    std::vector<QRect> places;

private:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        // Noted as the menu is being shown, when its position is already set. Returning false
        // below lets the event go on to the menu.
        if (auto* menu = qobject_cast<QMenu*>(target); menu && event->type() == QEvent::Show)
            places.push_back(menu->geometry());
        return false;
    }
};

// The side must depend on the panel and not on the pointer. A click near the top edge would leave
// room below for the menu, one near the bottom edge would not, and the menu must open upwards for
// both.
TEST_F(Viewers, TheMenuOpensOnTheSameSideWhereverOnThePanelTheClickFalls)
{
    // As on the small Dunel's main screen, above its status bar: there is room below the panel's upper part only.
    host.screen.show();
    panel_->move(panel_->x(), host.screen.height() - panel_->height() - 28);
    const QRect panel{panel_->mapToGlobal(QPoint{0, 0}), panel_->size()};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    MenuPlaces menus;
    // One pixel below the top edge, the middle, and the last row of pixels inside the panel.
    for (const int y : {1, panel.height() / 2, panel.height() - 1}) {
        QCursor::setPos(panel.left() + 10, panel.top() + y);
        panel_->Click();
    }

    // Stops here if a menu is missing, because the lines below index the list.
    ASSERT_EQ(menus.places.size(), 3);
    const int height = menus.places[0].height();
    // Below the panel there is no room for it: it opens upwards, from the pointer, each time.
    ASSERT_GT(panel.bottom() + height, screen.bottom());
    // Together with the line above this makes sure that the screen is a real test: the menu fits
    // below the panel's top but not below its bottom. Otherwise all clicks would agree by chance.
    ASSERT_LE(panel.top() + height, screen.bottom());
    // Each menu ends one pixel above the pointer. For the first click the pointer is at top + 1,
    // so the menu's bottom is the panel's top; for the last it is on the panel's bottom, so the
    // menu ends at bottom - 1.
    EXPECT_EQ(menus.places[0].bottom(), panel.top());
    EXPECT_EQ(menus.places[1].bottom(), panel.top() + panel.height() / 2 - 1);
    EXPECT_EQ(menus.places[2].bottom(), panel.bottom() - 1);
    for (const QRect& menu : menus.places) {
        // The menu may be moved to the left to stay on the screen, so its left edge need not be at
        // the pointer.
        EXPECT_LE(menu.left(), panel.left() + 10);
        EXPECT_TRUE(screen.contains(menu)) << menu.left() << "," << menu.top();
    }
}

// Four rows, of which the finished I20 is not listed. The first send succeeds and its row leaves
// the list, the second fails and stays with its new message, and the third has no table entry and
// is not attempted.
TEST_F(Viewers, TheUnsentListSendsARowByHand)
{
    queued("IUC", {{"Z_ID", 11},
                   {"Poradi", 2},
                   {"ErrorCode", -5},
                   {"ErrorMess", "Neznámý zákazník"},
                   {"Uz_err", 5},
                   {"dt_err", DateTime{2024, 7, 1, 11, 0, 0}}});
    queued("I20", {{"CZAK", "I_5"}, {"isOK", true}});
    queued("I11", {{"CZAK", "OJ-5"}, {"cesta_dat", "C:\\Quelvo"}});
    queued("XYZ", {{"V_ID", 3}});
    QStringList seen_by_sender;
    send_with("IUC", [&](PanelBase& panel) {
        // Automat is off for a send by hand, unlike for an event that a hook sends.
        seen_by_sender << QString{"Automat %1"}.arg(panel.Automat);
        panel.ZUR_CustID = 900;
        panel.close_record();
    });
    send_with("I11", [&](PanelBase& panel) {
        seen_by_sender << panel.CESTA_DATA;
        panel.ZUR_CarID = 31;
        reporting(-95, "Chyba služby")(panel);
    });
    QStringList before;
    QStringList after_first;
    QStringList after_second;
    bool can_send_at_end = true;
    user.on("frm_ukazseznam", [&](Window& window) {
        before = listed(window);
        EXPECT_EQ(shown(window, "txtZ_ID"), "11");
        EXPECT_EQ(shown(window, "txtPoradi"), "2");
        EXPECT_EQ(shown(window, "txtdt_err"), "01.07.2024 11:00:00");
        EXPECT_EQ(window.findChild<QPlainTextEdit*>("edtErrorMess")->toPlainText(), "Neznámý zákazník");
        QTest::mouseClick(send_button(window), Qt::LeftButton);
        after_first = listed(window);
        EXPECT_EQ(shown(window, "txtCZAK"), "OJ-5") << "on the first row again";
        QTest::mouseClick(send_button(window), Qt::LeftButton);
        after_second = listed(window);
        // Grid rows are counted from 0 over the listed rows only: after the first send, index 1 is
        // the fourth queue row, XYZ.
        window.findChild<QTableView*>("grdZUR")->selectRow(1);
        QTest::mouseClick(send_button(window), Qt::LeftButton); // a code without a table entry sends nothing
        can_send_at_end = send_button(window)->isEnabled();
    });
    user.choose("Dosud nezpracované");

    panel_->Click();

    EXPECT_THAT(before, ElementsAre("InsertUpdateCustomer | Neznámý zákazník", R"(IBC2 "11 - OJETÉ VOZY" | )", " | "));
    EXPECT_THAT(after_first, ElementsAre(R"(IBC2 "11 - OJETÉ VOZY" | )", " | "));
    EXPECT_THAT(after_second, ElementsAre(R"(IBC2 "11 - OJETÉ VOZY" | Chyba služby)", " | "));
    EXPECT_THAT(seen_by_sender, ElementsAre("Automat 0", "C:\\Quelvo"));
    EXPECT_TRUE(can_send_at_end);
    EXPECT_EQ(queue().row(1)["ZUR_CustID"].integer(), 900);
    EXPECT_EQ(queue().row(3)["Poradi"].integer(), 1);
    EXPECT_TRUE(queue().row(4)["lastcom"].empty());
    EXPECT_EQ(panel_->CESTA_DATA, "");
    // The failing sender had set 31; the context must be empty again once the window is closed.
    EXPECT_EQ(panel_->ZUR_CarID, 0);
    EXPECT_FALSE(host.tables.is_open("c_ZUR"));
    EXPECT_FALSE(host.tables.is_open("ZUR"));
}

// The spaces around the VIN in the payload are dropped. The CCL row has a payload that breaks off
// in the middle of a tag and must give an empty cell rather than an error, as does the IUC row,
// which has no car.
TEST_F(Viewers, TheListShowsEachRowsCarAndWhenItLastFailed)
{
    queued("IUV", {{"V_ID", 8}, {"Poradi", 1}, {"dt_err", DateTime{2024, 7, 1, 11, 0, 0}}});
    // A car that the host does not keep is known by the VIN of its location update.
    queued("UCL", {{"AddParam", location_payload({.VIN = " TFKCD34S8P0058331 "}, Date{2024, 7, 1})}});
    queued("CCL", {{"AddParam", "<VFPData><c_UCL><vin>"}});
    queued("IUC", {{"Z_ID", 4}});
    QStringList rows;
    user.on("frm_ukazseznam", [&](Window& window) {
        const QAbstractItemModel& model = *window.findChild<QTableView*>("grdZUR")->model();
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 4).data().toString() + " | " + model.index(row, 5).data().toString();
        EXPECT_EQ(model.flags(model.index(0, 4)) & Qt::ItemIsEditable, Qt::NoItemFlags);
    });
    user.choose("Dosud nezpracované");

    panel_->Click();

    EXPECT_THAT(rows, ElementsAre("8 | 01.07.2024 11:00:00", "TFKCD34S8P0058331 | ", " | ", " | "));
}

TEST_F(Viewers, SendingTheOnlyRowEmptiesTheList)
{
    queued("IUV", {{"V_ID", 8}});
    send_with("IUV", reporting());
    // The starting values are the opposite of what is expected, so the test fails if the window
    // never opens.
    bool enabled_before = false;
    bool enabled_after = true;
    int rows_after = -1;
    user.on("frm_ukazseznam", [&](Window& window) {
        enabled_before = send_button(window)->isEnabled();
        QTest::mouseClick(send_button(window), Qt::LeftButton);
        rows_after = static_cast<int>(listed(window).size());
        enabled_after = send_button(window)->isEnabled();
    });
    user.choose("Dosud nezpracované");

    panel_->Click();

    EXPECT_TRUE(enabled_before);
    EXPECT_EQ(rows_after, 0);
    EXPECT_FALSE(enabled_after);
}

// The I23 row with 20 attempts would no longer hold the runner back, but it does hold a send by
// hand. D20 names another document than I20 and is still stopped, because car and customer are the
// same.
TEST_F(Viewers, TheViewersGuardKeepsTheRowsOfACaseInOrder)
{
    queued("I23", {{"CZAK", "Z7"}, {"Poradi", 20}});
    queued("D23", {{"CZAK", "Z7"}});
    queued("I20", {{"CZAK", "I_5"}, {"V_ID", 9}, {"Z_ID", 4}});
    queued("D20", {{"CZAK", "I_6"}, {"V_ID", 9}, {"Z_ID", 4}});
    int sends = 0;
    send_with("D23", [&](PanelBase&) { ++sends; });
    send_with("D20", [&](PanelBase&) { ++sends; });
    user.on("frm_ukazseznam", [&](Window& window) {
        auto* grid = window.findChild<QTableView*>("grdZUR");
        // Index 1 is D23 and index 3 is D20; all four rows are listed, including the one with 20
        // attempts.
        for (const int row : {1, 3}) {
            grid->selectRow(row);
            QTest::mouseClick(send_button(window), Qt::LeftButton);
        }
    });
    user.choose("Dosud nezpracované");

    panel_->Click();

    EXPECT_EQ(sends, 0);
    EXPECT_THAT(user.box_texts(), ElementsAre("Není vyřešen předešlý případ", "Není vyřešen předešlý případ"));
}

// Each case puts one earlier row into a snapshot and asks for both rules whether the later row
// must wait. The two rules differ on rows with 20 attempts and on new cars.
TEST_F(Viewers, TheGuardsKnowACaseByItsKind)
{
    using namespace case_kinds;
    struct Case {
        const char* name;
        QString earlier;
        Record keys;
        int kind;
        // The keys are the row number, Z_ID, V_ID and CZAK, in this order: {2, 9, 4, "I_6"}
        // matches an earlier row with V_ID 4 and Z_ID 9.
        CaseKeys later;
        bool runner_waits;
        bool viewer_waits;
    };
    const Case cases[] = {
        {"order, either code", "I23", {{"CZAK", "Z7 "}}, order2, {2, 0, 0, "Z7"}, true, true},
        {"another order", "I23", {{"CZAK", "Z8"}}, order2, {2, 0, 0, "Z7"}, false, false},
        {"20 attempts hold only the viewer",
         "I23",
         {{"CZAK", "Z7"}, {"Poradi", 20}},
         order2,
         {2, 0, 0, "Z7"},
         false,
         true},
        {"another kind's codes", "I12", {{"CZAK", "Z7"}}, order2, {2, 0, 0, "Z7"}, false, false},
        {"a finished row", "I13", {{"CZAK", "R1"}, {"isOK", true}}, rental, {2, 0, 0, "R1"}, false, false},
        {"new car, same document", "I20", {{"CZAK", "I_5"}}, newcar2, {2, 9, 4, "I_5"}, false, true},
        {"new car, same car and customer",
         "I20",
         {{"CZAK", "I_5"}, {"V_ID", 4}, {"Z_ID", 9}},
         newcar2,
         {2, 9, 4, "I_6"},
         true,
         true},
        {"new cars not built yet", "I20", {{"CZAK", "I_5"}}, newcar2, {2, 0, 0, "I_6"}, true, false},
        {"version 1 new car", "IB0", {{"V_ID", 4}, {"Z_ID", 9}}, newcar, {2, 9, 4, ""}, true, true},
        {"a later row", "IB3", {{"CZAK", "Z7"}}, order, {0, 0, 0, "Z7"}, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Table snapshot{snapshot_layout(queue_layout)};
        // The row number 1 lies below the 2 that most cases give to the later row.
        snapshot.append(Record{{"Sluzba", each.earlier}, {"Radek", 1}}.merge(each.keys));
        EXPECT_EQ(earlier_case_open(snapshot, each.kind, each.later, GuardRule::runner), each.runner_waits);
        EXPECT_EQ(earlier_case_open(snapshot, each.kind, each.later, GuardRule::viewer), each.viewer_waits);
    }
}

// Twenty attempts put a row on this list whatever isOK or dt_OK say; the IUC row with 19 is left
// out.
TEST_F(Viewers, TheNeverSentListFiltersByCode)
{
    queued("UCL", {{"V_ID", 1}, {"Poradi", 20}, {"isOK", true}});
    queued("CCL", {{"V_ID", 2}, {"Poradi", 20}, {"isOK", true}, {"dt_OK", DateTime{2024, 7, 1, 8, 0, 0}}});
    queued("CUC", {{"V_ID", 3}, {"Poradi", 20}});
    queued("IUC", {{"Z_ID", 4}, {"Poradi", 19}});
    queued("IB3", {{"CZAK", "Z1"}, {"Poradi", 20}, {"isOK", true}});
    std::vector<QStringList> lists;
    QString tip;
    user.on("frm_ukaz20", [&](Window& window) {
        EXPECT_EQ(send_button(window), nullptr);
        lists.push_back(listed(window));
        // One option covers two codes: both CCL and CUC remain after the click, and Option1 brings
        // all four rows back.
        auto* cancels = window.findChild<QRadioButton*>("Option13");
        EXPECT_EQ(cancels->text(), "CUCL");
        QTest::mouseClick(cancels, Qt::LeftButton);
        lists.push_back(listed(window));
        tip = window.findChild<QRadioButton*>("Option4")->toolTip();
        QTest::mouseClick(window.findChild<QRadioButton*>("Option1"), Qt::LeftButton);
        lists.push_back(listed(window));
    });
    user.choose("Nikdy neodeslané");

    panel_->Click();

    const QStringList all{"UpdateCarLocation | ", "CancelUpdateCarLocation | ", "CancelUpdateCarLocation | ",
                          R"(InsertBussinesCase "3" | )"};
    EXPECT_THAT(lists, ElementsAre(all, QStringList{"CancelUpdateCarLocation | ", "CancelUpdateCarLocation | "}, all));
    EXPECT_EQ(tip, "IBC2 0 - SALON  Sluzba = 'I20'");
}

// The damage is done while the window is already open, so the list on the screen still shows the
// row and the failure appears only when the button is clicked.
TEST_F(Viewers, NothingIsSentByHandFromAQueueThatIsGoneOrDamagedMeanwhile)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"gone", [&] { remove_file(queue_path()); }},
        {"damaged", [&] { write_file(queue_path(), "not a table"); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // Gives each round a sound table again, since the round before removed or overwrote it.
        create_table_file(queue_path(), queue_layout);
        queued("IUV", {{"V_ID", 8}});
        bool sent = false;
        send_with("IUV", [&](PanelBase&) { sent = true; });
        // The same user collects the boxes of both rounds, so only the increase is checked.
        const std::size_t before = user.boxes().size();
        // damage is a structured binding, which a C++17 lambda cannot capture by name, so an
        // initialiser binds it.
        user.on("frm_ukazseznam", [&, &damage = damage](Window& window) {
            damage();
            QTest::mouseClick(send_button(window), Qt::LeftButton);
        });
        user.choose("Dosud nezpracované");

        panel_->Click();

        EXPECT_FALSE(sent);
        ASSERT_EQ(user.boxes().size(), before + 1);
        const QStringList told = user.boxes().back().text.split('\n');
        EXPECT_EQ(told[0], "Požadavek na odeslání do ZUR se nepodařilo zapsat");
        EXPECT_TRUE(told.size() == 2 && told[1].contains(queue_path())) << "with the reason";
    }
}

// With the table gone before the click the window does not open at all, and the panel's colour is
// what tells the user.
TEST_F(Viewers, NothingOpensWithoutTheQueue)
{
    remove_file(queue_path());
    user.choose("Dosud nezpracované");

    panel_->Click();

    EXPECT_THAT(user.windows(), IsEmpty());
    EXPECT_EQ(panel_->state_colour(), panel_colours::queue_unavailable);
}

} // namespace
} // namespace zur
