/*
 * Runs the start-up object as the host would and checks what it leaves behind: the mounted panel,
 * its sending flag and colour, the boxes shown and the stored reference date. start() creates the
 * object, catches requests to open the console and runs DO(). Each test first spoils one
 * condition, such as the brand, the certificate, the store's permissions or a folder, and then
 * starts. The panel is not mounted by the fixture here, since mounting it is part of what is
 * tested.
 */
#include "panel/startup.h"
#include "tests/panel/panel_fixture.h"
#include "tests/support/unprivileged.h"

namespace zur {
namespace {

using standin::Validity;
using testing::ElementsAre;
using testing::IsEmpty;

class Startup : public PanelTest {
protected:
    // Runs before the destructor of PanelTest, which thus finds the panel that the start-up
    // mounted under panel_. The result is null when nothing was mounted.
    ~Startup() override { panel_ = dynamic_cast<zur_info*>(workstation.goZUR); }

    /// Starts the component as the host does; the pages of the console opened meanwhile.
    std::vector<int> start()
    {
        // Declared before the start-up object, whose callback refers to it, and so destroyed after
        // it.
        std::vector<int> pages;
        const std::unique_ptr<addcdb> startup = addcdb::create(workstation);
        if (!startup)
            throw Error{errors::unexpected, "no start-up object"};
        startup->open_console = [&](int page) { pages.push_back(page); };
        startup->DO();
        // Copied out because the start-up object ends with this call.
        error_text = startup->cErrorMessage;
        return pages;
    }

    QString reminder_file() const { return system_file("106\\ZUR\\ZUR_UPG.LOG"); }

    /// Makes the user's certificate store unreadable until the guard goes.
    [[nodiscard]] auto unreadable_store() const
    {
        // Without the read and execute bits the folder can be neither listed nor entered. The
        // caller must keep the guard in a variable, as dropping it would restore the permissions
        // at once.
        QFile{root.filePath("store")}.setPermissions(QFileDevice::WriteOwner);
        return qScopeGuard([this] {
            QFile{root.filePath("store")}.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner);
        });
    }

    QString error_text;
};

// The refusal is silent: no object and no box.
TEST_F(Startup, TheStartUpObjectRefusesAnEstablishmentWithoutTheBrand)
{
    host.system.brands.clear();
    EXPECT_EQ(addcdb::create(workstation), nullptr);
    EXPECT_THAT(user.boxes(), IsEmpty());
}

TEST_F(Startup, MountsThePanelAndNotesTheFirstReferenceDate)
{
    const std::vector<int> pages = start();

    ASSERT_NE(workstation.goZUR, nullptr);
    const auto& panel = dynamic_cast<zur_info&>(*workstation.goZUR);
    EXPECT_FALSE(panel.isHidden());
    EXPECT_FALSE(panel.NEFUNGUJE);
    ASSERT_EQ(user.box_texts().size(), 1);
    EXPECT_TRUE(user.box_texts()[0].contains("\n\n   Certifikát je platný ještě  13331 dnů    \n\n"))
        << qPrintable(user.box_texts()[0]);
    // With no date stored yet, today's is written and no reminder follows.
    EXPECT_EQ(read_text_file(reminder_file()), "20240702");
    EXPECT_THAT(pages, IsEmpty());
    EXPECT_EQ(error_text, "");
}

// Within a year the cases need both a new month and more than 21 days: 31 January is not stale on
// 21 February but is on the 22nd, while 5 January is not stale on 31 January, after 26 days in the
// same month. A new year is enough alone, as 15 December to 1 January shows with 17 days. Text
// that is no date counts as stale.
TEST_F(Startup, RemindsOfStaleReferenceDataAndOpensTheConsolesImports)
{
    const std::tuple<QString, Date, bool> due[] = {
        {"20240131", {2024, 2, 21}, false},  {"20240131", {2024, 2, 22}, true}, {"20240105", {2024, 2, 1}, true},
        {"20240105", {2024, 1, 31}, false},  {"20240115", {2024, 2, 6}, true},  {"20231215", {2024, 1, 1}, true},
        {"20231215", {2023, 12, 31}, false}, {"žádné", {2023, 12, 31}, true},
    };
    for (const auto& [stored, today, stale] : due)
        EXPECT_EQ(reference_data_stale(stored, today), stale) << qPrintable(stored) << ' ' << qPrintable(iso(today));

    // The start-up has not run yet, so the test makes the folder for its own file. The date of 1
    // April is three months old by the clock's 2 July.
    make_folder(system_file("106\\ZUR"));
    write_text_file(reminder_file(), "20240401");

    EXPECT_THAT(start(), ElementsAre(2));
    EXPECT_THAT(user.boxes(),
                testing::Contains(Message{"Je třeba provést aktualizaci číselníků vozidel a dealerů\n"
                                          "Budete nastaveni na formulář a postupně klikněte na všechna tlačítka",
                                          Icon::information, "Import", 6s}));
}

TEST_F(Startup, AFailedCertificateTestDisablesSendingButQueuesStillWork)
{
    QDir{root.filePath("store")}.removeRecursively();
    // Ended in 2023, before the clock's 2024, so the test of the certificate gives a clear failure
    // rather than an error.
    issue("1", certificate_name, {{2020, 1, 1, 0, 0, 0}, {2023, 1, 1, 0, 0, 0}});

    EXPECT_THAT(start(), IsEmpty());

    auto& panel = dynamic_cast<zur_info&>(*workstation.goZUR);
    EXPECT_TRUE(panel.NEFUNGUJE);
    EXPECT_EQ(panel.state_colour(), panel_colours::failed);
    EXPECT_FALSE(file_exists(reminder_file())) << "no reminder check";
    EXPECT_TRUE(folder_exists(system_file("106\\ZUR")));

    panel.Sluzba = "IUC";
    panel.Z_ID = 11;
    EXPECT_TRUE(panel.write_record());
    // The successful write turns the colour from failed to normal, so the colour is no sign of the
    // certificate's state.
    EXPECT_EQ(panel.state_colour(), panel_colours::normal);
}

// An error while testing is not a failed test: the user is told, but the flag stays off and rows
// can still be sent.
TEST_F(Startup, AnErrorInsideTheCertificateTestLeavesSendingOn)
{
    // Permission bits do not hold back a privileged user, so the test needs an ordinary one; the
    // assertion below confirms that the store really is unreadable.
    RUN_UNPRIVILEGED();
    write_file(root.filePath("store/2.pem"), "no certificate");
    const auto readable_again = unreadable_store();
    ASSERT_FALSE(QFileInfo{root.filePath("store")}.isReadable());

    start();

    EXPECT_FALSE(workstation.goZUR->NEFUNGUJE);
    EXPECT_THAT(user.boxes(), testing::Contains(Message{"Test certifikátu se nepodařilo pro chybu ověřit!",
                                                        Icon::information, "ZUR", 2s}));
}

// Here the unreadable store does switch sending off, because no certificate gets chosen. The
// start-up deals with that itself: the panel is mounted and the host's handler hears nothing.
TEST_F(Startup, AChooserThatCannotReadTheStoreLeavesThePanelWithSendingOff)
{
    RUN_UNPRIVILEGED();
    settings_table().update(1, {{"Certificat", ""}});
    const auto readable_again = unreadable_store();
    ASSERT_FALSE(QFileInfo{root.filePath("store")}.isReadable());

    start();

    ASSERT_NE(workstation.goZUR, nullptr);
    EXPECT_TRUE(workstation.goZUR->NEFUNGUJE);
    EXPECT_EQ(dynamic_cast<zur_info&>(*workstation.goZUR).state_colour(), panel_colours::failed);
    EXPECT_THAT(user.boxes(), ElementsAre(Message{"Není vybrán certifikát", Icon::information, "ZUR", 3s}));
    EXPECT_TRUE(host.errors.handled.empty());
}

// A plain file named 106 makes it impossible to create the folder 106\ZUR. The error reaches the
// host's handler once, without a dialogue, and its text stays in cErrorMessage.
TEST_F(Startup, AnUnforeseenErrorGoesToTheHostsHandler)
{
    // A file in the way of the folder of the reference date.
    write_file(system_file("106"), "");

    start();

    ASSERT_EQ(host.errors.handled.size(), 1U);
    EXPECT_TRUE(host.errors.handled[0].without_dialog);
    EXPECT_THAT(error_text.toStdString(),
                testing::StartsWith("Chyba při tvorbě objektu addcdb\r\n\r\nKonflikt:\r\nP: "));
}

} // namespace
} // namespace zur
