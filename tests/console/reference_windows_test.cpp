#include "console/code_book_window.h"
#include "console/dealers_window.h"
#include "console/packet_catalogue_window.h"
#include "console/version_window.h"
#include "tests/console/console_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace zur {
namespace {

using standin::Response;
using testing::ElementsAre;
using testing::IsEmpty;
namespace table_paths = standin::table_paths;

void click(const QWidget& window, const QString& name)
{
    auto* const button = window.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

QString text_of(const QWidget& window, const QString& name)
{
    if (const auto* label = window.findChild<QLabel*>(name))
        return label->text();
    if (const auto* line = window.findChild<QLineEdit*>(name))
        return line->text();
    return "(no " + name + ")";
}

QTableView& grid_of(const QWidget& window, const QString& name)
{
    return *window.findChild<QTableView*>(name);
}

int lines_in(const QWidget& window, const QString& name)
{
    return grid_of(window, name).model()->rowCount();
}

void choose_line(const QWidget& window, const QString& name, int line)
{
    QTableView& grid = grid_of(window, name);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(line, 0)).center());
}

using DealersWindow = ConsoleTest;

TEST_F(DealersWindow, ReplacesBothTablesFromTheDirectoryWhateverTheEstablishmentsMarket)
{
    panel.Country = "SVK";
    panel.BID = "401";
    make_table(table_paths::dealers).append({{"Number", 9}, {"OrgName", "Zaniklý dealer"}});
    make_table(table_paths::dealer_addresses).append({{"NumbO", 9}, {"Street", "Stará 1"}});
    const auto window = frm_free_dealers::create(workstation);
    ASSERT_NE(window, nullptr);
    user.on("frm_free_dealers", [](Window& shown) {
        EXPECT_EQ(lines_in(shown, "grdDealers"), 3);
        EXPECT_EQ(lines_in(shown, "grdAdress"), 2);
        EXPECT_EQ(text_of(shown, "lblMessage"), "OK\nAktualizován seznam dealerů\nAktualizován seznam adres");
        choose_line(shown, "grdDealers", 1);
        EXPECT_EQ(lines_in(shown, "grdAdress"), 1);
    });

    window->show_modal();

    const standin::Received asked = service.last("GetDealers");
    EXPECT_EQ(asked.attribute("Zur:Country", "Val"), "SVK");
    EXPECT_EQ(asked.attribute("Zur:BID", "Val"), "401");
    for (const auto& [name, value] : std::vector<std::pair<QString, QString>>{{"BID", "260"},
                                                                              {"OrgId", ""},
                                                                              {"Country", "CZE"},
                                                                              {"OrganizationTyp", "D"},
                                                                              {"Language", "CZ"},
                                                                              {"History", "0"}})
        EXPECT_EQ(asked.attribute("Zur:DealersSet", name), value) << name.toStdString();
    EXPECT_THAT(lines_of(open_table(data_file(table_paths::dealers)), {"Number", "OrgId", "OrgName"}),
                ElementsAre("1 20417 Autocentrum Říčky s.r.o.", "2 20533 Autodům Pod Věží s.r.o.",
                            "3 20688 Vozy Šťovíček a.s."));
    EXPECT_THAT(lines_of(open_table(data_file(table_paths::dealer_addresses)), {"NumbO", "City"}),
                ElementsAre("1 Brno", "1 Modřice", "2 Třebíč", "3 Plzeň"));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(DealersWindow, KeepsBothTablesUnlessThisCallBroughtDealersWithoutAnErrorAndBothOpen)
{
    make_table(table_paths::dealers).append({{"Number", 9}, {"OrgName", "Původní dealer"}});
    make_table(table_paths::dealer_addresses).append({{"NumbO", 9}, {"Street", "Stará 1"}});
    const auto kept = [&] {
        return lines_of(open_table(data_file(table_paths::dealers)), {"OrgName"}) +
               lines_of(open_table(data_file(table_paths::dealer_addresses)), {"Street"});
    };
    const QStringList before = kept();
    service.script("GetDealers", Response::code(-3, "Adresář se právě obnovuje",
                                                R"(<Zur:Organization Number="1" OrgId="99999" OrgName="Neúplný"/>)"));
    std::optional<Table> held;
    const auto window = frm_free_dealers::create(workstation);
    user.on("frm_free_dealers", [&](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblVal"), "-3");
        EXPECT_EQ(kept(), before);
        // Somebody reads the addresses: the dealers are not replaced either.
        held = open_table(data_file(table_paths::dealer_addresses));
        click(shown, "cmdSend");
    });
    user.on("frm_free_dealers", [&](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblMessage"), "OK");
        EXPECT_EQ(kept(), before);
        held.reset();
        // A reply without dealers leaves the tables of the one before, which are not this call's.
        service.script("GetDealers", Response::code(0, QString(300, u'x')));
        click(shown, "cmdSend");
    });
    user.on("frm_free_dealers", [&](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblMessage").size(), 200);
        EXPECT_EQ(kept(), before);
    });

    window->show_modal();
    EXPECT_THAT(user.unmet(), IsEmpty());
}

using CodeBookWindow = ConsoleTest;

TEST_F(CodeBookWindow, AsksForTheChosenBookAndKeepsTheListAfterAnEmptyReply)
{
    const OpenTable hosts_own = host.tables.own(host.tables.create("Zakaznik", Layout{fields::integer("Z_ID")}));
    auto window = frm_free_getcodebook::create(workstation);
    ASSERT_NE(window, nullptr);
    user.on("frm_free_getcodebook", [](Window& shown) {
        EXPECT_EQ(lines_in(shown, "grdCodeBook"), 6);
        shown.findChild<QWidget*>("opgCodeBook")->findChild<QAbstractButton*>("Option14")->click();
        shown.findChild<QWidget*>("opgLanguage")->findChild<QAbstractButton*>("Option2")->click();
        click(shown, "cmdSend");
    });
    int every_book = 0;
    user.on("frm_free_getcodebook", [&](Window& shown) {
        every_book = lines_in(shown, "grdCodeBook");
        service.script("GetCodeBook", Response::code(5, "Číselník je prázdný"));
        click(shown, "cmdSend");
    });
    user.on("frm_free_getcodebook", [&](Window& shown) {
        EXPECT_EQ(lines_in(shown, "grdCodeBook"), every_book);
        EXPECT_EQ(text_of(shown, "lblVal"), "5");
        EXPECT_EQ(text_of(shown, "lblMessage"), "Číselník je prázdný");
    });

    window->show_modal();

    const std::vector<standin::Received> asked = service.received("GetCodeBook");
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_EQ(asked[0].attribute("Zur:CodeBookSet", "CodeBookId"), "1");
    EXPECT_EQ(asked[0].attribute("Zur:CodeBookSet", "Language"), "CZ");
    EXPECT_EQ(asked[1].attribute("Zur:CodeBookSet", "CodeBookId"), "");
    EXPECT_EQ(asked[1].attribute("Zur:CodeBookSet", "Language"), "SK");
    EXPECT_GT(every_book, 30);
    EXPECT_THAT(user.unmet(), IsEmpty());

    // Closing closes the window's tables and no others.
    window.reset();
    EXPECT_FALSE(host.tables.is_open("x_CodeBook"));
    EXPECT_TRUE(host.tables.is_open("Zakaznik"));
}

} // namespace
} // namespace zur
