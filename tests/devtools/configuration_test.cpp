/*
 * Tests the two variants of the configuration search window and the copy of the customer layout.
 * Both variants share ConfigurationSearchWindow; they differ in the service address they ask and
 * in the host object they need, and create gives back null when that object is missing. The
 * searches are judged by the last GetConfigOrCommissionSet request and by the rows and labels in
 * the window. The layout form is judged by its widgets, and one test also makes sure that showing
 * it sends nothing.
 */
#include "devtools/windows/configuration_windows.h"
#include "devtools/windows/customer_layout.h"
#include "tests/queries/query_fixture.h"

#include <QGroupBox>
#include <QTableView>

namespace zur {
namespace {

using standin::Port;

using ConfigurationVariantTest = QueryTest;

int lines(const QWidget& window)
{
    return window.findChild<QTableView*>("grdResult")->model()->rowCount();
}

// Replaces what was in the box, so the searches of one handler do not add up.
void type(const QWidget& window, const QString& text)
{
    // Typed keys would be ASCII only.
    window.findChild<QLineEdit*>("txtInput")->setText(text);
}

TEST_F(ConfigurationVariantTest, InTestModeOnlyTheComponentLibrarysSearchAsksProduction)
{
    // Host and endpoints both point to test mode, so only the variant itself can send a request to
    // the production port.
    host.system.ZUR_TEST = true;
    panel.endpoints = Endpoints::test(workstation.settings);
    struct Case {
        ConfigurationVariant variant;
        QString button;
        Port port;
        QString path;
    };
    // With test mode on, the component library goes to production with both buttons, each by its
    // own path, while the test library's two buttons share one test address.
    const Case cases[] = {
        {ConfigurationVariant::component_library, "cmdById", Port::production, "/was90ssl/zur/cdbservlet"},
        {ConfigurationVariant::component_library, "cmdByName", Port::production, "/zur/cdbservice"},
        {ConfigurationVariant::test_library, "cmdById", Port::test, "/zur/cdbservlet"},
        {ConfigurationVariant::test_library, "cmdByName", Port::test, "/zur/cdbservlet"},
    };
    for (const Case& wanted : cases) {
        std::unique_ptr<ConfigurationSearchWindow> window;
        if (wanted.variant == ConfigurationVariant::component_library)
            window = frm_test_getconfigorcommissionset::create(workstation);
        else
            window = mek_test::frm_getconfigorcommissionset::create(workstation);
        ASSERT_TRUE(window);
        user.on(window->objectName(), [&](Window& shown) { click(shown, wanted.button); });
        window->show_modal();
        const standin::Received received = service.last("GetConfigOrCommissionSet");
        EXPECT_EQ(received.port, wanted.port) << wanted.path.toStdString();
        EXPECT_EQ(received.path, wanted.path);
        // The search must not leave the host switched out of test mode after reaching production.
        EXPECT_TRUE(host.system.ZUR_TEST);
    }
}

TEST_F(ConfigurationVariantTest, SearchesByIdByNameAndByCriteriaAndKeepTheRowsOfAFailedSearch)
{
    // A search by name from the window takes both its dates from this clock.
    clock.set(DateTime{2025, 1, 1, 7, 0, 0});
    auto window = frm_test_getconfigorcommissionset::create(workstation);
    ASSERT_TRUE(window);
    // Reads from the latest request, so each check must follow the search it is about before
    // another one is sent.
    const auto attribute = [&](const QString& name) {
        return sent("GetConfigOrCommissionSet", "Zur:ConfigOrCommissionSet", name);
    };
    user.on("frm_test_getconfigorcommissionset", [&](Window& shown) {
        type(shown, QString{"  "} + samples::configuration_id + " ");
        click(shown, "cmdById");
        EXPECT_EQ(attribute("IDConfiguration"), samples::configuration_id);
        EXPECT_EQ(attribute("CustName"), "");
        EXPECT_EQ(attribute("DateConfigFrom"), "");
        EXPECT_EQ(attribute("CommissionBID"), "260");
        EXPECT_EQ(sent("GetConfigOrCommissionSet", "Zur:InData", "Count"), "1");
        EXPECT_EQ(lines(shown), 1);

        // Nothing found: the rows of the search before stay, under the new result.
        type(shown, "Novák & \"syn\" <s.r.o.>");
        click(shown, "cmdByName");
        // The parsed request gives the name back as typed, while the raw text checked further down
        // shows how it travelled: the accented letter, the markup characters and even the full
        // stop go as decimal references, 225 for á and 46 for the full stop.
        EXPECT_EQ(attribute("CustName"), "Novák & \"syn\" <s.r.o.>");
        EXPECT_EQ(attribute("IDConfiguration"), "");
        EXPECT_EQ(attribute("DateConfigFrom"), "2025-01-01");
        EXPECT_EQ(attribute("DateConfigTo"), "2025-01-01");
        // The typed name is escaped; the dates that the window made go in as they are.
        const QString inner = service.last("GetConfigOrCommissionSet").inner;
        EXPECT_TRUE(inner.contains(R"(CustName="Nov&#225;k &#38; &#34;syn&#34; &#60;s&#46;r&#46;o&#46;&#62;")"))
            << inner.toStdString();
        EXPECT_TRUE(inner.contains(R"(DateConfigFrom="2025-01-01" DateConfigTo="2025-01-01")"));
        EXPECT_EQ(label_of(shown, "lblMessage"), "Konfigurace nebyla nalezena");
        EXPECT_EQ(lines(shown), 1);

        type(shown, "");
        click(shown, "cmdById");
        // An empty id is still a search by id: the attribute is sent without a value, so its
        // presence is checked apart from its content.
        EXPECT_TRUE(carries("GetConfigOrCommissionSet", "Zur:ConfigOrCommissionSet", "IDConfiguration"));
        EXPECT_EQ(attribute("IDConfiguration"), "");
    });
    window->show_modal();

    // Criteria given from code are sent in place of the window's own text and dates, and the
    // search still works after the window has been closed.
    window->search_by_name(ConfigurationCriteria{.IDConfiguration = "K1",
                                                 .CustName = "Dvořák",
                                                 .DateConfigFrom = "2024-02-01",
                                                 .DateConfigTo = "2024-03-01",
                                                 .CommissionYear = "2024",
                                                 .CommissionId = "310458",
                                                 .CustId = "700101"});
    EXPECT_EQ(attribute("IDConfiguration"), "K1");
    EXPECT_EQ(attribute("CustName"), "Dvořák");
    EXPECT_EQ(attribute("DateConfigTo"), "2024-03-01");
    // Dates given from code are escaped like every other value given.
    EXPECT_TRUE(service.last("GetConfigOrCommissionSet").inner.contains(R"(DateConfigTo="2024&#45;03&#45;01")"));
    EXPECT_EQ(attribute("CommissionYear"), "2024");
    EXPECT_EQ(attribute("CommissionId"), "310458");
    EXPECT_EQ(attribute("CustId"), "700101");
    // The result table lives as long as the window object, not just while the window is shown.
    window.reset();
    EXPECT_FALSE(host.tables.is_open("x_GetConfigCommissSet"));
}

TEST_F(ConfigurationVariantTest, AFailedSearchGoesToTheWebServiceLogAtTheEdgesOfTheRetries)
{
    // Poradi 0 and 20 are the two ends at which a failure is logged; 3, in between, leaves the log
    // empty. The window shows -99 in all three cases.
    for (const auto& [Poradi, logged] : {std::pair{0, true}, std::pair{20, true}, std::pair{3, false}}) {
        SCOPED_TRACE(Poradi);
        // The host is shared by the three passes, so the log has to start empty each time.
        host.log.records.clear();
        panel.Poradi = Poradi;
        service.script(standin::Response::empty());
        auto window = mek_test::frm_getconfigorcommissionset::create(workstation);
        ASSERT_TRUE(window);
        window->search_by_id();
        EXPECT_EQ(label_of(*window, "lblVal"), "-99");
        EXPECT_EQ(host.log.records.size(), logged ? 1u : 0u);
    }
}

TEST_F(ConfigurationVariantTest, TheTestLibrarysSearchNeedsTheHostPanel)
{
    // With only goZURFleet set, the component library's window can still be made, while the test
    // library's needs goZUR. With neither set, the component library's is refused too.
    workstation.goZUR = nullptr;
    workstation.goZURFleet = &panel;
    EXPECT_FALSE(mek_test::frm_getconfigorcommissionset::create(workstation));
    EXPECT_TRUE(frm_test_getconfigorcommissionset::create(workstation));
    workstation.goZURFleet = nullptr;
    EXPECT_FALSE(frm_test_getconfigorcommissionset::create(workstation));
}

TEST_F(ConfigurationVariantTest, TheCustomerLayoutCopyShowsOnlyItsTitlesAndKonec)
{
    _insert_customer_from_cdbx set{workstation};
    // The same Form1 is shown twice, so leaving it once must not destroy it or change what it
    // shows.
    for (int shown = 0; shown < 2; ++shown) {
        user.on("Form1", [&](Window& form) {
            EXPECT_EQ(form.windowTitle(), "Form1");
            for (auto* panel : form.findChildren<QGroupBox*>())
                EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
            QStringList buttons;
            for (auto* button : form.findChildren<QPushButton*>()) {
                if (button->isVisible())
                    buttons << button->objectName();
            }
            EXPECT_EQ(buttons, QStringList{"cmdKonec"});
            EXPECT_TRUE(find<QLabel>(form, "Clabel10").isVisible());
            EXPECT_FALSE(find<QLabel>(form, "lblTest").isVisible());
            // Keys pressed on the form must not set off a call; the last check of the test covers
            // them.
            QTest::keyClick(&form, Qt::Key_Return);
            QTest::keyClick(&form, Qt::Key_Space);
        });
        set.Form1.show_modal();
        EXPECT_FALSE(set.Form1.isVisible());
    }
    EXPECT_THAT(service.received(), testing::IsEmpty());
}

TEST_F(ConfigurationVariantTest, TheCustomerLayoutCopyListsWarningsByColumnAndKeepsZursHouseNumberHidden)
{
    _insert_customer_from_cdbx set{workstation};
    const QWidget& form = set.Form1;
    const auto& warnings = find<QTableView>(form, "grdWarning");
    QStringList headers;
    for (int column = 0; column < warnings.model()->columnCount(); ++column)
        headers << warnings.model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"Číslo", "Text", "Kód"}));
    EXPECT_EQ(warnings.editTriggers(), QAbstractItemView::NoEditTriggers);

    // ZUR's address holds every box of the host's, and a hidden house number besides.
    const auto names = [&](const QString& panel) {
        // The search also goes into nested widgets, and unnamed ones are skipped since names are
        // all that is compared.
        QStringList found;
        for (const QWidget* box : find<QWidget>(form, panel).findChildren<QWidget*>())
            if (!box->objectName().isEmpty())
                found << box->objectName();
        return found;
    };
    // The extra box is taken out of the list first, and then both address panels must hold the
    // same names in the same order.
    QStringList zur = names("cnt_adresa_ZUR");
    ASSERT_TRUE(zur.removeOne("txtHouseNr"));
    EXPECT_EQ(zur, names("cnt_adresa_Dunel"));
    // This form is not shown in the test, so isVisible would be false for every box in it;
    // isHidden tells whether the box itself was hidden.
    EXPECT_TRUE(find<QWidget>(form, "cnt_adresa_ZUR").findChild<QWidget*>("txtHouseNr")->isHidden());
}

} // namespace
} // namespace zur
