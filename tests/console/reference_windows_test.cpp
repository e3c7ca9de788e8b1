#include "console/code_book_window.h"
#include "console/dealers_window.h"
#include "console/packet_catalogue_window.h"
#include "console/update_record.h"
#include "console/version_window.h"
#include "tests/console/console_fixture.h"
#include "tests/support/widgets.h"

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

// A name that is neither a label nor a line edit gives a text such as "(no lblVal)", so the failed
// comparison names the widget instead of crashing on a null pointer.
QString text_of(const QWidget& window, const QString& name)
{
    if (const auto* label = window.findChild<QLabel*>(name))
        return label->text();
    if (const auto* line = window.findChild<QLineEdit*>(name))
        return line->text();
    return "(no " + name + ")";
}

// The table must exist under this name, as the pointer is dereferenced unchecked; lines_in and
// choose_line rely on the same.
QTableView& grid_of(const QWidget& window, const QString& name)
{
    return *window.findChild<QTableView*>(name);
}

int lines_in(const QWidget& window, const QString& name)
{
    return grid_of(window, name).model()->rowCount();
}

// Lines count from zero, so 1 picks the second row. visualRect answers in viewport coordinates,
// which is why the click goes to the viewport and not to the grid.
void choose_line(const QWidget& window, const QString& name, int line)
{
    QTableView& grid = grid_of(window, name);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(line, 0)).center());
}

using DealersWindow = ConsoleTest;

// Opening the window is enough to send GetDealers, since the handler never clicks cmdSend. Country
// and BID of the panel travel in their own elements, while DealersSet still asks for CZE and 260.
TEST_F(DealersWindow, ReplacesBothTablesFromTheDirectoryWhateverTheEstablishmentsMarket)
{
    panel.Country = "SVK";
    panel.BID = "401";
    // Number 9 is not among the dealers 1 to 3 that the service returns, so a row left over from
    // the old tables would show up in the final lists.
    make_table(table_paths::dealers).append({{"Number", 9}, {"OrgName", "Zaniklý dealer"}});
    make_table(table_paths::dealer_addresses).append({{"NumbO", 9}, {"Street", "Stará 1"}});
    const auto window = frm_free_dealers::create(workstation);
    ASSERT_NE(window, nullptr);
    user.on("frm_free_dealers", [](Window& shown) {
        // The address grid follows the chosen dealer: the first has Brno and Modřice, hence 2
        // lines, and the second has Třebíč, hence 1. The table on disk still holds the addresses
        // of the three dealers, 4 in total.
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

// Three replies in a row must leave the tables alone, each for a different reason: an error code,
// an address table that is in use, and a success without dealers.
TEST_F(DealersWindow, KeepsBothTablesUnlessThisCallBroughtDealersWithoutAnErrorAndBothOpen)
{
    make_table(table_paths::dealers).append({{"Number", 9}, {"OrgName", "Původní dealer"}});
    make_table(table_paths::dealer_addresses).append({{"NumbO", 9}, {"Street", "Stará 1"}});
    // Opens the tables anew on every call and lets go of them at once, so that taking the snapshot
    // does not itself keep them in use when the window wants to replace them.
    const auto kept = [&] {
        return lines_of(open_table(data_file(table_paths::dealers)), {"OrgName"}) +
               lines_of(open_table(data_file(table_paths::dealer_addresses)), {"Street"});
    };
    const QStringList before = kept();
    // The reply does bring an organization along with its error, so the code -3 alone has to
    // prevent the replacement.
    service.script("GetDealers", Response::code(-3, "Adresář se právě obnovuje",
                                                R"(<Zur:Organization Number="1" OrgId="99999" OrgName="Neúplný"/>)"));
    // Lives outside the handlers because one of them opens the table and the next releases it; in
    // between, the window's request is answered while the table is in use.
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
        // The request itself succeeded, but the two lines about updated lists that follow "OK"
        // after a replacement are absent.
        EXPECT_EQ(text_of(shown, "lblMessage"), "OK");
        EXPECT_EQ(kept(), before);
        // Released before the last request, so that the lack of dealers is the one remaining
        // reason to keep the tables.
        held.reset();
        // A reply without dealers leaves the tables of the one before, which are not this call's.
        service.script("GetDealers", Response::code(0, QString(300, u'x')));
        click(shown, "cmdSend");
    });
    user.on("frm_free_dealers", [&](Window& shown) {
        // The service sent 300 characters; the label shows the first 200 at most.
        EXPECT_EQ(text_of(shown, "lblMessage").size(), 200);
        EXPECT_EQ(kept(), before);
    });

    window->show_modal();
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(DealersWindow, TheButtonRecordsTheUpdateAlsoWhenTheWindowWillNotOpen)
{
    const QString record = file(update_record_path(host.system));
    // Without the panel no request goes out, yet the day is recorded all the same.
    workstation.goZUR = nullptr;
    download_dealers(workstation);
    EXPECT_EQ(read_file(record), "20240702");
    EXPECT_THAT(service.received(), IsEmpty());

    workstation.goZUR = &panel;
    // One day later, so the record can change from 20240702 to 20240703 and prove that the second
    // call wrote it too.
    clock.set(DateTime{2024, 7, 3, 9, 0, 0});
    download_dealers(workstation);
    EXPECT_EQ(read_file(record), "20240703");
    EXPECT_EQ(service.operations(), QStringList{"GetDealers"});
}

using CodeBookWindow = ConsoleTest;

TEST_F(CodeBookWindow, AsksForTheChosenBookAndKeepsTheListAfterAnEmptyReply)
{
    // Stands for a table that the host has open for itself; it must outlive the window, which is
    // checked after the reset at the end.
    const OpenTable hosts_own = host.tables.own(host.tables.create("Zakaznik", Layout{fields::integer("Z_ID")}));
    auto window = frm_free_getcodebook::create(workstation);
    ASSERT_NE(window, nullptr);
    user.on("frm_free_getcodebook", [](Window& shown) {
        EXPECT_EQ(lines_in(shown, "grdCodeBook"), 6);
        // Looking inside the option group first keeps a button of the same name in the other group
        // from being clicked.
        shown.findChild<QWidget*>("opgCodeBook")->findChild<QAbstractButton*>("Option14")->click();
        shown.findChild<QWidget*>("opgLanguage")->findChild<QAbstractButton*>("Option2")->click();
        click(shown, "cmdSend");
    });
    // Filled by the second handler and compared by the third, so it has to outlast both.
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
    // One request comes from opening the window and one from each of the two clicks. The first
    // carries the defaults, book 1 in CZ; Option14 turns the book into an empty id and Option2 the
    // language into SK.
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_EQ(asked[0].attribute("Zur:CodeBookSet", "CodeBookId"), "1");
    EXPECT_EQ(asked[0].attribute("Zur:CodeBookSet", "Language"), "CZ");
    EXPECT_EQ(asked[1].attribute("Zur:CodeBookSet", "CodeBookId"), "");
    EXPECT_EQ(asked[1].attribute("Zur:CodeBookSet", "Language"), "SK");
    // Also gives the third handler's comparison its meaning: had every_book stayed 0, an emptied
    // grid would have matched it.
    EXPECT_GT(every_book, 30);
    EXPECT_THAT(user.unmet(), IsEmpty());

    // Closing closes the window's tables and no others.
    window.reset();
    EXPECT_FALSE(host.tables.is_open("x_CodeBook"));
    EXPECT_TRUE(host.tables.is_open("Zakaznik"));
}

using VersionWindow = ConsoleTest;

// Unlike the dealers and code book windows, this one opens empty and asks the service when the
// button is clicked. Without an OrgId it is not created at all.
TEST_F(VersionWindow, ShowsTheFirstVersionAndTheFunctionsOfTheCurrentClientType)
{
    panel.Parametry->OrgId.clear();
    EXPECT_EQ(frm_test_getversioninfo::create(workstation), nullptr);
    panel.Parametry->OrgId = "20417";
    const auto window = frm_test_getversioninfo::create(workstation);
    ASSERT_NE(window, nullptr);
    user.on("frm_test_getversioninfo", [](Window& shown) {
        EXPECT_EQ(text_of(shown, "txtZurVersion"), "");
        click(shown, "cmdSend");
    });
    user.on("frm_test_getversioninfo", [this](Window& shown) {
        EXPECT_EQ(text_of(shown, "txtZurVersion"), "ZUR 4.12.3");
        EXPECT_EQ(text_of(shown, "txtLevel"), "provoz");
        EXPECT_EQ(text_of(shown, "txtDatabase"), "v paměti");
        EXPECT_EQ(lines_in(shown, "grdClientInfo"), 2);
        // The functions belong to the current line of grdClientInfo: 3 for the first client type,
        // 2 once the second line is chosen.
        EXPECT_EQ(lines_in(shown, "grdClientFunc"), 3);
        choose_line(shown, "grdClientInfo", 1);
        EXPECT_EQ(lines_in(shown, "grdClientFunc"), 2);
        // A reply without version data leaves what is shown.
        service.script("GetVersionInfo", Response::code(-1, "Služba je nedostupná"));
        click(shown, "cmdSend");
    });
    user.on("frm_test_getversioninfo", [](Window& shown) {
        EXPECT_EQ(text_of(shown, "lblVal"), "-1");
        EXPECT_EQ(text_of(shown, "txtZurVersion"), "ZUR 4.12.3");
        // Still the 2 functions of the second client type, so the failed reply did not move the
        // choice back to the first line either.
        EXPECT_EQ(lines_in(shown, "grdClientFunc"), 2);
    });

    window->show_modal();
    EXPECT_THAT(user.unmet(), IsEmpty());
}

// Starts with a local catalogue of two groups and their items. Both tables stay open in the
// fixture while the window works, and the tests read the results through these same handles, so
// the window has to change rows in place instead of replacing the files.
class PacketCatalogue : public ConsoleTest {
protected:
    PacketCatalogue()
    {
        // The fuel group has ZUR's time stamp, but an older version; a retired group is no longer in ZUR.
        groups.append({{"Brand", "C"},
                       {"Code", "Fuel"},
                       {"Descriptio", "Paliva (starý popis)"},
                       {"TimeStamp", DateTime{2024, 2, 1, 6, 0, 0}},
                       {"Version", "9"}});
        groups.append({{"Brand", "C"}, {"Code", "Retired"}, {"Descriptio", "Zrušená skupina"}, {"Version", "1"}});
        items.append({{"Brand", "C"}, {"Code", "Fuel"}, {"Key", "B"}, {"Value", "Benzín"}});
        items.append({{"Brand", "C"}, {"Code", "Fuel"}, {"Key", "L"}, {"Value", "LPG"}});
        items.append({{"Brand", "C"}, {"Code", "Retired"}, {"Key", "X"}, {"Value", "Zůstává"}});
    }

    // Joins the columns of the window's work table with blanks, so empty ones leave trailing
    // blanks: "Fuel 9 13 U" is local version 9, ZUR version 13 and the flag set, while "Retired 1
    // " has neither of the last two. The cast is unchecked; pass only the catalogue versions
    // window.
    QStringList work(const Window& window) const
    {
        return lines_of(static_cast<const frm_free_getcarservicepacketcatalogversionsset&>(window).work(),
                        {"Code", "Version", "ZUR_Ver", "Upg"});
    }

    Table groups = make_table(table_paths::packet_groups);
    Table items = make_table(table_paths::packet_items);
};

TEST_F(PacketCatalogue, DownloadsTheGroupsThatChangedAndKeepsTheFlagOfOneThatDidNotCome)
{
    // The first group to be downloaded is the local one; its reply carries an error.
    service.script("GetCarServicePacketCatalogSet",
                   Response::code(-5, "Skupina je zamčena",
                                  R"(<Zur:CarServicePacketCatalogSet><Zur:SPCat Brand="C" Code="Fuel" Version="13"
                                  TimeStamp="2024-02-01T06:00:00"><Zur:SPCatItem Key="Z" Value="Chyba"/></Zur:SPCat>
                                  </Zur:CarServicePacketCatalogSet>)"));
    const auto window = frm_free_getcarservicepacketcatalogversionsset::create(workstation);
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(work(*window), ElementsAre("Fuel 9  ", "Retired 1  "));
    user.on("frm_free_getcarservicepacketcatalogversionsset", [&](Window& shown) {
        // Opening has already compared and downloaded. Fuel differs by version, 9 against 13, but
        // its reply failed, so the flag U stays; Category and ModelKey were new and came in full,
        // so theirs is cleared.
        EXPECT_THAT(work(shown), ElementsAre("Fuel 9 13 U", "Retired 1  ", "Category 12 12 ", "ModelKey 14 14 "));
        EXPECT_THAT(headings(shown, "grdGroups"),
                    ElementsAre("Kód", "Popis", "Datum", "Verze", "ZUR Datum", "ZUR Verze"));
        // The item Z from the failed reply must not appear, and the two old Fuel items must still
        // be there.
        EXPECT_THAT(lines_of(items, {"Code", "Key", "Value"}),
                    ElementsAre("Fuel B Benzín", "Fuel L LPG", "Retired X Zůstává", "Category UDRZBA Údržba",
                                "Category BRZDY Brzdy", "Category PODVOZEK Podvozek", "ModelKey LP21 Lipan",
                                "ModelKey SM34 Sumec", "ModelKey VZ52 Vyza"));
        click(shown, "cmdSend");
    });
    user.on("frm_free_getcarservicepacketcatalogversionsset", [&](Window& shown) {
        // The scripted error served one request; this second attempt gets the regular reply, so
        // Fuel reaches 13 and loses its flag.
        EXPECT_THAT(work(shown), ElementsAre("Fuel 13 13 ", "Retired 1  ", "Category 12 12 ", "ModelKey 14 14 "));
        click(shown, "cmdInfo");
    });
    user.on("frm_free_getcarservicepacketcatalogset", [](Window& viewer) {
        EXPECT_EQ(lines_in(viewer, "grdPakets"), 1);
        EXPECT_EQ(lines_in(viewer, "grdItems"), 3);
    });

    window->show_modal();

    // An existing group takes over the version but keeps its local description; new groups bring
    // theirs from the service.
    EXPECT_THAT(lines_of(groups, {"Code", "Descriptio", "Version"}),
                ElementsAre("Fuel Paliva (starý popis) 13", "Retired Zrušená skupina 1", "Category Kategorie paketů 12",
                            "ModelKey Modely 14"));
    // The items of a downloaded group are replaced as a set: LPG is gone, Nafta and Elektřina are
    // new, and the text for B has changed.
    const QStringList fuel = lines_of(items, {"Code", "Key", "Value"}).filter("Fuel ");
    EXPECT_THAT(fuel, ElementsAre("Fuel B Benzin", "Fuel N Nafta", "Fuel E Elektřina"));
    EXPECT_EQ(service.last("GetCarServicePacketCatalogSet").attribute("Zur:CarServicePacketCatalogSet", "Code"),
              "Fuel");
    EXPECT_THAT(user.unmet(), IsEmpty());
}

// A refused window must also leave its work table ZUR_PCV closed.
TEST_F(PacketCatalogue, NeedsTheHostPanelAndBothTables)
{
    remove_file(data_file(table_paths::packet_items));
    EXPECT_EQ(frm_free_getcarservicepacketcatalogversionsset::create(workstation), nullptr);
    EXPECT_FALSE(host.tables.is_open("ZUR_PCV"));
    // Puts the items table back, so that the missing goZUR is what refuses the second window; a
    // panel in goZURFleet does not stand in for it.
    make_table(table_paths::packet_items);
    workstation.goZUR = nullptr;
    workstation.goZURFleet = &panel;
    EXPECT_EQ(frm_free_getcarservicepacketcatalogversionsset::create(workstation), nullptr);
}

} // namespace
} // namespace zur
