/*
 * Checks the sample host from its files on disk up to its finished program. The SampleInstallation
 * tests share one folder, made once and reopened by path, and compare its tables, settings and
 * keys with the sample constants; tests that count queue rows after making calls create a folder
 * of their own. Inside the process, a Dunel is built on a Desktop and a clock, then a Workstation
 * on those, and a Component started on the workstation. The call command is tested first as a
 * parser, then through call(), whose output is read back as JSON lines, and at the end as a
 * separate process judged by its exit code and output.
 */
#include "customer/import_window.h"
#include "entry/zur.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/http/certificate_store.h"
#include "platform/http/client.h"
#include "platform/tables/table.h"
#include "platform/ui/desktop.h"
#include "platform/ui/message_box.h"
#include "standin/host/call.h"
#include "standin/host/component.h"
#include "standin/host/dunel.h"
#include "standin/host/main_screen.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "standin/service/service.h"
#include "standin/user/simulated_clock.h"
#include "standin/user/user.h"
#include "tests/support/json_lines.h"
#include "tests/support/printing.h"
#include "workstation/workstation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace zur::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Written into the installation's settings as the production port, with the next number, 18444, as
// the test port. The TLS test asks its service for the port it really has instead of assuming this
// one.
constexpr int port = 18443;

/// One sample installation for the whole suite: making its keys takes a while.
class SampleInstallation : public testing::Test {
protected:
    // Runs once, before the first test of the suite, so what it makes has to be static. What one
    // test writes into the folder is there for the tests after it: a test may rely on a table
    // being empty only while no other test of this suite fills it.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        Installation::create(folder->filePath("sample"), port);
    }
    // Deleting the QTemporaryDir also removes the folder from disk. GoogleTest runs the tests of
    // one suite together, so the tests of other suites written in between do not end it early.
    static void TearDownTestSuite() { delete folder; }

    // Reopens the existing folder by its path and creates nothing. It dereferences the static
    // pointer, so it must not be called before SetUpTestSuite has run.
    static Installation installation() { return Installation{folder->filePath("sample")}; }
    // Takes a path relative to the data root. Module tables lie under the installation's folder
    // itself and have to be opened with open_table directly.
    static Table table(const QString& path) { return open_table(join_path(installation().data_root(), path)); }

    static QTemporaryDir* folder;
};

// A pointer instead of an object, so that no folder is made while the program's statics are
// initialised, before any suite has started.
QTemporaryDir* SampleInstallation::folder = nullptr;

TEST_F(SampleInstallation, HoldsEveryTableInItsLayout)
{
    // The two lists of tables have different roots, so each is resolved here to a full path. The
    // TableFile goes along for its layout and for the short path shown in a failure.
    std::vector<std::pair<QString, TableFile>> files;
    for (const TableFile& file : data_tables())
        files.emplace_back(join_path(installation().data_root(), file.path), file);
    for (const TableFile& file : module_tables())
        files.emplace_back(join_path(installation().folder(), file.path), file);
    for (const auto& [path, file] : files) {
        const Table opened = open_table(path);
        // An equal number of fields, together with each expected name being found below, leaves no
        // room for an extra field as long as the expected names differ in their first ten
        // characters. A wrong count ends the test at once, naming the table.
        ASSERT_EQ(opened.layout().size(), file.layout.size()) << file.path;
        for (const Field& field : file.layout.fields())
            EXPECT_TRUE(opened.has_field(field.name)) << file.path << ": " << field.name.toStdString();
    }
    // The queue's twenty fields, of which the long-text ones.
    const Table queue = table(table_paths::queue);
    EXPECT_EQ(queue.layout().size(), 20);
    EXPECT_EQ(queue.layout().field("AddParam").type, FieldType::memo);
    EXPECT_EQ(queue.layout().field("ErrorMess").width, 250);
    // This needs the shared queue untouched, whatever order the tests run in. A new test that
    // makes a hook queue a row belongs in an installation of its own.
    EXPECT_TRUE(queue.empty());
    // Names longer than ten characters are found by their first ten.
    EXPECT_TRUE(table(table_paths::contact_persons).has_field("ZK_PRIJMEN"));
    EXPECT_TRUE(table(table_paths::cars).has_field("V_L_ODDATU"));
    EXPECT_GE(table("Zakaznik\\ze_cissk.dbf").layout().field("zsk_kod").width, 9);
    EXPECT_TRUE(open_table(join_path(installation().folder(), "Quelvo\\data\\ArchAuta.dbf")).has_field("ZKM_MAJITJ"));
}

TEST_F(SampleInstallation, HoldsTheSampleDealer)
{
    const Table settings = table(table_paths::connection_settings);
    ASSERT_EQ(settings.visible_count(), 1);
    const TableRow establishment = settings.row(1);
    EXPECT_EQ(establishment["f_id"].integer(), sample::establishment);
    EXPECT_EQ(establishment["OrgId"].trimmed(), "20417");
    EXPECT_EQ(establishment["ClientId"].trimmed().size(), 32);
    EXPECT_EQ(establishment["Certificat"].trimmed(), sample::certificate);
    // Interface version 2, outside test mode.
    EXPECT_EQ(establishment["p_flags"].integer() & 3, 1);
    EXPECT_EQ(establishment["p_korvel"].trimmed(), "20417");

    // Desktop refers to the clock and Dunel to the desktop, so they are declared in this order and
    // destroyed in the reverse one.
    SimulatedClock clock;
    Desktop desktop{clock};
    Dunel dunel{installation(), desktop};
    SystemObject& gokh = dunel.gokh();
    EXPECT_EQ(gokh.f_id, sample::establishment);
    EXPECT_EQ(gokh.iNarodspec, 1);
    EXPECT_FALSE(gokh.ckodfirmy.startsWith(sample::maker_company_code));
    EXPECT_EQ(gokh.znacPodp(brands::ferok), 1);
    EXPECT_EQ(gokh.znacPodp(brands::ferok_fleet), 1);
    EXPECT_EQ(gokh.znacPodp(brands::vehicle_check), 0);
    EXPECT_FALSE(gokh.oBrandSettings);
    // A host that keeps brand settings loads the establishment's record when asked.
    gokh.znacPodpProv(sample::establishment, brands::ferok);
    // While the optional is empty, asking for a brand's settings must not create it. The host
    // decides whether it keeps such settings by filling the optional, as the next line does.
    EXPECT_FALSE(gokh.oBrandSettings);
    gokh.oBrandSettings.emplace();
    gokh.znacPodpProv(sample::establishment, brands::ferok);
    // The neighbouring establishment has no settings row, so asking for it must add no entry. That
    // is why the size stays 1 after two requests.
    gokh.znacPodpProv(sample::establishment + 1, brands::ferok);
    ASSERT_EQ(gokh.oBrandSettings->size(), 1u);
    const SettingsRecord& record = *gokh.oBrandSettings->at({sample::establishment, brands::ferok});
    EXPECT_EQ(record.OrgId, "20417");
    EXPECT_EQ(record.Certificat, sample::certificate);
    EXPECT_TRUE(record.wants_interface_2());
    EXPECT_FALSE(record.wants_test_server());
    // The path keeps the host's backslashes on purpose: joining and looking up have to turn it
    // into a path of this system.
    EXPECT_TRUE(file_exists(join_path(gokh.cfn_dataroot, "016\\free\\nastlirn.DBF")));
}

TEST_F(SampleInstallation, HoldsAnUnlinkedCustomerWithHerCarAndAClosedOrder)
{
    const auto customer = table(table_paths::customers).find("Z_ID", sample::customer);
    ASSERT_TRUE(customer);
    EXPECT_EQ((*customer)["Z_PF"].integer(), 10); // a person
    EXPECT_EQ((*customer)["Z_Hledat"].trimmed(), "Řezníčková Jitka");
    // The links are followed as the tables hold them: the customer's Z_hkoID leads to the
    // contact's ZK_ID, and the contact's Z_ID has to lead back to the customer. Z_aproid leads to
    // the address in the same way.
    const auto contact = table(table_paths::contact_persons).find("ZK_ID", (*customer)["Z_hkoID"].integer());
    ASSERT_TRUE(contact);
    EXPECT_EQ((*contact)["ZK_PRIJMENI"].trimmed(), "Řezníčková");
    EXPECT_EQ((*contact)["Z_ID"].integer(), sample::customer);
    const auto address = table(table_paths::addresses).find("ZA_ID", (*customer)["Z_aproid"].integer());
    ASSERT_TRUE(address);
    EXPECT_EQ((*address)["Za_Misto"].trimmed(), "Těšany");
    EXPECT_EQ(table(table_paths::phones).find_all("zk_ID", sample::contact).size(), 2u);
    EXPECT_TRUE(table(table_paths::relations).empty()); // no ZUR link

    // Looked up by the VIN of the service's sample, not by the host's car id, which proves that
    // both sides of the end-to-end tests speak of the same car.
    const auto car = table(table_paths::cars).find("V_VIN", samples::persons_car.vin);
    ASSERT_TRUE(car);
    EXPECT_EQ((*car)["V_ID"].integer(), sample::car);
    // A successful save writes the car's ZUR id into V_KEY, so the field has to start empty for
    // the event tests to show anything.
    EXPECT_EQ((*car)["V_KEY"].trimmed(), "");
    EXPECT_EQ((*car)["V_Z_ID"].integer(), sample::customer);
    EXPECT_EQ((*car)["V_Znac_ID"].integer(), brands::ferok);
    // Each part is trimmed before joining, because character fields of a table are padded with
    // spaces to their width, and padding between the parts would spoil the comparison.
    EXPECT_EQ((*car)["V_DRUH"].trimmed() + (*car)["V_KOD"].trimmed(), samples::persons_car.model_key);

    const auto order = table(table_paths::workshop_orders).find("CZAK", "Z1");
    ASSERT_TRUE(order);
    EXPECT_EQ((*order)["Z_ID"].integer(), sample::customer);
    EXPECT_EQ((*order)["V_ID"].integer(), sample::car);
    EXPECT_EQ((*order)["Stav"].text(), "U");
    EXPECT_LT((*order)["Otevreno"].date_time(), (*order)["Uzavreno"].date_time());
}

TEST_F(SampleInstallation, SettingsLoadAndTheCertificatesServeRealTls)
{
    const Settings settings = Settings::load(installation().settings_file());
    EXPECT_EQ(settings.prod_origin, QString{"https://localhost:%1"}.arg(port));
    EXPECT_EQ(settings.test_origin, QString{"https://localhost:%1"}.arg(port + 1));
    EXPECT_EQ(settings.certificate_store, installation().certificate_store());
    EXPECT_EQ(settings.maker_company_code, sample::maker_company_code);
    EXPECT_EQ(settings.test_certificate, sample::test_certificate);
    EXPECT_FALSE(settings.development_mode);
    EXPECT_EQ(settings.sample_vin, samples::persons_car.vin);
    // Each key says what it means.
    QString previous;
    // Remembers the last line that was not blank. A line with '=' that is no comment must follow a
    // comment, so two keys in a row fail at the second, and so does a key right under a section
    // header. Blank lines between a comment and its key are allowed.
    for (const QString& line : QString::fromUtf8(read_file(installation().settings_file())).split('\n')) {
        if (line.contains('=') && !line.startsWith(';')) {
            EXPECT_TRUE(previous.startsWith(';')) << line.toStdString();
        }
        if (!line.isEmpty())
            previous = line;
    }

    const auto certificate = CertificateStore{settings.certificate_store}.find(sample::certificate);
    ASSERT_TRUE(certificate);
    EXPECT_EQ(certificate->subject_name, sample::certificate);
    // The system's time, not a simulated one, because the TLS libraries compare the certificate
    // with the real date.
    const DateTime now = SystemClock{}.now();
    EXPECT_TRUE(certificate->valid_from <= now && now <= certificate->valid_to);

    // The service on the installation's pki, and a client that trusts only the installation's authority.
    const Service service{installation().pki_folder()};
    // The body is no real request. What counts is that the handshake succeeds in both directions:
    // the client accepts the server through ca_file, the service sees the client's certificate by
    // name, and some answer comes back.
    const HttpReply reply = HttpClient{settings.ca_file}.post(
        {.url = QString{"https://localhost:%1/zur/cdbservice"}.arg(service.production_port()),
         .headers = {{"Content-Type", "Text/xml"}},
         .body = "<nothing/>",
         .certificate_file = certificate->file});
    EXPECT_EQ(service.last().certificate, sample::certificate);
    EXPECT_FALSE(reply.body.isEmpty());
}

TEST_F(SampleInstallation, KeepsTheStoreAndTheServerKeyToTheOwner)
{
    constexpr auto owner = QFile::ReadOwner | QFile::WriteOwner;
    // The bits that must be absent for group and others, execution included: on a folder that bit
    // would let them enter it.
    const auto others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QString store = installation().certificate_store();
    EXPECT_EQ(QFile::permissions(store) & others, 0);
    const QStringList files = QDir{store}.entryList(QDir::Files);
    EXPECT_EQ(files.size(), 2);
    for (const QString& file : files) {
        const auto permissions = QFile::permissions(store + '/' + file);
        // Comparing with the whole mask demands both reading and writing; a test for a nonzero
        // result would pass with either one alone.
        EXPECT_EQ(permissions & owner, owner) << file.toStdString();
        EXPECT_EQ(permissions & others, 0) << file.toStdString();
    }
    EXPECT_EQ(QFile::permissions(installation().pki_folder() + "/server.pem") & others, 0);
}

TEST(Installation, RefusesAFolderThatIsNotEmpty)
{
    const QTemporaryDir folder;
    QDir{}.mkpath(folder.filePath("busy"));
    // A hidden file is the hard case, since a plain directory listing leaves it out and the folder
    // would look empty.
    write_file(folder.filePath("busy/.hidden"), "mine");
    write_file(folder.filePath("file"), "mine");
    // Two refusals: a folder that holds something, and a path that is a file and no folder at all.
    // The complaint must name the place in both cases.
    for (const QString& place : {folder.filePath("busy"), folder.filePath("file")}) {
        const auto error = guarded([&] { Installation::create(place, port); });
        ASSERT_TRUE(error) << place.toStdString();
        EXPECT_THAT(error->what(), HasSubstr(place.toStdString()));
    }
    // The refusal must come before anything is written. Without QDir::Hidden this listing would be
    // empty and could not show that the file is still there.
    EXPECT_EQ(QDir{folder.filePath("busy")}.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{".hidden"});
    EXPECT_EQ(read_file(folder.filePath("file")), "mine");
}

TEST_F(SampleInstallation, HostServesItsTextsLogsAndErrors)
{
    SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    Desktop desktop{clock};
    Dunel dunel{installation(), desktop};
    EXPECT_EQ(dunel.goln().PS("QEL1690"), "Soubor ");
    // A text the language tables do not hold comes back as its own key, so a gap shows on the
    // screen as the key and not as an error.
    EXPECT_EQ(dunel.goln().PS("QEL9999"), "QEL9999");

    WebServiceLog& log = dunel.web_service_log();
    ASSERT_TRUE(log.vytvor_LOG());
    log.DO({.id_oper = 7, .result = 0, .log = "Služba neodpověděla", .uzivatel = "Nováková Petra", .logTabulka = 1});
    const Table written = open_table(join_path(installation().system_root(), web_service_log_path));
    // Rows are numbered from 1, so row(count()) is the last one. The log lies in the shared
    // folder, and taking the last row keeps the test right even if others have written before it.
    const TableRow last = written.row(written.count());
    // DO was given no time: the row takes it from the simulated clock beneath the desktop.
    EXPECT_EQ(last["Cas"].date_time(), (DateTime{2024, 7, 2, 8, 30, 15}));
    EXPECT_EQ(last["id_oper"].integer(), 7);
    EXPECT_EQ(last["log"].text(), "Služba neodpověděla");

    // One report has to arrive in two places: in the error handler's list in memory, with its
    // reporter and number, and as text in Chyby.log under the system root. The file is searched
    // for a part, as it may hold more.
    ASSERT_TRUE(report_quietly(dunel, "zur_info", Error{-95, "Chyba služby"}));
    ASSERT_EQ(dunel.error_handler().handled().size(), 1u);
    EXPECT_EQ(dunel.error_handler().handled()[0].reporter, "zur_info");
    EXPECT_EQ(dunel.error_handler().handled()[0].error.number, -95);
    EXPECT_THAT(read_text_file(join_path(installation().system_root(), "Chyby.log")).toStdString(),
                HasSubstr("Chyba služby"));
}

TEST_F(SampleInstallation, MainScreenListsTheAgendasAndOffersItsEdge)
{
    SimulatedClock clock;
    Desktop desktop{clock};
    Dunel dunel{installation(), desktop};
    MainScreen& screen = dunel.screen();
    EXPECT_EQ(&dunel.main_screen(), &screen);
    EXPECT_EQ(desktop.main_screen(), &screen);
    screen.show();
    // Geometry is settled while events are processed. Without this the positions measured below
    // could be those from before the layout.
    QCoreApplication::processEvents();
    // Pictures are saved when ZUR_SHOTS names a folder. Unset or empty, it changes nothing, and a
    // picture that cannot be saved does not fail the test.
    const QString shots = qEnvironmentVariable("ZUR_SHOTS");
    if (!shots.isEmpty())
        screen.grab().save(shots + "/dunel-home.png");

    ASSERT_TRUE(screen.show_agenda("Vozidla"));
    const QTableWidget& list = screen.agenda_list();
    ASSERT_EQ(list.rowCount(), 4); // hers, and the cars of her new-car, used-car and rental deals
    EXPECT_EQ(list.item(0, 1)->text(), samples::persons_car.vin);
    ASSERT_TRUE(screen.show_agenda("Servisní zakázky"));
    EXPECT_EQ(screen.agenda_list().item(0, 0)->text(), "Z1");
    EXPECT_EQ(screen.agenda_list().item(0, 3)->text(), "28.06.2024 15:40:00");
    EXPECT_EQ(screen.agenda_list().item(0, 5)->text(), "8462,00");
    // The deals of the showroom and of the used-car and rental modules, whose keys the host's deal hooks take.
    ASSERT_TRUE(screen.show_agenda("Doklady nových vozů"));
    EXPECT_EQ(screen.agenda_list().item(0, 0)->text(), QString::number(sample::invoice));
    ASSERT_TRUE(screen.show_agenda("Prodané ojeté vozy"));
    EXPECT_EQ(screen.agenda_list().item(0, 0)->text(), "B24031");
    ASSERT_TRUE(screen.show_agenda("Pronájmy"));
    EXPECT_EQ(screen.agenda_list().item(0, 0)->text(), "P240063");
    EXPECT_FALSE(screen.show_agenda("Mzdy"));

    // The host's container sits at the right end of the bottom strip, which has room for panels to its left.
    QWidget* own = dunel.goAutoDunel();
    ASSERT_TRUE(own);
    const QRect edge = own->parentWidget()->geometry();
    // The strip's right end, carried over into the screen's coordinates, must meet the screen's
    // own width. The container must then start beyond the middle of the strip: in one 1000 wide,
    // at 501 or later, which leaves the left half to the panels.
    EXPECT_EQ(own->parentWidget()->mapTo(&screen, QPoint{edge.width(), 0}).x(), screen.width());
    EXPECT_GT(own->geometry().left(), edge.width() / 2);
    EXPECT_GT(own->mapTo(&screen, QPoint{0, 0}).y(), screen.height() / 2);
    if (!shots.isEmpty())
        screen.grab().save(shots + "/dunel-main-screen.png");
}

TEST(MainScreen, MenusMakeEveryCallByNameAndATimerTicksRefresh)
{
    // An installation of its own: the calls write its queue.
    const QTemporaryDir folder;
    const Installation installation = Installation::create(folder.filePath("sample"), port);
    SimulatedClock clock;
    Desktop desktop{clock};
    User user;
    Dunel dunel{installation, desktop};
    Workstation workstation{dunel, Settings::load(installation.settings_file()), clock, desktop};
    const Component zur = component();
    zur.start(workstation);
    ASSERT_TRUE(workstation.goZUR);

    QStringList asked;
    // Stands for the user at the prompt. The prompt below captures it by reference, so what is set
    // here before an entry is triggered is what the entry receives; an empty optional means that
    // the user withdrew.
    std::optional<QString> answer;
    MainScreen& screen = dunel.screen();
    join_menus(screen, workstation, zur,
               [&](const QString& caption, const QString& arguments, const QString& suggested) {
                   asked << caption + " (" + arguments + "): " + suggested;
                   return answer;
               });
    // Entries are keyed by the call name stored in their data, not by their caption. Actions
    // without data make no call and are passed over. If two entries carried the same name, the
    // later one would stay.
    std::map<QString, QAction*> entries;
    for (const QAction* menu : screen.menuBar()->actions())
        if (menu->menu())
            for (QAction* entry : menu->menu()->actions())
                if (!entry->data().toString().isEmpty())
                    entries[entry->data().toString()] = entry;
    if (const QString shots = qEnvironmentVariable("ZUR_SHOTS"); !shots.isEmpty())
        for (const QAction* menu : screen.menuBar()->actions())
            if (menu->menu()) {
                // A menu that was never opened has not taken its size yet. The '&' that marks a
                // shortcut letter is dropped from the file name below, on a copy of the title.
                menu->menu()->adjustSize();
                menu->menu()->grab().save(shots + "/dunel-menu-" + menu->menu()->title().remove('&') + ".png");
            }
    QStringList offered;
    for (const auto& [name, entry] : entries)
        offered << name;
    QStringList calls;
    for (const HostCall& call : host_calls())
        calls << call.name;
    // Two rules: each call the host makes must be a step of the component, and the menus must
    // offer exactly the component's steps. A step added without a menu entry therefore fails here.
    EXPECT_THAT(zur.steps.names(), testing::IsSupersetOf(calls));
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(zur.steps.names()));

    // An entry suggests the line chosen in the agenda, and makes the call with what the user wrote.
    ASSERT_TRUE(screen.show_agenda("Servisní zakázky"));
    screen.findChild<QTableWidget*>()->setCurrentCell(0, 0);
    answer = sample::order;
    entries.at("_after_close_order")->trigger();
    EXPECT_THAT(asked, ElementsAre(QString{"Servisní zakázka uzavřena (CZAK): "} + sample::order));
    const Table queue = open_table(join_path(installation.data_root(), table_paths::queue));
    ASSERT_EQ(queue.count(), 1);
    // No service is started in this test, so the row's outcome is not checked, just that the call
    // was queued with the right service and order.
    EXPECT_EQ(queue.row(1)["Sluzba"].trimmed(), "I23");
    EXPECT_EQ(queue.row(1)["CZAK"].trimmed(), sample::order);
    EXPECT_EQ(screen.statusBar()->currentMessage(), "_after_close_order: provedeno");

    // Withdrawn, it calls nothing; an entry procedure tells what the host read after it.
    answer.reset();
    // Carried out, this hook would queue a second row, D23, for the reported order. The count of 1
    // after it shows that withdrawing stops the call before the step.
    entries.at("_after_delete_order")->trigger();
    EXPECT_EQ(queue.count(), 1);
    answer = "TEST";
    entries.at("vytvor_frm_cdbgetconfig")->trigger();
    EXPECT_EQ(screen.statusBar()->currentMessage(), "vytvor_frm_cdbgetconfig: .F.");
    // The host keeps the ZUR customer id in a text, and passes it so: the import works on that customer alone.
    std::optional<std::pair<qint64, bool>> imported;
    // The handler runs when a window of this name comes up. The cast to a reference throws if the
    // window is of another type, and if none comes up, imported stays empty and the comparison
    // below fails.
    user.on("_insert_customer_from_zur", [&](Window& window) {
        const auto& import = dynamic_cast<const _insert_customer_from_zur&>(window);
        imported = {import.ZUR_CustID, import.View_Only};
    });
    answer = "700101";
    entries.at("vytvor_frm_zur_get_z_id")->trigger();
    EXPECT_EQ(imported, (std::pair<qint64, bool>{700101, true}));

    auto* ticks = screen.findChild<QTimer*>("_refresh");
    ASSERT_TRUE(ticks);
    EXPECT_TRUE(ticks->isActive());
    EXPECT_EQ(ticks->intervalAsDuration(), refresh_interval);
    // A tick reaches both panels, each of which counts it.
    ASSERT_TRUE(fleet_panel(workstation));
    // The host panel is measured against its count before the tick, so earlier ticks do no harm.
    // The fleet panel is expected at exactly 1, so this has to be its first. Invoking the signal
    // by hand spares waiting for the interval.
    const int host_ticks = host_panel(workstation)->_pocet;
    QMetaObject::invokeMethod(ticks, "timeout");
    EXPECT_EQ(host_panel(workstation)->_pocet, host_ticks + 1);
    EXPECT_EQ(fleet_panel(workstation)->_pocet, 1);
}

TEST(MainScreen, ItsStatusBarKeepsThePanelsBesideTheHostsContainer)
{
    const QTemporaryDir folder;
    const Installation installation = Installation::create(folder.filePath("sample"), port);
    SimulatedClock clock;
    Desktop desktop{clock};
    const User user;
    Dunel dunel{installation, desktop};
    Workstation workstation{dunel, Settings::load(installation.settings_file()), clock, desktop};
    MainScreen& screen = dunel.screen();
    screen.show();
    QCoreApplication::processEvents();
    component().start(workstation);
    ASSERT_TRUE(host_panel(workstation) && fleet_panel(workstation));

    // The widgets have different parents, so their own geometries cannot be compared. Mapping the
    // top left corner into the screen gives them common coordinates.
    const auto place = [&screen](const QWidget& widget) {
        return QRect{widget.mapTo(&screen, QPoint{}), widget.size()};
    };
    // Taken before the first message is shown, because a status bar may rearrange its contents for
    // one. The container is measured again afterwards and must not have moved.
    const QRect own = place(*dunel.goAutoDunel());
    const QRect host = place(*host_panel(workstation));
    const QRect fleet = place(*fleet_panel(workstation));
    screen.statusBar()->showMessage("_refresh: provedeno");
    QCoreApplication::processEvents();
    if (const QString shots = qEnvironmentVariable("ZUR_SHOTS"); !shots.isEmpty())
        screen.grab().save(shots + "/dunel-status-bar.png");

    // The first message moves nothing, and the panels lie on the bar, side by side left of the host's container.
    EXPECT_EQ(place(*dunel.goAutoDunel()), own);
    const QRect bar = place(*screen.statusBar());
    for (const QRect& panel : {host, fleet})
        EXPECT_TRUE(bar.contains(panel)) << panel.y() << " outside " << bar.y() << ".." << bar.bottom();
    // QRect::right() is the last column inside, left + width - 1. A panel at 100 with a width of
    // 50 ends at 149, so its neighbour may start at 150: touching is allowed, overlapping is not.
    // From left to right come the fleet panel, the host panel and the container.
    EXPECT_LT(host.right(), own.left());
    EXPECT_LT(fleet.right(), host.left());
}

// The call command.

TEST(CallCommandLine, ReadsStepsAndOptions)
{
    // The first word is the folder; after it, options and steps may mix. --now and --shots take
    // the word behind them, --fast takes none. A step is split at '=' and then at commas, so
    // get_car_det=TFK1,2 has the arguments TFK1 and 2, and _refresh has none.
    const CallRequest request = CallRequest::parse(
        {"DIR", "--fast", "_refresh", "--now", "2024-07-02T08:30:15", "get_car_det=TFK1,2", "--shots", "pics"});
    EXPECT_EQ(request.folder, "DIR");
    EXPECT_TRUE(request.fast);
    EXPECT_EQ(request.now, (DateTime{2024, 7, 2, 8, 30, 15}));
    EXPECT_EQ(request.shots, "pics");
    ASSERT_EQ(request.steps.size(), 2u);
    EXPECT_EQ(request.steps[0].name, "_refresh");
    EXPECT_THAT(request.steps[0].arguments, IsEmpty());
    EXPECT_EQ(request.steps[1].name, "get_car_det");
    EXPECT_EQ(request.steps[1].arguments, (QStringList{"TFK1", "2"}));
}

TEST(CallCommandLine, SaysWhatIsWrongWithIt)
{
    // The two wrong times differ: the first is a date without a time, the second has the right
    // form but names a day that does not exist, 30 February. Both must be refused, not rounded to
    // a valid time.
    const std::pair<QStringList, const char*> faults[] = {
        {{}, "folder is missing"},
        {{"DIR"}, "no step"},
        {{"DIR", "--now"}, "--now needs a value"},
        {{"DIR", "--now", "2024-07-02", "x"}, "--now wants a time"},
        {{"DIR", "--now", "2024-02-30T08:30:15", "x"}, "--now wants a time"},
        {{"DIR", "--slow", "x"}, "no such option: --slow"},
        {{"DIR", "=1"}, "a step needs a name"},
    };
    for (const auto& [arguments, complaint] : faults) {
        // The init capture gives the lambda an ordinary reference, since not every compiler lets a
        // lambda capture a structured binding by its name.
        const auto error = guarded([&arguments = arguments] { CallRequest::parse(arguments); });
        ASSERT_TRUE(error) << arguments.join(' ').toStdString();
        EXPECT_THAT(error->what(), HasSubstr(complaint));
    }
}

/// A component of one step, which leaves a result table, asks a question, pauses and tells the time.
Component sample_component(std::vector<QString>& started)
{
    Component component;
    // The vector is captured by reference and has to outlive the component. It records the login
    // of each start, so a test can also prove that no start took place.
    component.start = [&started](Workstation& workstation) { started.push_back(workstation.gokh().uzi_uzjm); };
    component.steps.add("_ask", [](Workstation& workstation, const QStringList& arguments) {
        const Table result =
            workstation.workspace().create("x_Answer", Layout{fields::text("VIN", 17), fields::integer("Count")});
        result.append({{"VIN", arguments.value(0)}, {"Count", static_cast<int>(arguments.size())}});
        // A second table that the report must leave out: the caller expects x_Answer alone among
        // the tables of the step.
        workstation.workspace().create("c_Work", Layout{fields::integer("Id")});
        const bool yes = workstation.desktop.question("Odeslat dotaz?", "ZUR");
        Window window{workstation.desktop, "frm_sample", "Ukázka"};
        window.set_body(window.exit_button());
        window.show_modal();
        workstation.desktop.pause(10min);
        // The two values become rcval and rcmsg of the step's line, the second being the clock's
        // time after the pause.
        return StepResult{yes, iso(workstation.clock.now())};
    });
    return component;
}

TEST_F(SampleInstallation, CallPerformsStepsAndReportsBoxesAndResultTables)
{
    std::vector<QString> started;
    const Component component = sample_component(started);
    const QTemporaryDir shots;
    // The step is registered as _ask and called as _ASK: it is found regardless of case, while the
    // report repeats the name as it was typed. Its two arguments give the result row its VIN and
    // the count 2.
    const CallRequest request = CallRequest::parse({installation().folder(), "--fast", "--now", "2024-07-02T08:30:15",
                                                    "--shots", shots.path(), "_ASK=TFKAB21L5P0041207,x"});
    std::ostringstream out;
    call(request, component, out);

    EXPECT_THAT(started, ElementsAre(sample::user_login));
    const std::vector<QJsonObject> lines = json_lines(out.str());
    // The lines come in the order of events: the question, the window, and at the end the step
    // with its result.
    ASSERT_EQ(lines.size(), 3u) << out.str();
    EXPECT_EQ(lines[0], (QJsonObject{{"box", "Odeslat dotaz?"}}));
    EXPECT_EQ(lines[1], (QJsonObject{{"window", "Ukázka"}}));
    EXPECT_EQ(lines[2]["step"].toString(), "_ASK");
    EXPECT_EQ(lines[2]["rcval"], QJsonValue{false}); // a question is answered "Ne"
    // The pause took ten minutes of the clock's time only.
    EXPECT_EQ(lines[2]["rcmsg"].toString(), "2024-07-02T08:40:15");
    // The question came first, yet the window's picture has the number 01: a message box takes
    // neither a picture nor a number.
    EXPECT_EQ(QDir{shots.path()}.entryList(QDir::Files), QStringList{"01-frm_sample.png"});
    EXPECT_EQ(lines[2]["tables"].toObject(),
              (QJsonObject{{"x_Answer", QJsonArray{QJsonObject{{"VIN", "TFKAB21L5P0041207"}, {"Count", 2}}}}}));
}

/// A port of the loopback that this process holds without listening on it: whatever connects there is refused.
class RefusingPort {
public:
    // The port in the address is left at zero, so the system picks a free one, and getsockname
    // reads back which. As the socket stays bound, no other program can take the port during the
    // test. A failure is recorded without leaving the constructor, so the test runs on but counts
    // as failed.
    RefusingPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* const as_socket = reinterpret_cast<sockaddr*>(&address);
        if (::bind(socket_, as_socket, length) != 0 || ::getsockname(socket_, as_socket, &length) != 0)
            ADD_FAILURE() << "no port to refuse at";
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(socket_); }
    // A copy would hold the same descriptor, and the second destructor would close it again,
    // perhaps after it had been given to something else.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return port_; }

private:
    // Opened by the member initialiser, hence before the constructor's body binds it. SOCK_CLOEXEC
    // keeps it from programs started by this process, which would otherwise hold the port open
    // further.
    int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port_ = 0;
};

TEST(Call, TellsTheCodeAndTextOfAHooksFailedSend)
{
    const RefusingPort service;
    const QTemporaryDir folder;
    const Installation installation = Installation::create(folder.filePath("sample"), service.port());
    std::ostringstream out;
    // Two steps of the same hook: the first has a real car and fails at the refused connection,
    // the second has car 0 and sends nothing. One queue row for two steps is thus the right count.
    call(CallRequest::parse(
             {installation.folder(), "--fast", "_after_edit_car=" + QString::number(sample::car), "_after_edit_car=0"}),
         component(), out);

    QJsonArray steps;
    for (const QJsonObject& line : json_lines(out.str()))
        if (line.contains("step"))
            steps.append(QJsonObject{{"rcval", line["rcval"]}, {"rcmsg", line["rcmsg"]}});
    const Table queue = open_table(join_path(installation.data_root(), table_paths::queue));
    ASSERT_EQ(queue.count(), 1);
    // The text is read from the queue row and compared with the step's rcmsg, so both must agree
    // word for word. Just a part of it is fixed here, as the rest may vary with the system.
    const QString failure = queue.row(1)["ErrorMess"].trimmed();
    EXPECT_THAT(failure.toStdString(), HasSubstr("Nelze se spojit se serverem"));
    // The failure of the car's send, as its queue row keeps it; the hook that sends nothing has nothing to tell.
    EXPECT_EQ(steps, (QJsonArray{QJsonObject{{"rcval", "1429"}, {"rcmsg", failure}},
                                 QJsonObject{{"rcval", QJsonValue::Null}, {"rcmsg", ""}}}));
}

TEST_F(SampleInstallation, CallAnswersTheProbesOfTheEntryProcedures)
{
    const CallRequest request = CallRequest::parse(
        {installation().folder(), "--fast", "vytvor_frm_cdbcar=TEST", "vytvor_frm_zur=TEST", "vytvor_frm_cdbcust=TEST",
         "vytvor_frm_cdbgetconfig=test", "vytvor_frm_zur_get_z_id=Test", "_get_fleet_smlouva=TEST"});
    std::ostringstream out;
    call(request, component(), out);
    QStringList answers;
    for (const QJsonObject& line : json_lines(out.str())) {
        EXPECT_FALSE(line.contains("window")) << "a probe opens nothing";
        // toBool() gives false for anything that is not a boolean, so "false" here also covers a
        // step that returned no value at all.
        if (line.contains("step"))
            answers << line["step"].toString() + "=" + (line["rcval"].toBool() ? "true" : "false");
    }
    EXPECT_EQ(answers, (QStringList{"vytvor_frm_cdbcar=true", "vytvor_frm_zur=true", "vytvor_frm_cdbcust=true",
                                    "vytvor_frm_cdbgetconfig=false", "vytvor_frm_zur_get_z_id=false",
                                    "_get_fleet_smlouva=true"}));
}

TEST_F(SampleInstallation, CallRefusesUnknownStepsAndBrokenInstallations)
{
    std::vector<QString> started;
    const Component component = sample_component(started);
    // Parsing and calling are guarded together, so a complaint may come from either. Nothing may
    // have been printed by then. If no error is thrown the text is empty, and the comparisons
    // below fail.
    const auto complaint = [&](const QStringList& arguments) {
        std::ostringstream out;
        const auto error = guarded([&] { call(CallRequest::parse(arguments), component, out); });
        EXPECT_THAT(out.str(), IsEmpty());
        return error ? error->message.toStdString() : std::string{};
    };
    // The first step is a good one, yet it must not run: the names are checked before any step is
    // performed.
    EXPECT_THAT(complaint({installation().folder(), "_ask", "_after_edit_custcards=1"}),
                HasSubstr("no such step: _after_edit_custcards"));

    // From here the folder is completed piece by piece. Each addition satisfies one check and lets
    // the next one speak, so the expected messages also fix the order of the checks.
    const QTemporaryDir broken;
    const auto missing = [&](const char* path) {
        return ("Broken installation: " + broken.filePath(path) + " is missing").toStdString();
    };
    EXPECT_THAT(complaint({broken.filePath("none"), "_ask"}), HasSubstr("does not exist"));
    // A path is told as this system writes it, whatever the host's own spelling.
    EXPECT_EQ(complaint({broken.path(), "_ask"}), missing("zur.ini"));
    QDir{}.mkpath(broken.filePath("data"));
    QDir{}.mkpath(broken.filePath("language"));
    // The second line has no '=' and is faulty on purpose. It comes to light last, as "řádek 2",
    // once the folders and language tables are in order.
    write_file(broken.filePath("zur.ini"), "[service]\nprod_origin\n");
    EXPECT_EQ(complaint({broken.path(), "_ask"}), missing("language/mlt_106.dbf"));
    // Empty files get past the check that they exist but are no tables, which gives the different
    // complaint of a damaged one.
    for (const char* path : language_paths)
        write_file(join_path(broken.path(), path), "");
    EXPECT_THAT(complaint({broken.path(), "_ask"}), HasSubstr("system is missing"));
    QDir{}.mkpath(broken.filePath("system"));
    QDir{}.mkpath(broken.filePath("program"));
    EXPECT_THAT(complaint({broken.path(), "_ask"}), HasSubstr("poškozen"));
    for (const char* path : language_paths)
        create_table_file(join_path(broken.path(), path), language_layout());
    EXPECT_THAT(complaint({broken.path(), "_ask"}), HasSubstr("řádek 2"));
    // Holds for all the refusals above together: none of them got as far as starting the
    // component.
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(SampleInstallation, ProgramGivesOneClearLineAndFails)
{
    // Runs the program built beside this test and returns its exit code with what it wrote to
    // standard error. Standard output is not read, which is why the help below needs a process of
    // its own.
    const auto run = [](const QStringList& arguments) {
        QProcess dunel;
        dunel.start(QCoreApplication::applicationDirPath() + "/dunel", arguments);
        EXPECT_TRUE(dunel.waitForFinished());
        return std::pair{dunel.exitCode(), QString::fromUtf8(dunel.readAllStandardError())};
    };
    const auto [unknown_step, unknown_message] = run({"call", installation().folder(), "--fast", "_after_wash_car"});
    EXPECT_NE(unknown_step, 0);
    EXPECT_THAT(unknown_message.toStdString(), testing::StartsWith("dunel: no such step: _after_wash_car (known: "));
    EXPECT_THAT(unknown_message.toStdString(), HasSubstr("_after_change_location"));
    EXPECT_EQ(unknown_message.count('\n'), 1);

    // The target is the suite's shared installation, so the refusal also protects the folder the
    // other tests use.
    const auto [busy, busy_message] = run({"init", installation().folder()});
    EXPECT_NE(busy, 0);
    EXPECT_THAT(busy_message.toStdString(), HasSubstr("is not empty"));
    EXPECT_EQ(busy_message.count('\n'), 1);

    // Misuse of the command line has the fixed code 2; for the failures above any code but zero
    // will do.
    EXPECT_EQ(run({"unknown"}).first, 2);
    // Asked for, the usage is no misuse.
    QProcess help;
    help.start(QCoreApplication::applicationDirPath() + "/dunel", {"--help"});
    ASSERT_TRUE(help.waitForFinished());
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_THAT(help.readAllStandardOutput().toStdString(), testing::StartsWith("usage: dunel init DIR"));
}

} // namespace
} // namespace zur::standin
