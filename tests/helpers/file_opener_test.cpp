/*
 * Opens table files through open_db, otevrisoubornow and openfile with the same kind of
 * FileOpening request and compares the result, the work areas and what the user is told. open_db
 * fails in silence; the other two put a foreseen failure into a box, one in fixed texts and the
 * other in the host's. An open selects its work area before it tries the file, so a failure leaves
 * that area selected and empty. The last test copies rows between open tables instead.
 */
#include "helpers/file_opener.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "tests/helpers/test_host.h"

namespace zur {
namespace {

using namespace fields;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The settings table, as the panels open it, and the host's texts for the failures.
struct SettingsTable : WithHost {
    SettingsTable()
    {
        const Table settings = create_table_file(file("016/Free/NastLirn.dbf"),
                                                 {integer("f_id"), text("OrgId", 20), text("ClientId", 32)});
        settings.append({{"f_id", 1}, {"OrgId", "20500"}, {"ClientId", "A1B2"}});
        // The spaces belong to the texts, since the path is put between two of them as it is.
        // QEL2035 has no text here, and the box for an unforeseen error then shows the key itself.
        host.language.texts = {{"QEL1690", "Soubor "},           {"QEL754", " nebyl nalezen!"},
                               {"QEL2026", " je již otevřen!"},  {"QEL2027", "Chyba"},
                               {"QEL2028", " je poškozen!"},     {"QEL2031", " není přístupný!"},
                               {"QEL2033", "Neočekávaná chyba"}, {"QEL2034", "Metoda:"},
                               {"QEL2037", "Zpráva:"},           {"QEL2038", "Číslo:"}};
    }

    FileOpening nastlirn(const QString& path = "016\\free\\NastLirn.dbf") const
    {
        // Area 0 asks for the lowest free one; a test that wants a certain area sets ZvoleneSele.
        return {host.system.cfn_dataroot + '\\' + path, 0, "NastLirn", Sharing::shared};
    }

    otevrisoubornow fixed{workstation, workspace};
    openfile texts{workstation, workspace};
};

TEST_F(SettingsTable, AnOpenSelectsItsWorkAreaAndKeepsItAfterAFailure)
{
    workspace.create("x_GetCarSet", {text("VIN", 17)});
    workspace.create("c_Old", {text("VIN", 17)});
    workspace.select("x_GetCarSet");
    // Area 1 is free again while c_Old holds 2, so the open lands in 1. The failed one further
    // down then finds 1 and 2 taken and stops at 3.
    workspace.close("x_GetCarSet");

    const std::optional<OpenTable> settings = open_db(workspace, nastlirn());
    ASSERT_TRUE(settings);
    EXPECT_EQ(workspace.area_of("NastLirn"), 1);
    EXPECT_EQ(workspace.selected_alias(), "NastLirn");
    EXPECT_EQ((*settings)["OrgId"], "20500");
    EXPECT_EQ(open_table(file("016/Free/NastLirn.dbf"))["ClientId"], "A1B2");

    EXPECT_FALSE(open_db(workspace, nastlirn("016\\free\\Chybi.dbf")));
    EXPECT_EQ(workspace.selected_area(), 3);
    EXPECT_EQ(workspace.selected_alias(), "");

    FileOpening into_area_2 = nastlirn();
    into_area_2.ZvoleneSele = 2;
    into_area_2.MujAlias = "NastLirn2";
    // An area named by number is emptied first: c_Old is closed even though the open then fails,
    // because the file is already open and MujAgain is not set.
    EXPECT_FALSE(open_db(workspace, into_area_2));
    EXPECT_FALSE(workspace.is_open("c_Old"));
    into_area_2.MujAgain = true;
    const std::optional<OpenTable> again = open_db(workspace, into_area_2);
    ASSERT_TRUE(again);
    EXPECT_THAT(workspace.aliases(), ElementsAre("NastLirn", "NastLirn2"));
    EXPECT_EQ(workspace.selected_area(), 2);
    EXPECT_THAT(user.boxes(), IsEmpty());
}

TEST_F(SettingsTable, TheSharingAndTheAliasAreTheCallersOrTheDefaults)
{
    FileOpening exclusive = nastlirn();
    exclusive.MujAlias = "";
    exclusive.MujExlusivne = Sharing::exclusive;
    {
        // The handle closes its opening at the end of this block; the next exclusive open would
        // otherwise be refused.
        const std::optional<OpenTable> alone = open_db(workspace, exclusive);
        ASSERT_TRUE(alone);
        EXPECT_EQ(workspace.selected_alias(), "NastLirn");
        EXPECT_EQ(guarded([&] { open_table(alone->path()); }).value().number, errors::access_denied);
    }
    workspace.default_sharing = Sharing::exclusive;
    exclusive.MujExlusivne = std::nullopt;
    const std::optional<OpenTable> by_default = open_db(workspace, exclusive);
    ASSERT_TRUE(by_default);
    EXPECT_EQ(guarded([&] { open_table(by_default->path()); }).value().number, errors::access_denied);
}

TEST_F(SettingsTable, EachFailureIsToldInFixedTextsOrInTheHostsOwn)
{
    write_file(file("016/Free/Poskozena.dbf"), "not a table");
    create_table_file(file("016/Free/Drzena.dbf"), {integer("f_id")});
    // Has to live through the loop: the file counts as inaccessible only while this handle holds
    // it.
    const Table exclusively = open_table(file("016/Free/Drzena.dbf"), {.sharing = Sharing::exclusive});
    const QString root = host.system.cfn_dataroot;

    const struct {
        QString file, fixed_text, host_text;
    } cases[] = {
        {"016\\free\\Chybi.dbf", "Soubor " + root + "\\016\\free\\Chybi.dbf nebyl nalezen!",
         "Soubor " + root + "\\016\\free\\Chybi.dbf nebyl nalezen!"},
        {"016\\free\\Poskozena.dbf", "Soubor " + root + "\\016\\free\\Poskozena.dbf je poškozen!",
         "Soubor " + root + "\\016\\free\\Poskozena.dbf je poškozen!"},
        {"016\\free\\Drzena.dbf", "Soubor " + root + "\\016\\free\\Drzena.dbf není přístupný!",
         "Soubor " + root + "\\016\\free\\Drzena.dbf není přístupný!"},
    };
    std::vector<Message> told;
    for (const auto& [path, fixed_text, host_text] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(fixed.otevrisoubor(nastlirn(path)));
        EXPECT_FALSE(texts.open_dbf(nastlirn(path)));
        EXPECT_FALSE(workspace.is_open("NastLirn"));
        // The two boxes differ in more than the source of their text: the fixed one has its own
        // title and a time of 5000 ms, the host's has the title from QEL2027 and no time.
        told.push_back({fixed_text, Icon::exclamation, "Otevírání souboru", 5000ms});
        told.push_back({host_text, Icon::exclamation, "Chyba"});
    }
    EXPECT_EQ(user.boxes(), told);
    EXPECT_THAT(host.errors.handled, IsEmpty());
}

TEST_F(SettingsTable, AFileOpenUnderItsAliasIsOpenedAgainThereAfterTheMessage)
{
    workspace.create("x_GetCarSet", {text("VIN", 17)});
    const OpenTable first = workspace.open(nastlirn().SouborOtevri, "NastLirn");
    // Moved off the first row, so that recno() 1 further down shows a new opening and not the old
    // one handed back.
    first.go_eof();
    const QString told = "Soubor " + nastlirn().SouborOtevri + " je již otevřen!";

    EXPECT_FALSE(open_db(workspace, nastlirn()));
    EXPECT_EQ(workspace.selected_area(), 3);

    const std::optional<OpenTable> reopened = fixed.otevrisoubor(nastlirn());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(workspace.area_of("NastLirn"), 2);
    EXPECT_EQ(workspace.selected_area(), 2);
    EXPECT_EQ(reopened->recno(), 1);
    EXPECT_THAT(user.box_texts(), ElementsAre(told));

    // Under another alias the file stays open where it is, and the open fails.
    FileOpening other_alias = nastlirn();
    other_alias.MujAlias = "Nast2";
    // The file is held by NastLirn, so there is no opening under Nast2 to replace. The user gets
    // the same message, and the free area 3 stays selected.
    EXPECT_FALSE(texts.open_dbf(other_alias));
    EXPECT_EQ(workspace.area_of("NastLirn"), 2);
    EXPECT_EQ(workspace.selected_area(), 3);
    EXPECT_THAT(user.box_texts(), ElementsAre(told, told));
}

TEST_F(SettingsTable, AnUnforeseenFailureGoesToTheHostsHandlerOrIntoABox)
{
    // An unrelated table has the alias, which makes a failure that none of the prepared messages
    // covers.
    const Table other = workspace.create("NastLirn", {integer("f_id")});
    FileOpening again = nastlirn();
    again.MujAgain = true;

    EXPECT_FALSE(fixed.otevrisoubor(again));
    EXPECT_THAT(user.boxes(), IsEmpty());

    EXPECT_FALSE(texts.open_dbf(again));
    // The size of 1 also covers the call before: otevrisoubor reported neither to the user nor to
    // the handler.
    ASSERT_THAT(host.errors.handled, SizeIs(1));
    EXPECT_EQ(host.errors.handled[0].reporter, "openfile");
    EXPECT_EQ(host.errors.handled[0].error.number, errors::alias_in_use);
    EXPECT_FALSE(host.errors.handled[0].without_dialog) << "the handler tells the user";
    EXPECT_THAT(user.boxes(), IsEmpty());

    host.has_error_handler = false;
    EXPECT_FALSE(texts.open_dbf(again));
    ASSERT_THAT(user.boxes(), SizeIs(1));
    const Message& box = user.boxes()[0];
    EXPECT_EQ(box.icon, Icon::none);
    EXPECT_EQ(box.title, "");
    const QStringList lines = box.text.split("\r\n");
    ASSERT_THAT(lines, SizeIs(7));
    EXPECT_EQ(lines[0], "Neočekávaná chyba");
    EXPECT_EQ(lines[1], "\tMetoda:");
    EXPECT_EQ(lines[2], "\tOPEN_DBF");
    // The failed command is rebuilt for the box; area 2 is the lowest free one, as the unrelated
    // table took 1.
    EXPECT_EQ(lines[3], "QEL2035\topen " + again.SouborOtevri + " in 2 alias NastLirn shared again");
    EXPECT_TRUE(lines[5].startsWith("Zpráva:\t"));
    EXPECT_EQ(lines[6], "Číslo:\t24   ");
    EXPECT_EQ(workspace.table("NastLirn"), other);
}

TEST_F(SettingsTable, ApendujsouborCopiesTheLiveRowsByNameWithoutMemos)
{
    const Table source = workspace.create("c_Zdroj", {integer("f_id"), text("OrgId", 20), memo("Pozn")});
    source.append({{"f_id", 2}, {"OrgId", "20600"}, {"Pozn", "dlouhá"}});
    source.append({{"f_id", 3}, {"OrgId", "smazaný"}});
    source.remove();
    source.append({{"f_id", 4}, {"OrgId", "20700"}});
    // Deleted rows are made visible here, and the copy still has to leave out f_id 3.
    workspace.show_deleted();
    // Each field but f_id has its reason to stay empty: Pozn is a memo, Navic has no source field,
    // and ORGID matches OrgId by name but is a memo in the target.
    const Table target = workspace.create("c_Cil", {integer("f_id"), memo("Pozn"), text("Navic", 5), memo("ORGID")});
    const Table empty = workspace.create("c_Prazdny", {integer("f_id")});
    empty.append({{"f_id", 9}});
    empty.remove();

    EXPECT_TRUE(fixed.apendujsoubor("c_Prazdny", "c_Cil"));
    EXPECT_EQ(target.count(), 0);
    // The third argument closes the source after copying, which is why a copy from c_Zdroj fails
    // further down.
    EXPECT_TRUE(fixed.apendujsoubor("c_Zdroj", "c_Cil", true));
    EXPECT_FALSE(workspace.is_open("c_Zdroj"));
    ASSERT_EQ(target.count(), 2);
    for (const auto& [recno, f_id] : {std::pair{1, 2}, {2, 4}}) {
        EXPECT_EQ(target.row(recno)["f_id"], f_id);
        EXPECT_EQ(target.row(recno)["Pozn"], "");
        EXPECT_EQ(target.row(recno)["Navic"], "");
        EXPECT_EQ(target.row(recno)["OrgId"], "") << "nor into a memo";
    }

    EXPECT_FALSE(fixed.apendujsoubor("c_Zdroj", "c_Cil"));
    EXPECT_FALSE(fixed.apendujsoubor("c_Prazdny", "c_Chybi"));
    EXPECT_EQ(target.count(), 2);
}

} // namespace
} // namespace zur
