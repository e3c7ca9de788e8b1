/*
 * Checks what the desktop does around windows: questions, notices, pauses, the list of open
 * windows and shortcut menus. `TestUser` stands in for the person at the screen, so its answers
 * and choices are set before the call that needs them.
 */
#include "tests/platform/ui/screen.h"

#include <QTest>

namespace zur {
namespace {

using testing::ElementsAre;
using DesktopTest = Screen;

TEST_F(DesktopTest, AQuestionIsTrueOnlyForYes)
{
    // An answer is matched by a part of the question's text. The fourth question matches none of
    // them and counts as no.
    user.answer("první", Choice::yes);
    user.answer("druhá", Choice::no);
    user.answer("třetí", Choice::none);

    EXPECT_TRUE(desktop.question("Otázka první?", "ZUR", 15s));
    EXPECT_FALSE(desktop.question("Otázka druhá?", "ZUR"));
    EXPECT_FALSE(desktop.question("Otázka třetí?", "ZUR", 5s));
    EXPECT_FALSE(desktop.question("Nečekaná otázka?", "ZUR"));
    // Only the two questions that were given a time limit appear among the waits.
    EXPECT_THAT(clock.waits(), ElementsAre(15s, 5s));
}

TEST_F(DesktopTest, ANoticeDoesNotWaitAndGoesAtTheNextKey)
{
    desktop.message("Hotovo", Icon::stop, "ZUR", 3s);
    desktop.notice("Uloženo");
    EXPECT_THAT(user.boxes(), ElementsAre(Message{"Hotovo", Icon::stop, "ZUR", 3s}, Message{"Uloženo"}));

    // The notice is a visible top-level widget, yet it must not count as an open window.
    const auto visible = [] { return std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible); };
    EXPECT_EQ(visible(), 1);
    EXPECT_TRUE(desktop.open_windows().empty());
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(visible(), 0);
}

TEST_F(DesktopTest, APauseSwallowsClicksAndEndsEarlyOnlyWhenAskedTo)
{
    // A clock at real pace is needed here, so that the pause lasts long enough for the timer to
    // click into it.
    standin::SimulatedClock real{std::nullopt, standin::Pace::real};
    Desktop slow{real};
    int pressed = 0;
    const Button send = button("cmdSend", "Odeslat", [&] { ++pressed; });
    window.set_body(send);
    window.show();

    int clicks = 0;
    QTimer impatience;
    impatience.callOnTimeout([&] {
        // Adds one only while a pause is running, so a count above zero proves that clicks did
        // arrive during it.
        clicks += slow.paused();
        QTest::mouseClick(&*send, Qt::LeftButton);
    });
    impatience.start(1ms);

    // Only a click can end this in reasonable time; the 40 ms pause below must outlast the same
    // clicks.
    slow.pause_until_input(1h);
    EXPECT_GT(clicks, 0);
    const auto start = std::chrono::steady_clock::now();
    slow.pause(40ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 39ms);
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(slow.paused());
}

TEST_F(DesktopTest, KnowsTheHostsWindowsButNotItsMainScreen)
{
    QWidget main_screen;
    desktop.set_main_screen(main_screen);
    main_screen.show();
    desktop.catch_up();
    EXPECT_TRUE(desktop.open_windows().empty());
    EXPECT_EQ(desktop.active_window(), nullptr);

    QWidget print_setup;
    print_setup.show();
    window.set_body(window.exit_button());
    // The window is open only while `show_modal` runs, so the list is checked from inside the
    // handler.
    user.on("Ukázka", [&](Window&) {
        EXPECT_THAT(desktop.open_windows(), ElementsAre(&print_setup, &window));
        EXPECT_EQ(desktop.active_window(), &window);
    });
    window.show_modal();
    EXPECT_THAT(desktop.open_windows(), ElementsAre(&print_setup));
}

TEST_F(DesktopTest, AShortcutMenuRunsOnlyTheChosenEntry)
{
    QStringList ran;
    const std::vector<MenuEntry> entries{{"První", [&] { ran << "1"; }}, {"Druhá", [&] { ran << "2"; }}};
    // With nothing chosen the menu closes without running an entry.
    desktop.shortcut_menu(entries);
    user.choose("Druhá");
    desktop.shortcut_menu(entries);
    EXPECT_THAT(ran, ElementsAre("2"));
}

} // namespace
} // namespace zur
