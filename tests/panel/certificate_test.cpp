/*
 * Runs the certificate check and the certificate window against a store folder that the tests fill
 * with issued certificates. The first test calls TestCert on one mounted panel and compares the
 * verdict and the message box for each configured name. The others open frm_set_certifikat
 * modally: a handler registered beforehand works its buttons, then the test reads the taken name
 * and the settings rows. The expected day counts depend on the fixture's date.
 */
#include "panel/certificate_chooser.h"
#include "tests/panel/panel_fixture.h"

#include <QTableView>
#include <QTest>

namespace zur {
namespace {

using standin::Validity;
using testing::ElementsAre;
using testing::IsEmpty;

using CertificateTest = PanelTest;

TEST_F(CertificateTest, TestsTheLastCertificateWhoseNameBeginsWithTheSettings)
{
    // Today is 2 July 2024.
    struct Case {
        const char* name;
        QString configured;
        // Name and validity of each certificate, issued in this order. An empty list leaves the
        // store folder missing.
        std::vector<std::pair<QString, Validity>> store;
        bool valid;
        Message told;
    };
    // From 2 July 2024 to 1 January 2025 is 183 days, the number in the first message.
    const Validity long_valid{{2024, 1, 1, 0, 0, 0}, {2025, 1, 1, 0, 0, 0}};
    // A certificate that ends at 9:00 today has 0 days left and still passes, but with a warning.
    const Validity ends_today{{2024, 1, 1, 0, 0, 0}, {2024, 7, 2, 9, 0, 0}};
    const Validity expired{{2023, 1, 1, 0, 0, 0}, {2024, 7, 1, 23, 59, 59}};
    const Validity from_tomorrow{{2024, 7, 3, 0, 0, 0}, {2026, 7, 3, 0, 0, 0}};
    const Case cases[] = {
        {"a longer name matches",
         "Autocentrum",
         {{"Autocentrum Říčany", long_valid}},
         true,
         {"\n\n   Certifikát je platný ještě  183 dnů    \n\n"}},
        {"valid to the end of today",
         "Autocentrum",
         {{"Autocentrum Říčany", ends_today}},
         true,
         {"Certifikát bude platný jen  0 dnů\nInformujte o této skutečnosti svého správce systému!", Icon::exclamation,
          "ZUR", 10s}},
        {"the later one counts",
         "Autocentrum Říčany",
         {{"Autocentrum Říčany", long_valid}, {"Autocentrum Říčany", expired}},
         false,
         {"Certifikát není platný od  01.07.2024\nInformujte o této skutečnosti svého správce systému a společnost "
          "KVOR!",
          Icon::stop, "ZUR", 100s}},
        {"not valid yet",
         "Autocentrum",
         {{"Autocentrum Říčany", from_tomorrow}},
         false,
         {"Certifikát není platný od  03.07.2026\nInformujte o této skutečnosti svého správce systému a společnost "
          "KVOR!",
          Icon::stop, "ZUR", 100s}},
        {"none of that name",
         "Autocentrum Brno",
         {{"Autocentrum Říčany", long_valid}},
         false,
         {"Certifikát nebyl nalezen", Icon::information, "ZUR", 3s}},
        {"no name",
         "",
         {{"Autocentrum Říčany", long_valid}},
         false,
         {"Není vybrán certifikát", Icon::information, "ZUR", 3s}},
        {"no store",
         "Autocentrum",
         {},
         false,
         {"Není nainstalována třída CAPICOM pro zjištění certifikátu", Icon::information, "ZUR", 3s}},
    };
    zur_info& panel = mount();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Clears out the certificates of the case before. With an empty list nothing is issued
        // afterwards, so the folder stays missing and the CAPICOM message is due.
        QDir{root.filePath("store")}.removeRecursively();
        for (int file = 0; file < static_cast<int>(each.store.size()); ++file)
            issue(QString::number(file + 1), each.store[file].first, each.store[file].second);
        // The panel is mounted once for all cases, so TestCert has to take up the changed setting
        // at each call.
        panel.Parametry->Certificat = each.configured;
        TestUser here;

        EXPECT_EQ(panel.TestCert(), each.valid);
        // Exactly one box is expected, for a valid certificate too.
        EXPECT_THAT(here.boxes(), ElementsAre(each.told));
    }
}

// Three certificates as of 2 July 2024: file 1 has 303 days left, file 2 has 18, and file 3 ended
// on 30 June. The settings table gets a second row beside the fixture's own.
class Chooser : public PanelTest {
protected:
    Chooser()
    {
        QDir{root.filePath("store")}.removeRecursively();
        issue("1", "Autocentrum Říčany", {{2023, 5, 1, 8, 0, 0}, {2025, 5, 1, 8, 0, 0}});
        issue("2", "Autocentrum Brno", {{2023, 5, 1, 8, 0, 0}, {2024, 7, 20, 8, 0, 0}});
        issue("3", "Autosalon Písek", {{2022, 1, 1, 0, 0, 0}, {2024, 6, 30, 0, 0, 0}});
        settings_table().append({{"f_id", 4}, {"OrgId", "11111"}, {"Certificat", "Starý"}});
    }

    QStringList certificates_in_settings() const
    {
        QStringList names;
        for (const TableRow& row : settings_table().rows())
            names << row["Certificat"].trimmed();
        return names;
    }
};

TEST_F(Chooser, ListsTheStoreAndWritesTheTakenNameIntoEverySettingsRow)
{
    QStringList validity;
    QStringList shown;
    // Has to be registered before show_modal, which returns only once the handler has closed the
    // window.
    user.on("frm_set_certifikat", [&](Window& window) {
        auto* grid = window.findChild<QTableView*>("grdCertifikaty");
        ASSERT_EQ(grid->model()->rowCount(), 3);
        EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Validfrom");
        EXPECT_EQ(grid->model()->index(2, 3).data().toString(), "30.06.2024 00:00:00");
        auto* take = window.findChild<QPushButton*>("cmdPrevzit");
        // Starts at the bottom because the first row is the one taken when nothing is selected, so
        // each step changes the selection.
        for (int row = 2; row >= 0; --row) {
            grid->selectRow(row);
            // The suffix comes from the test, not from the label: it marks a row whose certificate
            // cannot be taken.
            validity << window.findChild<QLabel*>("lblPlatnost")->text() + (take->isEnabled() ? "" : " (zakázáno)");
        }
        // The expired certificate cannot be taken, but its details can still be shown.
        grid->selectRow(2);
        QTest::mouseClick(window.findChild<QPushButton*>("cmdZobrazit"), Qt::LeftButton);
        grid->selectRow(1);
        QTest::mouseClick(take, Qt::LeftButton);
    });
    user.on("certificate_dialog", [&](Window& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            shown << label->text();
    });

    frm_set_certifikat chooser{workstation};
    chooser.show_modal();

    EXPECT_THAT(validity, ElementsAre("Certifikát není platný (zakázáno)", "Certifikát bude platný jen 18 dnů",
                                      "Certifikát je platný ještě 303 dnů"));
    EXPECT_THAT(shown, testing::Contains("Autosalon Písek"));
    EXPECT_EQ(chooser.Certificat, "Autocentrum Brno");
    // The row with the other OrgId, which held "Starý", is overwritten as well.
    EXPECT_THAT(certificates_in_settings(), ElementsAre("Autocentrum Brno", "Autocentrum Brno"));
}

TEST_F(Chooser, AnEmptyOrMissingStoreLeavesOnlyTheWayOut)
{
    for (const auto& [store_exists, told] :
         {std::pair{true, "Certifikát nebyl nalezen"}, std::pair{false, "Není nainstalována třída CAPICOM"}}) {
        SCOPED_TRACE(told);
        QDir{root.filePath("store")}.removeRecursively();
        // An existing but empty folder means no certificate was found; a missing one means the
        // CAPICOM message.
        if (store_exists)
            QDir{}.mkpath(root.filePath("store"));
        user.on("frm_set_certifikat", [&told = told](Window& window) {
            EXPECT_EQ(window.findChild<QLabel*>("lblInfo")->text(), told);
            EXPECT_FALSE(window.findChild<QPushButton*>("cmdPrevzit")->isVisible());
            EXPECT_FALSE(window.findChild<QPushButton*>("cmdZobrazit")->isVisible());
            QTest::mouseClick(window.way_out(), Qt::LeftButton);
        });

        frm_set_certifikat chooser{workstation};
        chooser.show_modal();

        EXPECT_EQ(chooser.Certificat, "");
        // Leaving the window without taking a name changes neither row.
        EXPECT_THAT(certificates_in_settings(), ElementsAre(certificate_name, "Starý"));
    }
}

TEST_F(Chooser, WithoutTheSettingsTableTheNameIsStillTaken)
{
    remove_file(data_file("016\\free\\NastLirn.dbf"));
    // No row is selected before the click, so the first certificate is taken.
    user.on("frm_set_certifikat",
            [](Window& window) { QTest::mouseClick(window.findChild<QPushButton*>("cmdPrevzit"), Qt::LeftButton); });

    frm_set_certifikat chooser{workstation};
    chooser.show_modal();

    EXPECT_EQ(chooser.Certificat, "Autocentrum Říčany");
    // Taking the name must not create the missing table.
    EXPECT_FALSE(file_exists(data_file("016\\free\\NastLirn.dbf")));
}

} // namespace
} // namespace zur
