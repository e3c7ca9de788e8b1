/*
 * Checks the developer launchers at three depths: the table behind launchers() with the help text
 * that lists it, the parsing of a command line into a DeveloperRequest, and whole runs against a
 * sample installation in a temporary folder. Two tests run the steps in this process, where
 * standin::call writes its events as lines of JSON that json_lines reads back. Another starts the
 * zur-dev program, because an exit code and an error stream can only be seen from outside.
 */
#include "devtools/developer_run.h"
#include "devtools/launchers.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/dunel.h"
#include "standin/host/tables.h"
#include "tests/support/json_lines.h"
#include "tests/support/printing.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sstream>

namespace zur {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The table has to hold each of these names exactly once, but it may hold others too. Spaces and
// leading underscores belong to the names, which are matched literally.
constexpr const char* launcher_names[] = {
    "test_kontejner",
    "test_certifikat",
    "test_updatecarlocation",
    "test_getconfig",
    "test_getz_id",
    "test_getcustset",
    "_insertupdatecustomer",
    "_infozakaznikdunel",
    "test_insert customer from zur",
    "test_getconfigorcommissionset",
    "test_getconfigorcommissiondetail",
    "test_getcarsonroad2",
    "test_kontejner_fleet",
    "test_getorfferstaus",
    "test_getfleetseznam",
    "test_getfleetdetail",
    "test_getcodebook",
    "test_getversioninfo",
    "test_getcarservicepacketcatalogversionsset",
    "test_getdealers",
    "test_getcarsonroad",
    "test_getcarpricedetail",
    "test_getcardetail",
    "test_getcarservicepacketset",
    "test_getcarpacketall",
    "_get_car_on_road",
};

// The names are collected first, so that count() tells a missing row (0) from a doubled one (2).
// The second half goes the other way: it takes the names from the table itself, so a new launcher
// is looked for in the help without a change here.
TEST(Launchers, AreRowsOfOneTableThatTheHelpLists)
{
    QStringList names;
    for (const Launcher& launcher : launchers())
        names << launcher.name;
    for (const char* name : launcher_names)
        EXPECT_EQ(names.count(name), 1) << name;
    EXPECT_EQ(names.count("pp_import"), 1);
    EXPECT_EQ(names.count("reset_test_data"), 1);
    EXPECT_EQ(names.count("@generuj"), 1);
    EXPECT_EQ(names.count("_insert_customer_from_cdbx"), 1) << "a test window without a launcher opens by its class";

    const QString help = developer_usage();
    for (const QString& name : names)
        EXPECT_THAT(help.toStdString(), HasSubstr("  " + name.toStdString())) << name.toStdString();
}

// The first argument is the installation folder, words with two dashes are options, and the rest
// are steps in their order. An equals sign separates a step from its arguments, so the last string
// gives the second step with the argument list {"700101"}.
TEST(Launchers, ReadTheCommandLineAsDunelCallDoes)
{
    const DeveloperRequest request =
        DeveloperRequest::parse({"DIR", "--unattended", "--fast", "test_kontejner", "test_getz_id=700101"});
    EXPECT_TRUE(request.unattended);
    EXPECT_FALSE(request.call.attended);
    EXPECT_TRUE(request.call.development);
    EXPECT_TRUE(request.call.fast);
    // Fatal, because the next line indexes steps[1] and would read past the end of a shorter list.
    ASSERT_EQ(request.call.steps.size(), 2u);
    EXPECT_EQ(request.call.steps[1].arguments, QStringList{"700101"});

    EXPECT_TRUE(DeveloperRequest::parse({"--help"}).help);
    EXPECT_TRUE(DeveloperRequest::parse({"DIR", "test_kontejner"}).call.attended);
    const auto error = guarded([] { DeveloperRequest::parse({"DIR", "--headless", "test_kontejner"}); });
    ASSERT_TRUE(error);
    EXPECT_THAT(error->what(), HasSubstr("no such option: --headless"));
}

// test_getconfig stands both before and after test_kontejner: the first time it leaves nothing but
// its step line, the second time it opens its window. A step is reported when it has ended, so its
// windows and boxes come before its own line; "window Form1" therefore belongs to
// _insert_customer_from_cdbx.
TEST(Launchers, RunInOrderInOneProcessSoThatAMountedPanelServesTheNext)
{
    const QTemporaryDir folder;
    const standin::Installation installation = standin::Installation::create(folder.filePath("sample"), 18643);
    const DeveloperRequest request = DeveloperRequest::parse(
        {installation.folder(), "--unattended", "--fast", "test_getconfig", "test_getdealers", "test_kontejner",
         "test_getconfig", "test_getfleetseznam", "_insert_customer_from_cdbx"});
    std::ostringstream out;
    standin::call(request.call, launcher_component(), out);

    QStringList seen;
    for (const QJsonObject& line : json_lines(out.str())) {
        // Boxes that mention Certifikát are left out of the record, so neither their number nor
        // their place affects the comparison below.
        if (line.contains("step"))
            seen << "step " + line["step"].toString();
        else if (line.contains("window"))
            seen << "window " + line["window"].toString();
        else if (!line["box"].toString().contains("Certifikát"))
            seen << "box " + line["box"].toString();
        // A line without rcval would give an undefined value, which does not equal false, so the
        // launcher really has to report its refusal.
        if (line["step"].toString() == "test_getfleetseznam") {
            EXPECT_EQ(line["rcval"], QJsonValue{false}) << "left without a contract";
        }
    }
    // Before the panel is mounted the search refuses, and nothing is said; without a fleet panel the list refuses.
    EXPECT_EQ(seen, (QStringList{"step test_getconfig", "step test_getdealers", "step test_kontejner",
                                 "window GetConfigOrCommisionSet", "box Konfigurace ", "step test_getconfig",
                                 "step test_getfleetseznam", "window Form1", "step _insert_customer_from_cdbx"}));
}

// The first run meets both cases: test_getversioninfo is told of once, before test_kontejner has
// mounted a panel, and not again after it. A lacking panel does not stop the run, since the later
// test_getfleetseznam is told of as well, but one such step is enough for exit code 1.
TEST(Launchers, ProgramTellsOfEachLauncherThatLackedItsPanelAndFails)
{
    const QTemporaryDir folder;
    const standin::Installation installation = standin::Installation::create(folder.filePath("sample"), 18645);
    const auto run = [&](const QStringList& launchers) {
        QProcess program;
        // No runtime folder is given, as on a machine without a login session; the program finds its own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_RUNTIME_DIR");
        // What the program puts into the temporary directory disappears together with the test's
        // folder.
        environment.insert("TMPDIR", folder.path());
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/zur-dev",
                      QStringList{installation.folder(), "--unattended", "--fast"} + launchers);
        EXPECT_TRUE(program.waitForFinished());
        return std::pair{program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    };

    const auto [lacking, told] = run({"test_getversioninfo", "test_kontejner", "test_getversioninfo",
                                      "test_getfleetseznam", "test_getcarservicepacketcatalogversionsset"});
    EXPECT_EQ(lacking, 1);
    // Only what lacked a panel: neither the platform's notes on raised windows nor a word about the runtime folder.
    EXPECT_EQ(told.split('\n', Qt::SkipEmptyParts),
              (QStringList{"zur-dev: test_getversioninfo opened nothing: it needs a mounted panel (goZUR or "
                           "goZURFleet); run test_kontejner or test_kontejner_fleet before it",
                           "zur-dev: test_getfleetseznam opened nothing: it needs the fleet panel goZURFleet; run "
                           "test_kontejner_fleet before it"}));

    // The fleet panel also serves launchers that accept either panel. Success is silent: exit code
    // 0 and an empty error stream.
    const auto [served, nothing_told] = run({"test_kontejner_fleet", "test_getversioninfo", "test_getdealers"});
    EXPECT_EQ(served, 0);
    EXPECT_EQ(nothing_told, "");
}

// A row is planted in the relations before the run, so the empty table afterwards is the work of
// reset_test_data and not the state the sample began with.
TEST(Launchers, RunTheRepairAndTheBuildScriptByHand)
{
    const QTemporaryDir folder;
    const standin::Installation installation = standin::Installation::create(folder.filePath("sample"), 18644);
    const QString relations = join_path(installation.data_root(), standin::table_paths::relations);
    open_table(relations).append({{"R_ID", 5}, {"Z_ID", 4}});
    const DeveloperRequest request =
        DeveloperRequest::parse({installation.folder(), "--unattended", "--fast", "reset_test_data", "@generuj"});
    std::ostringstream out;
    standin::call(request.call, launcher_component(), out);

    QStringList seen;
    for (const QJsonObject& line : json_lines(out.str())) {
        // A step keeps its whole JSON line, so that a failed check prints everything the step
        // reported.
        if (line.contains("step"))
            seen << "step " + line["step"].toString() + " " + QJsonDocument{line}.toJson(QJsonDocument::Compact);
        else if (line.contains("window"))
            seen << "window " + line["window"].toString();
        else
            seen << "box " + line["box"].toString();
    }
    EXPECT_TRUE(open_table(relations).records().empty()) << seen.join('\n').toStdString();
    // The project folder of the sample holds no sources, so the build fails after its entry in the log.
    EXPECT_THAT(seen.join('\n').toStdString(), HasSubstr("window Zapište změny v této verzi"));
    EXPECT_THAT(seen.join('\n').toStdString(), HasSubstr("box 016.exe nebyl vygenerován.   "));
    // Three spaces separate the fields of a log entry, so this finds the version as a field of its
    // own.
    EXPECT_THAT(read_text_file(join_path(installation.folder(), "system/PROGRAM.TXT")).toStdString(),
                HasSubstr("   1.0.0   "));
}

} // namespace
} // namespace zur
