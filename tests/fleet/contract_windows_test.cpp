/*
 * Tests the fleet contract list and detail against mirror tables filled by the fixture, where rows
 * belong together by `ContractId` and, below a contract, by `M_ID`. The scripted user works inside
 * the modal windows: the list opens the detail, and a contract chosen there ends both and lands in
 * `oSmlouva` or in the panel. Further tests cover printing, the search box, refusal to open when a
 * panel or table is lacking, and refilling the mirror from the service. The order in which the
 * fixture appends its rows matters, since the search and the name lookup take the first match.
 */
#include "fleet/contract_list_window.h"
#include "tests/fleet/fleet_fixture.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace zur {
namespace {

using testing::ElementsAre;

// `visualRect` gives coordinates of the viewport, so the click goes to the viewport and not to the
// view around it. It hits the middle of the line's first column.
void click_line(const QWidget& window, const QString& grid, int line)
{
    auto& view = find<QTableView>(window, grid);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(line, 0)).center());
}

QString box_text(const QWidget& window, const QString& box)
{
    return find<QLineEdit>(window, box).text();
}

// Reads the model's display text, so a price comes back as the user sees it, "18 900 Kč", and not
// as the stored 18900.
std::vector<QString> column_texts(const QWidget& window, const QString& grid, int column)
{
    const auto& view = find<QTableView>(window, grid);
    std::vector<QString> texts;
    for (int line = 0; line < view.model()->rowCount(); ++line)
        texts.push_back(view.model()->index(line, column).data().toString());
    return texts;
}

class FleetContractWindows : public FleetTest {
protected:
    FleetContractWindows()
    {
        mount();
        const Mirror tables = mirror();
        // One record layout serves both the list and the detail table. The version id is derived
        // from the contract: 4101 gives 41010.
        const auto head = [](qint64 id, const QString& number) {
            return Record{{"ContractId", id},
                          {"Nr", number},
                          {"State", "Platná"},
                          {"ValidFrom", Date{2024, 1, 1}},
                          {"ValidTo", Date{2026, 12, 31}},
                          {"VersionId", id * 10},
                          {"VersionNr", 2},
                          {"VVF", Date{2024, 3, 1}},
                          {"ConIC", "45274649"},
                          {"ConName", "Stavby Kolín a.s."},
                          {"isupd", 1}};
        };
        // Three contracts are listed, but only 4101 gets a head in `GFCDD`. That makes 4102 the
        // case of a listed contract without a detail.
        tables.GFCDS.append(head(4101, "RS-2024-4101"));
        tables.GFCDS.append(head(4102, "rs-2024-1230"));
        tables.GFCDS.append(head(4103, "RS-2024-1234"));
        tables.GFCDD.append(head(4101, "RS-2024-4101"));
        tables.GFCDL.append(
            {{"ContractId", 4101}, {"L_Customer", 700103}, {"L_IC", "61060348"}, {"L_Name", "Leasing Moravia s.r.o."}});
        // The row for the end customer exists but has an empty IČ, which has to count as no end
        // customer.
        tables.GFCDA.append({{"ContractId", 4101}, {"A_Customer", 0}, {"A_IC", ""}, {"A_Name", ""}});
        tables.GFCDM.append({{"ContractId", 4101},
                             {"M_ID", 1},
                             {"M_ModelKey", "SM34D6"},
                             {"M_CI", "K240310458"},
                             {"M_DR", 14500},
                             {"M_AEA", 1}});
        tables.GFCDM.append(
            {{"ContractId", 4101}, {"M_ID", 2}, {"M_ModelKey", "VZ52F1"}, {"M_CI", "K240310459"}, {"M_DR", 17000}});
        // `M_ID` ties the items to their model: ZB1 and TZ2 belong to model 1, PK3 to model 2. PK3
        // is left out of the price list below, so its name is shown as "-".
        tables.GFCDE.append({{"ContractId", 4101}, {"M_ID", 1}, {"E_Code", "ZB1"}});
        tables.GFCDE.append({{"ContractId", 4101}, {"M_ID", 1}, {"E_Code", "TZ2"}});
        tables.GFCDE.append({{"ContractId", 4101}, {"M_ID", 2}, {"E_Code", "PK3"}});
        tables.GFCDZ.append(
            {{"ContractId", 4101}, {"M_ID", 1}, {"Z_Code", "ZC01"}, {"Z_D", "Sada zimních kol"}, {"Z_DR", 18900}});
        tables.GFCDZ.append({{"ContractId", 4101},
                             {"M_ID", 2},
                             {"Z_Code", "ZC12"},
                             {"Z_D", "Obložení nákladového prostoru"},
                             {"Z_DR", 9400}});

        // ZB1 stands here for warehouse 5 first and then for 2, TZ2 for 5 alone. With the
        // showroom's warehouse 2, ZB1 must take the second row, "Zimní balík", and TZ2 falls back
        // to the row of the other warehouse.
        const Table prices = open_table(data_file("Salon\\ceniksal\\dopvyr.dbf"));
        prices.append({{"kod", "ZB1"}, {"nazev", "Zimní balík (sklad 5)"}, {"Skl_ID", 5}});
        prices.append({{"kod", "ZB1"}, {"nazev", "Zimní balík"}, {"Skl_ID", 2}});
        prices.append({{"kod", "TZ2"}, {"nazev", "Tažné zařízení"}, {"Skl_ID", 5}});
        host.skl_id = 2;
        host.system.ccurrency_symbol = "Kč";
    }

    // Gives a window with the contract loaded but not yet shown, so a test can print or choose
    // without a user. It throws because `ASSERT_TRUE` cannot be used in a function that returns a
    // value.
    std::unique_ptr<frm_test_getfleetdetail> detail_of(qint64 contract)
    {
        std::unique_ptr<frm_test_getfleetdetail> window = frm_test_getfleetdetail::create(workstation);
        if (!window)
            throw std::runtime_error{"no detail window"};
        window->DO(contract);
        return window;
    }
};

TEST_F(FleetContractWindows, TheDetailShowsTheContractAndNamesItsEquipmentByTheShowroomsWarehouse)
{
    std::optional<FleetContract> chosen;
    // Runs while `show_modal` below is waiting, which is when the boxes and grids can be checked
    // as the user meets them.
    user.on("frm_test_getfleetdetail", [&](Window& window) {
        EXPECT_EQ(box_text(window, "txtNr"), "RS-2024-4101");
        EXPECT_EQ(box_text(window, "txtConName"), "Stavby Kolín a.s.");
        EXPECT_EQ(box_text(window, "txtValidTo"), "31.12.2026");
        // The first model is current when the window opens, so its number and its items are shown
        // before any click.
        EXPECT_EQ(box_text(window, "txtCI"), "K240310458");
        EXPECT_EQ(find<QLabel>(window, "lblVal").text(), "2");
        for (const QString parties : {"grdLeasing", "grdCustomer"})
            EXPECT_THAT(headings(window, parties), ElementsAre("IČ", "Společnost"));
        EXPECT_THAT(headings(window, "grdModels"), ElementsAre("Model"));
        EXPECT_THAT(headings(window, "grdEquipment"), ElementsAre("Kód", "Název"));
        EXPECT_THAT(headings(window, "grdAccessories"), ElementsAre("Kód", "Název", "Cena"));
        EXPECT_THAT(column_texts(window, "grdEquipment", 1), ElementsAre("Zimní balík", "Tažné zařízení"));
        EXPECT_THAT(column_texts(window, "grdAccessories", 2), ElementsAre("18 900 Kč"));

        // Another model changes the box and the equipment together.
        click_line(window, "grdModels", 1);
        EXPECT_EQ(box_text(window, "txtCI"), "K240310459");
        EXPECT_THAT(column_texts(window, "grdEquipment", 1), ElementsAre("-"));
        click(window, "cmdVybrat");
    });
    const auto window = detail_of(4101);
    window->show_modal();

    // The contract outlives the closing of the window; the checks below read it afterwards.
    ASSERT_TRUE(window->oSmlouva);
    const FleetContract& contract = *window->oSmlouva;
    EXPECT_EQ(contract.gfcdd["Nr"].trimmed(), "RS-2024-4101");
    // The fixture gives no value for this field, and it reads as 0.
    EXPECT_EQ(contract.gfcdd["OHTBA"].integer(), 0);
    ASSERT_TRUE(contract.gfcdl);
    EXPECT_EQ((*contract.gfcdl)["L_Customer"].integer(), 700103);
    // The end customer names no IČ.
    EXPECT_FALSE(contract.gfcda);
    EXPECT_EQ(contract.gfcdm["M_ModelKey"].trimmed(), "VZ52F1");
    ASSERT_EQ(contract.gfcde.size(), 1U);
    EXPECT_EQ(contract.gfcde[0]["E_nazev"].trimmed(), "-");
    ASSERT_EQ(contract.gfcdz.size(), 1U);
    EXPECT_EQ(contract.gfcdz[0]["Z_Code"].trimmed(), "ZC12");
    EXPECT_TRUE(user.unmet().empty()) << user.unmet().join(", ").toStdString();
}

TEST_F(FleetContractWindows, PrintsThePartiesAndTheCurrentModelsItems)
{
    // No showroom object, hence no warehouse to prefer. ZB1 now takes the first row found, the one
    // of warehouse 5.
    host.skl_id.reset();
    const auto window = detail_of(4101);
    window->print();

    ASSERT_EQ(host.printed.size(), 1U);
    const TestHost::Print& print = host.printed.front();
    EXPECT_EQ(print.report, "ZurFleetDet");
    EXPECT_EQ(print.title, "Tisk");
    std::vector<QString> kinds;
    // The letter tells the kind of row: L for leasing, Z for the end customer, M for equipment, P
    // for accessories. An end customer without IČ keeps its row, so "Z" is followed by just the
    // two joining spaces. The items are those of model 1, which is current.
    for (const Record& row : print.rows)
        kinds.push_back(row["d_typ"].text() + ' ' + row["d_Kod"].trimmed() + ' ' + row["d_nazev"].trimmed());
    // Without the showroom's object the names come from warehouse 0, and then from any.
    EXPECT_THAT(kinds, ElementsAre("L 61060348 Leasing Moravia s.r.o.", "Z  ", "M ZB1 Zimní balík (sklad 5)",
                                   "M TZ2 Tažné zařízení", "P ZC01 Sada zimních kol"));
    // The report gets the plain number, without the currency that the grid shows.
    EXPECT_EQ(print.rows.back()["d_cena"].integer(), 18900);
    // The alias has to be free again once `print` has returned.
    EXPECT_FALSE(window->tables().is_open("c_FlDet"));

    // Without the host's print dialog `print` returns quietly, and the count stays at one.
    host.has_print_dialog = false;
    window->print();
    EXPECT_EQ(host.printed.size(), 1U);
}

TEST_F(FleetContractWindows, AContractWithoutItsHeadOffersNothingToChoose)
{
    // 4102 stands in the list but has no head, 999 stands nowhere; both must behave alike.
    for (const qint64 contract : {qint64{4102}, qint64{999}}) {
        user.on("frm_test_getfleetdetail", [&](Window& window) {
            EXPECT_EQ(box_text(window, "txtNr"), "");
            EXPECT_FALSE(find(window, "cmdVybrat").isEnabled());
            click(window, "cmdTisk");
            click(window, "cmdKonec");
        });
        const auto window = detail_of(contract);
        // Calls the choice directly, past the disabled button: the method itself must refuse too
        // and leave `oSmlouva` empty.
        window->choose();
        window->show_modal();
        EXPECT_FALSE(window->oSmlouva) << contract;
    }
    EXPECT_TRUE(user.unmet().empty()) << user.unmet().join(", ").toStdString();
}

TEST_F(FleetContractWindows, NeedTheFleetPanelAndEveryMirrorTable)
{
    // The host panel does not stand in for the fleet panel.
    Connection host_panel{host.system};
    // A mounted host panel alone is not enough for either window.
    workstation.goZUR = &host_panel;
    workstation.goZURFleet = nullptr;
    EXPECT_FALSE(frm_test_getfleetdetail::create(workstation));
    EXPECT_FALSE(frm_test_getfleetseznam::create(workstation));
    // Turned round: the fleet panel alone is enough, so the refusals below have to do with the
    // tables.
    workstation.goZURFleet = panel_;
    workstation.goZUR = nullptr;

    // A name taken in the host's workspace.
    {
        // Holds the alias GFCDL with another table's file until the end of the block. The list
        // must refuse, and it must not close a table that it did not open itself.
        const OpenTable taken = workstation.workspace().open(data_file("016\\Free\\GFCDA.dbf"), "GFCDL");
        EXPECT_FALSE(frm_test_getfleetseznam::create(workstation));
        EXPECT_TRUE(workstation.workspace().is_open("GFCDL"));
    }
    // With the alias free again the list opens. The window is a temporary, gone at the end of this
    // statement, so its tables are closed before a file is removed.
    EXPECT_TRUE(frm_test_getfleetseznam::create(workstation));
    QFile::remove(data_file("016\\Free\\GFCDZ.dbf"));
    EXPECT_FALSE(frm_test_getfleetdetail::create(workstation));
    EXPECT_FALSE(frm_test_getfleetseznam::create(workstation));
    // A refusal caused by one missing table must leave no other mirror table open.
    EXPECT_TRUE(workstation.workspace().aliases().isEmpty());
}

TEST_F(FleetContractWindows, TheSearchFindsTheFirstNumberThatHoldsTheText)
{
    const auto window = frm_test_getfleetseznam::create(workstation);
    ASSERT_TRUE(window);
    // The list's position is followed through this table: the search and the keys move its current
    // record.
    const Table contracts = workstation.workspace().table("GFCDS");
    EXPECT_EQ(contracts["ContractId"].integer(), 4101);
    auto& search = find<QLineEdit>(*window, "txtSearch");

    // `typed` is added to what already stands in the box, so the steps search for "12", "123",
    // "1234" and "1234x".
    struct Step {
        const char* typed;
        qint64 current; ///< 0 for none
        QColor colour;
    };
    // "12" is first found in rs-2024-1230, contract 4102, and "123" stays there. "1234" moves on
    // to RS-2024-1234, contract 4103. "1234x" is in no number: the table stands past its end and
    // the box turns red.
    const Step steps[]{
        {"12", 4102, {248, 248, 248}},
        {"3", 4102, {248, 248, 248}},
        {"4", 4103, {248, 248, 248}},
        {"x", 0, {255, 185, 185}},
    };
    // The window has to be shown, as `isVisible` is false for a widget whose window is hidden.
    window->show();
    search.setFocus();
    for (const Step& step : steps) {
        QTest::keyClicks(&search, step.typed);
        EXPECT_EQ(contracts.eof() ? 0 : contracts["ContractId"].integer(), step.current) << search.text().toStdString();
        EXPECT_EQ(search.palette().color(QPalette::Base), step.colour) << step.typed;
    }
    // Letter case and outer spaces are ignored, but a blank search matches nothing rather than
    // everything.
    EXPECT_TRUE(number_matches("RS-2024-1230", "  rs-2024 "));
    EXPECT_FALSE(number_matches("RS-2024-1230", "   "));

    search.clear();
    QTest::keyClicks(&search, "rs-2024-4");
    EXPECT_EQ(contracts["ContractId"].integer(), 4101);
    EXPECT_TRUE(find(*window, "cmdErase").isVisible());
    // The button is there only while the box holds text. Erasing empties the box but keeps the
    // contract that was found.
    click(*window, "cmdErase");
    EXPECT_EQ(search.text(), "");
    EXPECT_FALSE(find(*window, "cmdErase").isVisible());
    EXPECT_EQ(contracts["ContractId"].integer(), 4101);

    // Keys pressed in the search box steer the list: End goes to the last contract, 4103, and Up
    // from there to 4102. Neither leaves text in the box.
    QTest::keyClick(&search, Qt::Key_End);
    EXPECT_EQ(contracts["ContractId"].integer(), 4103);
    search.setFocus();
    QTest::keyClick(&search, Qt::Key_Up);
    EXPECT_EQ(contracts["ContractId"].integer(), 4102);
    EXPECT_EQ(search.text(), "");
    window->hide();
}

TEST_F(FleetContractWindows, AContractChosenInTheDetailEndsTheListAndBecomesThePanels)
{
    // The handlers run in turn. The detail is first left with "Konec", which brings the list back
    // for its second handler; there a double click opens the detail again. Neither list handler
    // leaves the list itself, as the choice in the detail has to end it.
    user.on("frm_test_getfleetseznam", [&](Window& window) { click(window, "cmdDetail"); });
    user.on("frm_test_getfleetdetail", [&](Window& window) { click(window, "cmdKonec"); });
    user.on("frm_test_getfleetseznam", [&](Window& window) {
        click_line(window, "grdContracts", 0);
        QTest::mouseDClick(find<QTableView>(window, "grdContracts").viewport(), Qt::LeftButton, {},
                           find<QTableView>(window, "grdContracts")
                               .visualRect(find<QTableView>(window, "grdContracts").model()->index(0, 0))
                               .center());
    });
    user.on("frm_test_getfleetdetail", [&](Window& window) { click(window, "cmdVybrat"); });
    // False asks for the list instead of a certain contract.
    panel_->get_fleet_smlouva(false);
    ASSERT_TRUE(panel_->oZUR_FLEET_Smlouva);
    EXPECT_EQ(panel_->oZUR_FLEET_Smlouva->gfcdd["ContractId"].integer(), 4101);
    EXPECT_TRUE(user.unmet().empty()) << user.unmet().join(", ").toStdString();
    // Once the list has ended, its mirror tables are closed too.
    EXPECT_FALSE(workstation.workspace().is_open("GFCDS"));

    // Leaving without a choice keeps the contract chosen before.
    panel_->get_fleet_smlouva(4102);
    // 4102 has no head and so cannot be chosen; the panel still holds 4101.
    ASSERT_TRUE(panel_->oZUR_FLEET_Smlouva);
    EXPECT_EQ(panel_->oZUR_FLEET_Smlouva->gfcdd["ContractId"].integer(), 4101);
}

TEST_F(FleetContractWindows, AktualizaceFillsTheMirrorFromZur)
{
    // Empties the mirror, so that whatever is shown later must have come from the service.
    const Mirror tables = mirror();
    for (const Table& table :
         {tables.GFCDS, tables.GFCDD, tables.GFCDL, tables.GFCDA, tables.GFCDM, tables.GFCDE, tables.GFCDZ})
        table.remove_if([](const TableRow&) { return true; });

    user.on("frm_test_getfleetseznam", [&](Window& window) {
        EXPECT_EQ(find<QTableView>(window, "grdContracts").model()->rowCount(), 0);
        click(window, "cmd_Akt");
        // The grid is filled again while the window stays open, and the first contract becomes
        // current, as the box below shows.
        EXPECT_THAT(column_texts(window, "grdContracts", 0), ElementsAre("RS-2024-4101", "RS-2024-4102"));
        EXPECT_THAT(headings(window, "grdContracts"),
                    ElementsAre("Číslo", "ID kontraktu", "Verze", "Stav", "Od", "Do", "Verze od", "IČ", "Zákazník"));
        EXPECT_EQ(box_text(window, "txtNr"), "RS-2024-4101");
        click(window, "cmdDetail");
    });
    user.on("frm_test_getfleetdetail", [&](Window& window) {
        // The detail reads the same mirror, so the refresh must have brought the models as well as
        // the list.
        EXPECT_EQ(column_texts(window, "grdModels", 0), (std::vector<QString>{"SM34D6", "VZ52F1"}));
        click(window, "cmdVybrat");
    });
    const auto window = frm_test_getfleetseznam::create(workstation);
    ASSERT_TRUE(window);
    // The subsidiary is settled before anything is asked; the last check on the service compares
    // it with what was really sent.
    EXPECT_EQ(window->asking().SubsidiaryId, "K2041");
    window->show_modal();
    ASSERT_TRUE(window->oSmlouva);
    EXPECT_EQ(window->oSmlouva->gfcdz.size(), 2U);
    EXPECT_EQ(service.last("GetFleetContractSet").text("SubsidiaryId"), "K2041");
    EXPECT_TRUE(user.unmet().empty()) << user.unmet().join(", ").toStdString();
}

} // namespace
} // namespace zur
