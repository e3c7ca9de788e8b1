/*
 * Runs the recall import against empty host tables and delivery files written by each test, then
 * compares the remaining rows, the progress texts and the files left in the folder. A marker in
 * the _del file makes a delivered list replace the brand's old rows; without it the delivered rows
 * are added. Outcomes range from imported and nothing_delivered to failed and not_run, and the
 * last two must leave both tables and delivery as they were. The later tests go through
 * import_recalls with its progress box, and through a complete sample installation.
 */
#include "console/import_folders.h"
#include "console/recall_import.h"
#include "standin/host/installation.h"
#include "tests/console/console_fixture.h"

#include <QLineEdit>

namespace zur {
namespace {

using standin::samples::firms_car;
using standin::samples::firms_van;
using standin::samples::persons_car;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
namespace table_paths = standin::table_paths;

const RecallBrand& ferok = recall_brands[0];
const RecallBrand& qx_v = recall_brands[1];
const RecallBrand& qx_n = recall_brands[2];

const QStringList vin_fields{"Znac_ID", "Typ", "Typorig", "VinOD", "KOD", "xkrat", "grporig"};
// The order here is the order of the joined texts. An empty value still takes its blank, so a part
// without Druh and Snazev reads "3   SDA", with three blanks.
const QStringList work_fields{"Znac_ID", "Typ", "Typorig", "SJKPOV", "Spocet", "Druh", "Snazev", "GRPORIG"};
const QStringList action_fields{"Znac_ID", "Typ", "Typorig", "KodSI", "Nazev", "Kod", "Druh"};

class RecallImport : public ConsoleTest {
protected:
    // Progress texts gather in one list over all runs of a test.
    ImportResult run(const RecallBrand& brand = ferok)
    {
        return import_recall_actions(host.system, clock, brand, import_folder(),
                                     [this](const QString& text) { progress << text; });
    }

    // KOD, xkrat and grporig are set to what the import writes into a new row, so kept and added
    // rows read alike in the comparisons.
    Record vin(int brand, const char* type, const char* typorig, const QString& vin) const
    {
        return {{"Znac_ID", brand}, {"Typ", type}, {"Typorig", typorig}, {"VinOD", vin},
                {"KOD", "I"},       {"xkrat", 1},  {"grporig", "SDA"}};
    }
    // An empty druh makes a part, "P" a labour operation; only the latter gets a text in Snazev.
    Record part(int brand, const char* typorig, const char* number, int count, const char* druh = "") const
    {
        return {{"Znac_ID", brand},
                {"Typ", "KD"},
                {"Typorig", typorig},
                {"SJKPOV", number},
                {"Spocet", count},
                {"Druh", druh},
                {"Snazev", *druh ? "Řemen vyměnit" : ""},
                {"GRPORIG", "SDA"}};
    }

    // The import opens the tables itself by way of host.system; through these handles the tests
    // fill them and read the result. All three must exist, or the import does not run.
    Table actions = make_table(table_paths::recall_actions);
    Table vins = make_table(table_paths::recall_vins);
    Table work = make_table(table_paths::recall_work);
    QStringList progress;
};

TEST_F(RecallImport, AMarkedListKeepsWhatComesAgainAndLosesTheRestWhileUnmarkedRowsAreAdded)
{
    // The first row comes again in the delivery and stays, the second does not and goes, and the
    // third belongs to another brand, so the marker leaves it alone.
    vins.append(vin(16, "KD", "K5B2", firms_car.vin));
    vins.append(vin(16, "KD", "K5B2", firms_van.vin));
    vins.append(vin(10, "KV", "V3C1", firms_car.vin));
    work.append(part(16, "K5B2", "FK5-260-849", 1));
    work.append(part(16, "K5B2", "FK5-OLD", 1));
    // A labour operation with the number of a part: neither takes the other's row.
    work.append(part(16, "K5B2", "FK5-260-849", 6, "P"));
    // VIN and parts are marked as replaced, labour operations are not. The last line is no marker
    // and has no effect.
    deliver("C_sda_del.da0", {"'TEXTDEL'", "'~SDAVIN(C)'", "'~SDAND(C)'", "'poznámka'"});
    // The odd case of the name must not matter. Of the four lines the first matches an old row,
    // the second is new, the third is for another maker and the fourth has no VIN, so just one row
    // is added.
    deliver("c_SDA_vin.DA0", {"'Typorig','fabrikant','VIN'", QString{"'K5B2','C','%1'"}.arg(firms_car.vin),
                              QString{"'K7A1','C','%1'"}.arg(firms_car.vin),
                              QString{"'V3C1','V','%1'"}.arg(persons_car.vin), "'K7A1','C',''"});
    // The count of the kept part goes from 1 to 3. The text in the Snazev column is not taken over
    // for parts.
    deliver("C_sda_nd.da0", {"'Typorig','fabrikant','SJKPOV','spocet','x','Snazev'",
                             "'K5B2','C','FK5-260-849',3,'','Řemen'", "'K7A1','C','FK1-201-117',2,'',''"});
    // Without a marker for labour operations this row is added beside the old one of the same
    // number, and the old count of 6 stays.
    deliver("C_sda_pp.da0", {"'Typorig','fabrikant','SJKPOV','Snazev','spocet','a','b','c','d','e'",
                             "'K5B2','C','FK5-260-849','Řemen vyměnit znovu',8,0,0,0,0,0"});
    deliver("C_SDA.DAT", {"K7A1"});

    EXPECT_EQ(run().outcome, ImportOutcome::imported);

    EXPECT_THAT(lines_of(vins, vin_fields), ElementsAre(QString{"16 KD K5B2 %1 I 1 SDA"}.arg(firms_car.vin),
                                                        QString{"10 KV V3C1 %1 I 1 SDA"}.arg(firms_car.vin),
                                                        QString{"16 KD K7A1 %1 I 1 SDA"}.arg(firms_car.vin)));
    // Still the first record: the kept row was updated where it lay, not deleted and appended
    // again.
    EXPECT_EQ(trim(vins.row(1)["VinOD"].text()), firms_car.vin);
    EXPECT_THAT(lines_of(work, work_fields),
                ElementsAre("16 KD K5B2 FK5-260-849 3   SDA", "16 KD K5B2 FK5-260-849 6 P Řemen vyměnit SDA",
                            "16 KD K7A1 FK1-201-117 2   SDA", "16 KD K5B2 FK5-260-849 8 P Řemen vyměnit znovu SDA"));
    EXPECT_EQ(work.row(1)["Spocet"].integer(), 3);
    for (const char* name : {"C_sda_del.da0", "c_SDA_vin.DA0", "C_sda_nd.da0", "C_sda_pp.da0", "C_SDA.DAT"})
        EXPECT_FALSE(delivered(name)) << name;
    EXPECT_THAT(progress, Contains("Mazání VIN"));
    EXPECT_THAT(progress, Contains("Mazání ND"));
    EXPECT_THAT(progress, Contains("Import ND 2  z 2"));
    EXPECT_THAT(progress, Contains("Import PP 1  z 1"));
}

TEST_F(RecallImport, APartAndALabourOperationOfOneNumberAreEachKeptInTheirOwnList)
{
    // The labour operation comes first in the table, so a search by number alone would give it the
    // part's count. Each list must find its own row: 6 becomes 8 for the operation and 1 becomes 3
    // for the part.
    work.append(part(16, "K5B2", "FK5-260-849", 6, "P"));
    work.append(part(16, "K5B2", "FK5-260-849", 1));
    work.append(part(16, "K5B2", "FK5-OLD", 2, "P"));
    deliver("C_sda_del.da0", {"'TEXTDEL'", "'~SDAND(C)'", "'~SDAPP(C)'"});
    deliver("C_sda_nd.da0",
            {"'Typorig','fabrikant','SJKPOV','spocet','x','Snazev'", "'K5B2','C','FK5-260-849',3,'','Řemen'"});
    deliver("C_sda_pp.da0", {"'Typorig','fabrikant','SJKPOV','Snazev','spocet','a','b','c','d','e'",
                             "'K5B2','C','FK5-260-849','Řemen vyměnit znovu',8,0,0,0,0,0"});

    EXPECT_EQ(run().outcome, ImportOutcome::imported);
    // The labour operation keeps the text it was first delivered with.
    EXPECT_THAT(lines_of(work, work_fields),
                ElementsAre("16 KD K5B2 FK5-260-849 8 P Řemen vyměnit SDA", "16 KD K5B2 FK5-260-849 3   SDA"));
    EXPECT_THAT(progress, Contains("Mazání PP"));
}

TEST_F(RecallImport, AnActionIsAddedUnlessTheFirstRowOfItsCodeIsOneThatTheDeliveryReplaces)
{
    // P1A1 is already taken by another brand's row, which must neither block the new action nor be
    // changed by it.
    actions.append({{"Znac_ID", 17}, {"Typ", "KD"}, {"Typorig", "P1A1"}, {"Nazev", "Pelm"}, {"Druh", 1}});
    actions.append({{"Znac_ID", 16}, {"Typ", "KD"}, {"Typorig", "K5B2"}, {"Nazev", "Původní text"}, {"Druh", 0}});
    // An empty Typorig and XXXX both lead to the code at the start of KodSI, so P1A1-2024-05 gives
    // P1A1. The V line is for another maker and is skipped.
    const QStringList definitions{"'KodSI','fabrikant','problem','Typorig'", "'K5B2-2024-02','C','Výměna řemenu',''",
                                  "'P1A1-2024-05','C','Kontrola těsnění O'Ring čerpadla','XXXX'",
                                  "'V3C1-2024-01','V','Aktualizace',''"};
    deliver("C_sda_def.da0", definitions);

    EXPECT_EQ(run().outcome, ImportOutcome::imported);
    // No marker was delivered, so the old K5B2 row stays untouched with Druh 0 and a second K5B2
    // row is added.
    EXPECT_THAT(lines_of(actions, action_fields),
                ElementsAre("17 KD P1A1  Pelm  1", "16 KD K5B2  Původní text  0",
                            "16 KD K5B2 K5B2-2024-02 Výměna řemenu I 1",
                            "16 KD P1A1 P1A1-2024-05 Kontrola těsnění O'Ring čerpadla I 1"));

    // With the marker, the maker's action is kept with its texts, and the one that is not delivered goes.
    actions.append({{"Znac_ID", 16}, {"Typ", "KD"}, {"Typorig", "X9X9"}});
    // The blank before the closing apostrophe must not keep the marker from being recognised.
    deliver("C_sda_del.da0", {"'TEXTDEL'", "'~V_SDA(C) '"});
    // Delivered again because the first run removed the file.
    deliver("C_sda_def.da0", definitions);

    EXPECT_EQ(run().outcome, ImportOutcome::imported);
    // The first K5B2 row is kept with its old text and its Druh goes from 0 to 1. The second K5B2
    // row and X9X9 are gone.
    EXPECT_THAT(lines_of(actions, action_fields),
                ElementsAre("17 KD P1A1  Pelm  1", "16 KD K5B2  Původní text  1",
                            "16 KD P1A1 P1A1-2024-05 Kontrola těsnění O'Ring čerpadla I 1"));
}

TEST_F(RecallImport, AFailedSourceChangesNothingAndKeepsTheDelivery)
{
    vins.append(vin(16, "KD", "K5B2", firms_car.vin));
    work.append(part(16, "K5B2", "FK5-260-849", 1));
    // One VIN line followed by one work line; the check after the second run takes only the first
    // of them.
    const QStringList before = lines_of(vins, vin_fields) + lines_of(work, work_fields);
    deliver("C_sda_del.da0", {"'TEXTDEL'", "'~SDAVIN(C)'", "'~SDAND(C)'"});
    deliver("C_sda_VIN.da0", {"'Typorig','fabrikant','VIN'", "'K7A1','C','TFKAB21L7R0072650'"});
    // Written directly because deliver() puts a line end even after an empty list, and the file
    // must have no bytes to fail.
    write_file(join_path(import_folder(), "C_sda_nd.da0"), {});

    const ImportResult result = run();

    EXPECT_EQ(result.outcome, ImportOutcome::failed);
    EXPECT_TRUE(result.error.contains("C_sda_nd.da0")) << result.error.toStdString();
    // The VIN file was readable, yet its rows must not appear either: one bad source stops the
    // whole import.
    EXPECT_EQ(lines_of(vins, vin_fields) + lines_of(work, work_fields), before);
    for (const char* name : {"C_sda_del.da0", "C_sda_VIN.da0", "C_sda_nd.da0"})
        EXPECT_TRUE(delivered(name)) << name;

    // A table that will not open: nothing is read or touched, and the import may be tried again.
    remove_file(data_file(table_paths::recall_work));
    // The empty parts file is still there, but the outcome is not_run rather than failed, so the
    // tables are opened before the delivery is read.
    EXPECT_EQ(run().outcome, ImportOutcome::not_run);
    EXPECT_EQ(lines_of(vins, vin_fields), before.mid(0, 1));
    EXPECT_TRUE(delivered("C_sda_VIN.da0"));
}

TEST_F(RecallImport, RowsLeftParkedAreTakenIntoAReplacedListAndOtherwiseMadeActive)
{
    // Parked rows carry the brand's id plus 900, so 916 stands for 16. Such rows count as the old
    // list when a marked list arrives.
    vins.append(vin(916, "KD", "K5B2", firms_van.vin));
    vins.append(vin(916, "KD", "K5B2", firms_car.vin));
    work.append(part(916, "K5B2", "FK5-260-849", 1));
    actions.append({{"Znac_ID", 916}, {"Typ", "KD"}, {"Typorig", "K5B2"}});
    // Only the VIN list is marked: the van's parked row is dropped and the car's returns as 16.
    // The parts and actions are not replaced, so their parked rows simply go back from 916 to 16.
    deliver("C_sda_del.da0", {"'TEXTDEL'", "'~SDAVIN(C)'"});
    deliver("C_sda_VIN.da0", {"'Typorig','fabrikant','VIN'", QString{"'K5B2','C','%1'"}.arg(firms_car.vin)});

    EXPECT_EQ(run().outcome, ImportOutcome::imported);
    EXPECT_THAT(lines_of(vins, vin_fields), ElementsAre(QString{"16 KD K5B2 %1 I 1 SDA"}.arg(firms_car.vin)));
    EXPECT_THAT(lines_of(work, {"Znac_ID", "SJKPOV"}), ElementsAre("16 FK5-260-849"));
    EXPECT_THAT(lines_of(actions, {"Znac_ID", "Typorig"}), ElementsAre("16 K5B2"));
}

TEST_F(RecallImport, TheVinCountShowsOnceTheImportHasRunASecondAndThenEveryTwoSeconds)
{
    deliver("C_sda_def.da0", {"'KodSI','fabrikant','problem','Typorig'", "'K7A1-2024-03','C','Výměna čerpadla',''"});
    deliver("C_sda_VIN.da0", {"'Typorig','fabrikant','VIN'", QString{"'K7A1','C','%1'"}.arg(firms_car.vin),
                              QString{"'K7A1','C','%1'"}.arg(firms_van.vin)});
    QStringList shown;
    // The actions take two seconds, so the first VIN is counted at once; the second comes before two more have passed.
    const auto result = import_recall_actions(host.system, clock, ferok, import_folder(), [&](const QString& text) {
        shown << text;
        if (text == u"Import seznamu akcí")
            clock.advance(2s);
    });
    EXPECT_EQ(result.outcome, ImportOutcome::imported);
    EXPECT_THAT(shown, ElementsAre("Import seznamu akcí", "Import VIN 1  z 2"));
}

TEST_F(RecallImport, TheTwoBrandsOfOneIdKeepToTheirOwnTypes)
{
    vins.append(vin(10, "KV", "V3C1", firms_car.vin));
    vins.append(vin(10, "KN", "N2B1", firms_car.vin));
    // A parked row of the other type under the same id; the import for KN must not activate it.
    vins.append(vin(910, "KV", "V3C1", firms_van.vin));
    // A well-formed empty list still empties.
    deliver("N_sda_del.da0", {"'TEXTDEL'", "'~SDAVIN(N)'", "'~SDAVIN(C)'"});
    // Only a heading: with its marker this replaces the list by nothing, unlike a file without
    // bytes, which fails.
    deliver("N_sda_VIN.da0", {"'Typorig','fabrikant','VIN'"});

    EXPECT_EQ(run(qx_n).outcome, ImportOutcome::imported);
    EXPECT_THAT(lines_of(vins, {"Znac_ID", "Typ", "Typorig"}), ElementsAre("10 KV V3C1", "910 KV V3C1"));

    // With nothing delivered, even the brand's own parked row stays at 910.
    EXPECT_EQ(run(qx_v).outcome, ImportOutcome::nothing_delivered);
    EXPECT_THAT(lines_of(vins, {"Znac_ID", "Typ", "Typorig"}), ElementsAre("10 KV V3C1", "910 KV V3C1"));
}

TEST_F(RecallImport, TheButtonTellsTheOutcomeOverItsProgressBoxWhichThenGoesWhateverHappened)
{
    QWidget console;
    console.resize(800, 500);
    // Shown because isVisible() on the progress box is true only while its parent is visible as
    // well.
    console.show();
    /// The progress box as it stood when a message box appeared.
    struct Under {
        QString message;
        bool shown = false;
        QPoint centre;
        QString line;
    };
    std::vector<Under> seen;
    user.on_box = [&](const Message& box) {
        // Only the first line is compared, so further lines in the message do not matter.
        Under under{.message = box.text.section('\n', 0, 0)};
        if (const auto* progress = console.findChild<QWidget*>("goInfo")) {
            under.shown = progress->isVisible();
            under.centre = progress->geometry().center();
            under.line = progress->findChild<QLineEdit*>("txtInfo")->text();
        }
        seen.push_back(under);
    };
    const QString vins_file = QString{"'K7A1','C','%1'"}.arg(persons_car.vin);
    // The cases run in this order on the same folder and tables, and what one leaves behind is
    // there for the next.
    const struct {
        const char* what;
        std::function<void()> arrange;
        ImportOutcome outcome;
        QString message;
        QString line;
    } cases[] = {
        // The maker's own list is never read, and goes with every run that found the tables. A folder without a
        // delivery file is told as imported, over a box that has shown no progress.
        {"an empty folder", [&] { deliver("C_SDA.DAT", {"K7A1"}); }, ImportOutcome::nothing_delivered,
         "Číselník Akcí byl naimportován", ""},
        {"a delivery",
         [&] {
             deliver("C_sda_VIN.da0", {"'Typorig','fabrikant','VIN'", vins_file});
             deliver("C_sda_nd.da0", {"'Typorig','fabrikant','SJKPOV','spocet','x','Snazev'",
                                      "'K7A1','C','FK1-201-117',2,'',''", "'K7A1','C','FK1-201-118',1,'',''"});
         },
         ImportOutcome::imported, "Číselník Akcí byl naimportován", "Import ND 2  z 2"},
        {"a delivery file that cannot be read", [&] { write_file(join_path(import_folder(), "C_sda_nd.da0"), {}); },
         ImportOutcome::failed, "Číselník Akcí nebyl naimportován", ""},
        {"a host table that will not open",
         [&] {
             // Clears away the unreadable file of the case before, so that the missing table is
             // the only thing in the way.
             remove_file(join_path(import_folder(), "C_sda_nd.da0"));
             deliver("C_sda_VIN.da0", {"'Typorig','fabrikant','VIN'", vins_file});
             remove_file(data_file(table_paths::recall_work));
         },
         ImportOutcome::not_run, "", ""},
    };
    for (const auto& [what, arrange, outcome, message, line] : cases) {
        SCOPED_TRACE(what);
        seen.clear();
        arrange();

        EXPECT_EQ(import_recalls(workstation, console, ferok, import_folder()), outcome);

        // An empty message stands for no box at all, which is how not_run differs from a failure
        // for the user.
        if (!message.isEmpty()) {
            ASSERT_EQ(seen.size(), 1U);
            EXPECT_EQ(seen[0].message, message);
            EXPECT_TRUE(seen[0].shown) << "the box still stands under the message";
            // One pixel of play, as centres are rounded to whole pixels.
            EXPECT_NEAR(seen[0].centre.x(), console.rect().center().x(), 1);
            EXPECT_NEAR(seen[0].centre.y(), console.rect().center().y(), 1);
            EXPECT_EQ(seen[0].line, line);
        } else {
            EXPECT_THAT(seen, IsEmpty());
        }
        // The box must be gone as an object, not merely hidden, before the call returns.
        EXPECT_EQ(console.findChild<QWidget*>("goInfo"), nullptr);
    }
    EXPECT_FALSE(delivered("C_SDA.DAT"));
    // The one VIN comes from the second case; the failed run and the one that did not start added
    // none.
    EXPECT_EQ(vins.visible_count(), 1);
    EXPECT_TRUE(delivered("C_sda_VIN.da0"));
}

TEST(SampleDelivery, ReplacesTheSampleDealersRecallsAndIsConsumed)
{
    const QTemporaryDir folder;
    const standin::Installation installation = standin::Installation::create(folder.filePath("dunel"), 8443);
    TestHost host;
    host.system.cfn_dataroot = installation.data_root();
    // The import root is expected to end in a separator, as in the fixture.
    host.system.cfn_khdisk = installation.import_folder() + '/';
    standin::SimulatedClock clock;
    // The drive does not exist, so the folder can only be found under the installation's import
    // root.
    const QString found = find_import_folder(host.system, ferok.file("def"), ferok.brand_folder, "/nonexistent/");
    ASSERT_FALSE(found.isEmpty());

    EXPECT_EQ(import_recall_actions(host.system, clock, ferok, found, [](const QString&) {}).outcome,
              ImportOutcome::imported);

    // Opens the table afresh from its file on each call, so the checks see what the import stored.
    const auto lines = [&](const char* path, const QStringList& fields) {
        return lines_of(open_table(join_path(installation.data_root(), path)), fields);
    };
    EXPECT_THAT(lines(table_paths::recall_actions, {"Typorig", "Problem", "Druh"}),
                ElementsAre("K5B2 Výměna řemenu klimatizace 1", "K7A1 Kontrola těsnění O'Ring palivového čerpadla 1"));
    EXPECT_THAT(lines(table_paths::recall_vins, {"Typorig", "VinOD"}),
                ElementsAre(QString{"K5B2 "} + firms_car.vin, QString{"K7A1 "} + persons_car.vin,
                            QString{"K7A1 "} + firms_car.vin));
    // A part has an empty Druh, hence the blank at the end of its line.
    EXPECT_THAT(lines(table_paths::recall_work, {"Typorig", "SJKPOV", "Druh"}),
                ElementsAre("K5B2 FK5-260-849 ", "K5B2 26010100 P", "K7A1 FK1-201-117 ", "K7A1 20110300 P"));
    EXPECT_FALSE(file_exists(join_path(found, "C_sda_VIN.da0")));
    EXPECT_FALSE(file_exists(join_path(found, "C_SDA.DAT")));
    // The vehicle code list shares the folder but belongs to another import, so it must stay.
    EXPECT_TRUE(file_exists(join_path(found, "C_NV_TYP3.da0")));
}

} // namespace
} // namespace zur
