#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "tests/platform/ui/screen.h"

#include <QScreen>
#include <QTest>

namespace zur {
namespace {

using namespace fields;

/// A window with a short list in a grid narrower than the window, whose last column takes the room that is left, and
/// a wide box that a button brings into view.
struct WindowPlacement : Screen {
    WindowPlacement()
    {
        for (int number = 1; number <= 2; ++number)
            add_row();
        rows.go_top();
        window.set_body(Column{
            grid("grdRows", rows, {column("Číslo", "Number"), column("Text", "Text")}).read_only().visible_rows(8),
            box("txtPoznamka", "Poznámka", description).read_only().width(100),
            box("txtPopis", "Popis", description).read_only().width(150).visible_when([this] { return wide; }),
            Row{button("cmdNic", "Obnovit", [] {}), button("cmdDalsi", "Další", [this] { add_row(); }), Stretch{},
                button("cmdPopis", "Popis", [this] { wide = true; }), window.exit_button()},
        });
    }

    void add_row() const
    {
        const int number = rows.count() + 1;
        rows.append({{"Number", number}, {"Text", "Požadavek číslo " + QString::number(number)}});
    }
    QRect frame() const { return window.frameGeometry(); }
    QRect usable() const { return window.screen()->availableGeometry(); }
    void click(const QString& name) const { QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton); }

    Table rows{Layout{integer("Number"), text("Text", 20)}};
    QString description = QString{"Nesoulad VIN vozidla a ZUR, "}.repeated(4);
    bool wide = false;
};

TEST_F(WindowPlacement, ItAppearsCentredAndAButtonsWorkNeitherMovesNorResizesIt)
{
    window.show();
    const QRect shown = frame();
    EXPECT_NEAR(shown.center().x(), usable().center().x(), 1);
    EXPECT_TRUE(usable().contains(shown));

    // Once shown, the grid asks for room for a scroll bar beside its widened last column: the window has it from the
    // start, and not from the first handler on.
    click("cmdNic");
    EXPECT_EQ(frame(), shown);
    click("cmdNic");
    EXPECT_EQ(frame(), shown);
    // Nor does a grid that reads other rows of the same width, while it has room for them without scrolling.
    for (int more = 0; more < 3; ++more) {
        click("cmdDalsi");
        EXPECT_EQ(frame(), shown) << rows.count() << " rows";
    }
    // Centring it again at its height is no move either.
    window.set_height(window.height());
    EXPECT_EQ(frame(), shown);
}

TEST_F(WindowPlacement, AWindowThatGrowsKeepsItsHorizontalCentreWithinTheScreen)
{
    window.show();
    const QRect narrow = frame();

    click("cmdPopis");
    EXPECT_GT(frame().width(), narrow.width() + 300) << "the box has come into view";
    EXPECT_NEAR(frame().center().x(), narrow.center().x(), 1);
    EXPECT_TRUE(usable().contains(frame()));

    // Taller than the screen has room for, it takes what there is.
    window.set_height(2 * usable().height());
    EXPECT_NEAR(frame().center().x(), narrow.center().x(), 1);
    EXPECT_TRUE(usable().contains(frame()));
    EXPECT_EQ(frame().top(), usable().top());
    window.set_height(narrow.height());
}

TEST_F(WindowPlacement, AWindowThatTheUserHasMovedToTheEdgeGrowsBackWithinTheScreen)
{
    window.show();
    window.move(usable().right() - frame().width() - 10, usable().bottom() - frame().height() - 10);

    click("cmdPopis");
    EXPECT_TRUE(usable().contains(frame()));
    EXPECT_EQ(frame().right(), usable().right());
}

/// A window whose exit button is counted, and whose "Odeslat" presses Escape and asks to close it while it works, as a
/// user may while a request is on its way.
struct WindowWayOut : Screen {
    WindowWayOut()
    {
        const Button way_out = window.exit_button();
        exit = &*way_out;
        window.set_body(Row{button("cmdSend", "Odeslat",
                                   [this] {
                                       QTest::keyClick(&window, Qt::Key_Escape);
                                       window.close();
                                       still_shown = window.isVisible();
                                   }),
                            way_out});
        QObject::connect(exit, &QPushButton::clicked, [this] { ++exits; });
        window.show();
    }

    QPushButton* exit = nullptr;
    int exits = 0;
    bool still_shown = false;
};

TEST_F(WindowWayOut, EscapeAndTheCloseBoxDoWhatTheExitButtonDoes)
{
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(exits, 1);

    // A window manager may draw a close box that the window has not asked for.
    window.show();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(exits, 2);

    // Nor do they leave by another way when the exit button cannot be used.
    window.show();
    exit->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(exits, 2);
}

TEST_F(WindowWayOut, NeitherEscapeNorTheCloseBoxLeavesAWindowAtWork)
{
    QTest::mouseClick(window.findChild<QPushButton*>("cmdSend"), Qt::LeftButton);
    EXPECT_TRUE(still_shown);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowWayOut, AWindowThatIsMaximisedOrMinimisedComesBack)
{
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        window.setWindowState(state);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowState(), Qt::WindowNoState) << state;
    }
}

} // namespace
} // namespace zur
