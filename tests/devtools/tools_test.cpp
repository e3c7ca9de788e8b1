/*
 * Calls the developer's tools directly: the import of code lists, the reset of a test
 * installation, the build script with its log and description editor, and the name under which a
 * build is logged. Most tests put files or tables into a temporary folder, run one tool, and then
 * read back the files, the tables and the boxes the user was shown. ReleaseTest hands generuj
 * callbacks in place of the editor and the build, so the whole script runs without either. The
 * simulated clock starts at a set moment, which lets log entries be compared as literal text.
 */
#include "devtools/code_lists.h"
#include "devtools/release.h"
#include "devtools/test_data.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "tests/support/printing.h"
#include "tests/support/test_host.h"
#include "tests/support/test_user.h"
#include "workstation/workstation.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace zur {
namespace {

using namespace fields;
using testing::ElementsAre;

/// A developer's machine: the host's folders and a test installation side by side in a temporary folder.
class ToolTest : public testing::Test {
protected:
    QString path(const QString& rest) const { return native_path(join_path(root.path(), rest)); }
    /// A file of the machine, with its folders.
    QString put(const QString& rest, const QByteArray& bytes) const
    {
        // mkpath also succeeds when the folders are already there, so several files can be put
        // into one folder.
        QDir{}.mkpath(QFileInfo{path(rest)}.path());
        write_file(path(rest), bytes);
        return path(rest);
    }

    // test_data_root is separate from the data root in host.system. The tests rely on this to show
    // that the repair changes the one and leaves the other alone.
    Settings settings() const
    {
        return {.test_data_root = root.filePath("test"),
                .build_log_folder = root.filePath("log"),
                .release_folder = root.filePath("release")};
    }

    // Opens the table anew by its path, so a test sees what the tool left in the file and not the
    // state of a handle it held before.
    std::vector<Record> rows(const QString& rest) const { return open_table(path(rest)).records(); }

    // Members are built in the order of their declaration. The host takes the path of root and the
    // desktop takes the clock, so both must stay below what they use.
    QTemporaryDir root;
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    Desktop desktop{clock};
    TestUser user;
    TestHost host{root.path()};
};

// Each file holds a row that must not arrive: the services lose the one of brand S, the numbers
// the one with id 0. The services end their lines with CR LF and the numbers with LF alone, and
// both are read. The comma in "Výměna oleje, filtru" lies within quotes and must not split the
// field.
TEST_F(ToolTest, ImportsTheCodeListsCuttingEachTextBeforeItsQuotesGo)
{
    // The file is in Windows-1250, so the Czech letters come out right only if the import decodes
    // them.
    put("import/c_pp_ppservisnr.da0", to_cp1250(u"'C','123456','Výměna oleje, filtru'\r\n"
                                                "'S','222222','Jiná značka'\r\n"
                                                "'C','12','Kontrola'\r\n"));
    put("import/c_pp_ppnr.da0", "7,'AB','''x''','y','98765432101','C',1,2,3,4\n0,'N','','','1','C',0,0,0,0\n");
    Workspace workspace;
    pp_import(workspace, path("import"));

    const Table services = workspace.table("c_PP_servisnr");
    std::vector<std::tuple<QString, QString, QString>> read;
    for (const TableRow& row : services.rows())
        read.emplace_back(row["brand"].text(), row["pnr"].trimmed(), row["desc"].trimmed());
    // The opening quote counts while a value is cut: a six-character number keeps five.
    EXPECT_THAT(read, ElementsAre(std::tuple{"C", "12345", "Výměna oleje, filtru"}, std::tuple{"C", "12", "Kontrola"}));

    const Table numbers = workspace.table("c_PP_nr");
    ASSERT_EQ(numbers.visible_count(), 1);
    // Outside a loop over rows() the fields are read from the current row, so the position is set
    // first.
    numbers.go_top();
    EXPECT_EQ(numbers["id"].integer(), 7);
    EXPECT_EQ(numbers["typ"].trimmed(), "AB");
    // Unlike the other texts, these two columns keep their quotes, doubled ones included.
    EXPECT_EQ(numbers["normap"].trimmed(), "'''x'''");
    EXPECT_EQ(numbers["normam"].trimmed(), "'y'");
    // The same cut as above: the first ten characters of '98765432101' are the opening quote and
    // nine digits, and the quote is then dropped.
    EXPECT_EQ(numbers["cislo"].trimmed(), "987654321");
    EXPECT_EQ(numbers["ope4"].integer(), 4);
    EXPECT_TRUE(file_exists(path("import/c_pp_ppnr.da0")));
}

// Both roots get the same tables, so a write that went to the wrong root would show in the counts
// at the end. The three cars cover a card with a key, a key alone, and neither.
TEST_F(ToolTest, ResetsTheTestInstallationAndLeavesTheHostsDataAlone)
{
    const Layout queue{text("Sluzba", 3), integer("Z_ID")};
    const Layout cars{integer("V_ID"), text("V_VIN", 17), text("v_custcard", 20), text("v_key", 20)};
    const Layout relations{integer("R_ID"), integer("Z_ID"), text("Hodnota", 20)};
    const Layout consents{integer("Z_ID"), text("Souhlas", 1)};
    for (const QString data : {"test", "data"}) {
        create_table_file(path(data + "/016/Free/ZUR.dbf"), queue).append({{"Sluzba", "IUC"}, {"Z_ID", 4}});
        // The handle ends with each turn of the loop. One still held open would stop the repair,
        // which needs the tables to itself.
        const Table register_ = create_table_file(path(data + "/Vozidla/Vozid_EV.dbf"), cars);
        register_.append({{"V_ID", 1}, {"v_custcard", "811"}, {"v_key", "5001"}});
        register_.append({{"V_ID", 2}, {"v_key", "5002"}});
        register_.append({{"V_ID", 3}});
        create_table_file(path(data + "/Zakaznik/ze_relat.dbf"), relations).append({{"R_ID", 5}, {"Z_ID", 4}});
        create_table_file(path(data + "/Zakaznik/szou/zakaz_ou.dbf"), consents).append({{"Z_ID", 4}});
    }

    // The second pass finds empty tables and blank fields and must succeed all the same, so the
    // repair can be repeated.
    for (int run = 0; run < 2; ++run) {
        Workstation workstation{host, settings(), clock, desktop};
        ASSERT_TRUE(reset_test_data(workstation));
        EXPECT_TRUE(rows("test/016/Free/ZUR.dbf").empty());
        EXPECT_TRUE(rows("test/Zakaznik/ze_relat.dbf").empty());
        EXPECT_TRUE(rows("test/Zakaznik/szou/zakaz_ou.dbf").empty());
        const std::vector<Record> reset = rows("test/Vozidla/Vozid_EV.dbf");
        // The cars themselves stay; only their card and key are blanked. The queue, the relations
        // and the consents lose their rows.
        ASSERT_EQ(reset.size(), 3u);
        for (const Record& car : reset)
            EXPECT_EQ(car["v_custcard"].trimmed() + car["v_key"].trimmed(), "");
    }
    EXPECT_EQ(rows("data/016/Free/ZUR.dbf").size(), 1u);
    EXPECT_EQ(rows("data/Vozidla/Vozid_EV.dbf")[0]["v_key"].trimmed(), "5001");
    EXPECT_THAT(user.boxes(), testing::IsEmpty());
}

// The host's data root is set and holds a row, so a repair that fell back on it would be noticed.
// The refusal is a false result with one box, not an exception.
TEST_F(ToolTest, WithoutATestDataRootTheRepairChangesNothingAndSaysWhy)
{
    create_table_file(path("data/016/Free/ZUR.dbf"), {text("Sluzba", 3)}).append({{"Sluzba", "IUC"}});
    host.system.cfn_dataroot = root.filePath("data");
    Settings unset = settings();
    unset.test_data_root.clear();
    Workstation workstation{host, unset, clock, desktop};

    EXPECT_FALSE(reset_test_data(workstation));
    EXPECT_EQ(rows("data/016/Free/ZUR.dbf").size(), 1u);
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_EQ(user.boxes()[0].text, QString{no_test_data_root});
}

// The repair does not roll back. When it fails on the relations, the queue is already empty and
// the car's key already blank, while the relations keep their row.
TEST_F(ToolTest, ATableInUseStopsTheRepairThereAndTheStepsBeforeStayDone)
{
    create_table_file(path("test/016/Free/ZUR.dbf"), {text("Sluzba", 3)}).append({{"Sluzba", "IUC"}});
    create_table_file(path("test/Vozidla/Vozid_EV.dbf"), {text("v_custcard", 20), text("v_key", 20)})
        .append({{"v_key", "5001"}});
    const Table relations = create_table_file(path("test/Zakaznik/ze_relat.dbf"), {integer("R_ID")});
    relations.append({{"R_ID", 5}});
    Workstation workstation{host, settings(), clock, desktop};

    // The open relations keep the tool from having them alone.
    EXPECT_THROW(reset_test_data(workstation), Error);
    EXPECT_TRUE(rows("test/016/Free/ZUR.dbf").empty());
    EXPECT_EQ(rows("test/Vozidla/Vozid_EV.dbf")[0]["v_key"].trimmed(), "");
    EXPECT_EQ(relations.visible_count(), 1);
}

// The name is what follows the last slash or backslash, without its extension, in capitals and cut
// to 29 characters: projekt_komunikace_s_centralni_databazi ends at CENTRALN. A name without an
// extension is taken as it is, and a path that ends in a slash still gives ZUR.TXT.
TEST_F(ToolTest, NamesTheBuildLogAfterTheProjectFile)
{
    EXPECT_EQ(build_log_name("C:\\Vyvoj\\ZUR\\zur.pjx"), "ZUR.TXT");
    EXPECT_EQ(build_log_name("/work/zur/projekt_komunikace_s_centralni_databazi.pjx"),
              "PROJEKT_KOMUNIKACE_S_CENTRALN.TXT");
    EXPECT_EQ(build_log_name("ZUR"), "ZUR.TXT");
    EXPECT_EQ(build_log_name("/work/zur/"), "ZUR.TXT");
}

/// A run of the build script whose editor types `typed` (nothing: it leaves without saving) and whose build gives
/// the file `built`, or fails.
class ReleaseTest : public ToolTest {
protected:
    // Prepares a build that succeeds: both folders exist, the version is 1.0.41, and a small file
    // plays the library that the build yields. A test then takes away or replaces the one thing it
    // is about.
    ReleaseTest()
    {
        QDir{}.mkpath(path("project"));
        QDir{}.mkpath(path("release"));
        write_text_file(path("project/VERSION"), "1.0.41");
        put("out/libZUR.so", "new build");
    }

    // The job is put together from the members at each call, so a test sets typed, built or
    // release before it calls run(). The result is that of generuj: 0 for success, 1 for failure.
    int run()
    {
        const ReleaseJob job{
            .project_folder = path("project"),
            .project_file = path("project/zur.pjx"),
            .build_log_folder = path("log"),
            .release_folder = release,
            .network_id = "VYVOJ-3 # novak",
            .edit =
                [this](const QString& file, const QString& title) {
                    // The editor has to start without a file. A description left over from an
                    // earlier run would enter the log again when the user leaves without saving.
                    EXPECT_FALSE(file_exists(file));
                    EXPECT_EQ(title, "Zapište změny v této verzi");
                    if (typed)
                        write_text_file(file, *typed);
                },
            .build = [this](const BuildVersion& version) -> std::optional<QString> {
                // Recorded before the outcome is decided, so versions also lists a build that
                // fails.
                versions.push_back(version.text());
                if (!built)
                    return std::nullopt;
                return path(*built);
            },
        };
        return generuj(job, desktop, clock.now());
    }

    // The name follows from the project file zur.pjx, by the rule of build_log_name.
    QString log() const { return read_text_file(path("log/ZUR.TXT")); }

    std::optional<QString> typed = "Opravena fronta\r\nNový dotaz";
    std::optional<QString> built = "out/libZUR.so";
    QString release = path("release");
    QStringList versions;
};

TEST_F(ReleaseTest, LogsBuildsAndReleasesWithARaisedBuildNumber)
{
    EXPECT_EQ(run(), 0);
    typed.reset();
    EXPECT_EQ(run(), 0);

    EXPECT_THAT(versions, ElementsAre("1.0.42", "1.0.43"));
    EXPECT_EQ(read_text_file(path("project/VERSION")), "1.0.43");
    // An entry begins with its line break and ends without one. The second run saved no
    // description, so its entry stops after the spaces that follow the version.
    EXPECT_EQ(log(), "\r\n02.07.2024 08:30:15   VYVOJ-3 # novak   1.0.41   Opravena fronta\r\nNový dotaz"
                     "\r\n02.07.2024 08:30:15   VYVOJ-3 # novak   1.0.42   ");
    EXPECT_EQ(read_file(path("project/ZUR.exe")), "new build");
    EXPECT_EQ(read_file(path("release/ZUR.exe")), "new build");
    EXPECT_FALSE(file_exists(path("project/POPIS.TXT")));
    ASSERT_EQ(user.boxes().size(), 2u);
    EXPECT_EQ(user.boxes()[1],
              (Message{"Hotovo. Soubor 016.exe byl rovněž zkopírován do složky   \r\n" + path("release"),
                       Icon::information,
                       {}}));
}

TEST_F(ReleaseTest, AFailedBuildLeavesItsEntryAndNothingElse)
{
    put("release/ZUR.exe", "old release");
    built.reset();
    EXPECT_EQ(run(), 1);

    EXPECT_THAT(log().toStdString(), testing::EndsWith("   1.0.41   Opravena fronta\r\nNový dotaz"));
    EXPECT_EQ(read_text_file(path("project/VERSION")), "1.0.41");
    EXPECT_FALSE(file_exists(path("project/ZUR.exe")));
    EXPECT_EQ(read_file(path("release/ZUR.exe")), "old release");
    EXPECT_THAT(user.boxes(), ElementsAre(Message{"016.exe nebyl vygenerován.   ", Icon::stop, {}}));
}

// A missing release folder is not a failure: the result is still 0, and the box carries an
// exclamation mark instead of the stop sign.
TEST_F(ReleaseTest, SaysWhereNothingWasCopied)
{
    release = path("nowhere");
    EXPECT_EQ(run(), 0);
    EXPECT_THAT(user.boxes(), ElementsAre(Message{"Hotovo. Dále nikam nezkopírováno.   \r\n(Složka " + path("nowhere") +
                                                      " neexistuje.)   ",
                                                  Icon::exclamation,
                                                  {}}));
}

// put() makes release/ZUR.exe a folder that holds a file of the same name. The build itself
// succeeds here, so the result 1 comes from the copying alone.
TEST_F(ReleaseTest, AFailedCopyIsAFailureAndTheOldReleaseStaysWhole)
{
    // A folder where the release is to go cannot be replaced by a file, not even by the superuser.
    put("release/ZUR.exe/ZUR.exe", "old release");
    EXPECT_EQ(run(), 1);

    EXPECT_EQ(read_file(path("release/ZUR.exe/ZUR.exe")), "old release");
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_EQ(user.boxes()[0].icon, Icon::stop);
    EXPECT_THAT(user.boxes()[0].text.toStdString(), testing::StartsWith("016.exe se nepodařilo zkopírovat"));
}

// The command id -un looks up the name of the effective user with the system and not in USER or
// USERNAME, which makes it an independent measure.
TEST(NetworkIdentification, NamesTheAccountOfTheProcessWhateverTheEnvironmentSays)
{
    QProcess id;
    id.start("id", {"-un"});
    ASSERT_TRUE(id.waitForFinished());
    const QString account = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(account.isEmpty());

    // Saved to be restored below. An unset variable gives a null array, a variable set to nothing
    // an empty one that is not null; the loop needs this difference to unset the one and set the
    // other.
    const QByteArray user = qgetenv("USER");
    const QByteArray username = qgetenv("USERNAME");
    // A service or a scheduler may set neither variable; a shell may leave one that names someone else.
    qunsetenv("USER");
    qunsetenv("USERNAME");
    const QString without = network_identification();
    qputenv("USER", "nekdo-jiny");
    qputenv("USERNAME", "nekdo-jiny");
    const QString misleading = network_identification();
    // The environment is put back before the results are compared, so later tests find it as it
    // was whatever the comparison says.
    for (const auto& [name, value] : {std::pair{"USER", user}, std::pair{"USERNAME", username}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    EXPECT_EQ(without, QSysInfo::machineHostName() + " # " + account);
    EXPECT_EQ(misleading, without);
}

// Saving turns each line feed into CR LF and writes Windows-1250; leaving through cmdKonec writes
// no file. The edit callback of ReleaseTest imitates this same choice between a whole file and
// none.
TEST_F(ToolTest, TheEditorSavesTheDescriptionInWindows1250OrNothingAtAll)
{
    const QString file = path("POPIS.TXT");
    user.on("Zapište změny v této verzi", [](Window& editor) {
        editor.findChild<QPlainTextEdit*>("edtPopis")->setPlainText("Oprava fronty\nŘádek dva");
        QTest::mouseClick(editor.findChild<QPushButton*>("cmdUlozit"), Qt::LeftButton);
    });
    edit_description(desktop, file, "Zapište změny v této verzi");
    EXPECT_EQ(read_file(file), to_cp1250(u"Oprava fronty\r\nŘádek dva"));

    // Without this the file saved in the first half would still be there, and the last check would
    // fail.
    remove_file(file);
    user.on("Zapište změny v této verzi", [](Window& editor) {
        editor.findChild<QPlainTextEdit*>("edtPopis")->setPlainText("Zahozeno");
        QTest::mouseClick(editor.findChild<QPushButton*>("cmdKonec"), Qt::LeftButton);
    });
    edit_description(desktop, file, "Zapište změny v této verzi");
    EXPECT_FALSE(file_exists(file));
}

} // namespace
} // namespace zur
