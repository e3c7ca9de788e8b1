/*
 * Builds a real window around a BusyCover and checks it by what the window then shows: the widget
 * under a point, the pixels drawn, the labels and the window's position. The cover supplies the
 * message line and the two panels, and the window's body takes them in, so the cover has to exist
 * before set_body. The window is shown in the fixture's constructor, which gives the tests
 * laid-out sizes to measure.
 */
#include "helpers/busy_cover.h"
#include "platform/ui/boxes.h"
#include "tests/platform/ui/screen.h"

#include <QLayout>
#include <QScreen>
#include <QStyle>

namespace zur {
namespace {

using namespace fields;
using testing::ElementsAre;

const Layout x_WarningSet{integer("CustId"), integer("Number"), integer("WarningCod"), text("WarningTex", 250)};

struct BusyCoverTest : Screen {
    BusyCoverTest()
    {
        window.set_body(Column{
            box("txtLastName", "Příjmení", surname).width(70),
            Row{Stretch{}, send},
            cover.message_line(),
            Row{Stretch{}, window.exit_button()},
            cover.errors.cntErrors,
            cover.warnings.cntVystraha,
        });
        window.show();
    }

    /// Where the window's top edge goes when it is re-centred with this height.
    int centred_top(int height) const
    {
        // Half the spare height less the title bar, and never above the usable area: with 1000
        // usable pixels and a title bar of 30, a height of 600 gives 200 - 30 = 170, while 980
        // gives 10 - 30 and so 0.
        const QRect usable = window.screen()->availableGeometry();
        return usable.top() +
               std::max(0, (usable.height() - height) / 2 - window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    }

    QString surname = "Nováková";
    int sent = 0;
    BusyCover cover{window, {button("cmdOpraveno", "Opraveno", [] {})}};
    const Button send = button("cmdSend", "Odeslat", [this] { ++sent; });
};

TEST_F(BusyCoverTest, TheCoverKeepsThePointerOffTheControlsWithoutCounting)
{
    // childAt() gives the topmost visible child at a point, which is what a click would reach.
    const QPoint on_send = send->mapTo(&window, send->rect().center());
    EXPECT_EQ(window.childAt(on_send), &*send);
    EXPECT_FALSE(cover.covered());

    cover.shape_on();
    // The second call adds nothing to undo: a single shape_off() below uncovers the window.
    cover.shape_on();
    EXPECT_TRUE(cover.covered());
    EXPECT_EQ(window.childAt(on_send)->objectName(), "shpEnabled");
    EXPECT_TRUE(send->isEnabled()) << "the cover disables nothing";

    cover.shape_off();
    EXPECT_FALSE(cover.covered());
    EXPECT_EQ(window.childAt(on_send), &*send);
    cover.shape_off();
    EXPECT_FALSE(cover.covered());

    // A window that has grown is covered whole.
    window.set_height(window.height() + 150);
    cover.shape_on();
    EXPECT_EQ(window.findChild<QWidget*>("shpEnabled")->geometry(), window.rect());
}

TEST_F(BusyCoverTest, TheMessageLineShowsTheErrorCutTo200Characters)
{
    // 23 characters nine times make 207, enough to try both sides of the limit: 200 are shown
    // whole, 201 lose the last one.
    const QString long_text = QString{"Zákazník nebyl uložen. "}.repeated(9);
    const struct {
        int code;
        QString message;
        QString code_shown;
        QString message_shown;
    } cases[] = {
        {-95, long_text.left(200), "-95", long_text.left(200)},
        {1429, long_text.left(201), "1429", long_text.left(200)},
        {0, "", "0", ""},
    };
    for (const auto& [code, message, code_shown, message_shown] : cases) {
        cover.ErrCode = code;
        cover.ErrMessage = message;
        // The labels take ErrCode and ErrMessage when they are refreshed, so both are set first.
        cover._refresh_error();
        EXPECT_EQ(cover.lblVal->text(), code_shown);
        EXPECT_EQ(cover.lblMessage->text(), message_shown);
    }

    cover.show_result(" 95", long_text);
    EXPECT_EQ(cover.lblVal->text(), " 95") << "as it came back";
    EXPECT_EQ(cover.lblMessage->text(), long_text.left(200));
}

TEST_F(BusyCoverTest, TheMessageLineStaysReadableInFrontOfTheCover)
{
    cover.ErrCode = -95;
    cover.ErrMessage = "Služba neodpověděla";
    // Cuts a part out of a picture of the whole window, so whatever lies over the part is in the
    // picture too.
    const auto area = [&](const QWidget& part) {
        return window.grab().toImage().copy(QRect{part.mapTo(&window, QPoint{}), part.size()});
    };
    const QImage message_plain = area(*cover.lblMessage);
    const QImage send_plain = area(*send);

    cover.shape_on();
    cover._refresh_error();
    EXPECT_NE(area(*send), send_plain) << "the cover lies over the button";
    const QImage message_covered = area(*cover.lblMessage);
    cover.shape_off();
    EXPECT_EQ(message_covered, area(*cover.lblMessage)) << "and not over the message";
    // Two pictures of an empty label would be equal as well; this rules that out.
    EXPECT_NE(message_covered, message_plain) << "which has its text";
}

TEST_F(BusyCoverTest, TheWarningsPanelGrowsTheWindowAndShowsTheWarningsTrimmed)
{
    Table warnings{x_WarningSet};
    warnings.append({{"CustId", 815}, {"Number", 1}, {"WarningCod", 210}, {"WarningTex", "  Neplatné PSČ   "}});
    warnings.append({{"CustId", 815}, {"Number", 2}, {"WarningCod", 305}, {"WarningTex", "Chybí e-mail"}});
    cover.Posun = 12;
    const QRect before{window.pos(), window.size()};
    EXPECT_EQ(cover.Height, before.height());

    cover.grdnastavwarning(warnings);

    const Grid& grid = cover.warnings.grdWarning;
    EXPECT_TRUE(cover.warnings.cntVystraha->isVisible());
    EXPECT_EQ(warnings.recno(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    QStringList headers;
    for (int at = 0; at < 3; ++at)
        headers << grid->model()->headerData(at, Qt::Horizontal).toString();
    EXPECT_THAT(headers, ElementsAre("Číslo", "Text", "Kód"));
    EXPECT_THAT((QStringList{grid.text(0, 0), grid.text(0, 1), grid.text(0, 2), grid.text(1, 1)}),
                ElementsAre("1", "Neplatné PSČ", "210", "Chybí e-mail"));
    EXPECT_GT(grid->columnWidth(1), grid->columnWidth(0) + grid->columnWidth(2)) << "the text is by far the widest";

    // The growth is the panel's preferred height plus Posun: a window of 400 with a panel of 150
    // becomes 562. The top edge moves by the re-centring, while the left edge and the width stay.
    const int grown = before.height() + cover.warnings.cntVystraha->sizeHint().height() + cover.Posun;
    EXPECT_EQ(window.height(), grown);
    EXPECT_EQ(window.x(), before.x());
    EXPECT_EQ(window.y(), centred_top(grown));
    EXPECT_EQ(window.width(), before.width());
}

TEST_F(BusyCoverTest, APanelThatHasRoomChangesNothingAndBackAtHeightTheNextOneGrowsAgain)
{
    window.set_height(window.height() + 300);
    const QRect tall{window.pos(), window.size()};
    cover.grdnastaverror();
    EXPECT_TRUE(cover.errors.cntErrors->isVisible());
    EXPECT_EQ(QRect(window.pos(), window.size()), tall);

    cover.errors.cntErrors->hide();
    // The panel is hidden first, so that the window can go back to Height with no spare room left;
    // the next panel then has to make it grow again.
    cover.back_to_height();
    EXPECT_EQ(window.height(), cover.Height);
    EXPECT_EQ(window.y(), centred_top(cover.Height));

    cover.grdnastaverror();
    EXPECT_GE(window.height(), cover.Height + cover.errors.cntErrors->sizeHint().height());
    // The new height reaches the child widgets through the layout; activating it now makes the
    // positions read below current.
    window.layout()->activate();
    const QWidget& panel = *cover.errors.cntErrors;
    EXPECT_LE(panel.mapTo(&window, QPoint{0, panel.height()}).y(), window.height()) << "the whole panel is in view";
}

} // namespace
} // namespace zur
