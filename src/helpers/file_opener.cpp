#include "helpers/file_opener.h"

#include "platform/core/files.h"
#include "workstation/workstation.h"

#include <QFileInfo>

namespace zur {
namespace {

/// How often a failure that may pass is tried again before the open gives up.
constexpr int repetitions = 3;

/// What the user is told of one kind of failure, as text before and after the file. The host's pieces are keys of its
/// language texts, but for those that do not begin with "QEL", which are written as they are.
struct Failure {
    int numbers[3]{};
    QStringView fixed[2];
    QStringView host[2];
    Icon icon{};
    bool repeated = false;
};

// The numbers are the host's table errors; those that our tables raise are named. 1405 is told nothing.
constexpr Failure failures[] = {
    {{errors::file_in_use}, {u"Soubor ", u" je již otevřen!"}, {u"QEL1690", u"QEL2026"}, Icon::exclamation, true},
    {{1405}, {}, {}, Icon::none, false},
    {{errors::table_damaged, 1115}, {u"Soubor ", u" je poškozen!"}, {u"QEL1690", u"QEL2028"}, Icon::exclamation, false},
    {{1569}, {u"Database ", u" není přístupna!"}, {u"QEL2029", u"QEL2030"}, Icon::exclamation, false},
    {{errors::file_not_found}, {u"Soubor ", u" nebyl nalezen!"}, {u"QEL1690", u"QEL754"}, Icon::exclamation, false},
    {{errors::access_denied}, {u"Soubor ", u" není přístupný!"}, {u"QEL1690", u"QEL2031"}, Icon::exclamation, false},
    {{errors::table_locked, 109, errors::table_read_only},
     {u"Není přístupný záznam souboru ", u" !"},
     {u"QEL2032", u" !"},
     Icon::information,
     true},
};

const Failure* failure_of(int number)
{
    for (const Failure& failure : failures) {
        if (std::ranges::find(failure.numbers, number) != std::end(failure.numbers))
            return &failure;
    }
    return nullptr;
}

QString own_name(const QString& path)
{
    return QFileInfo{QString{path}.replace(u'\\', u'/')}.completeBaseName();
}

/// The way a support person would write the open that failed.
QString statement(const FileOpening& opening, const QString& alias, int area)
{
    QString words = "open " + opening.SouborOtevri + " in " + QString::number(area) + " alias " + alias;
    if (opening.MujExlusivne)
        words += *opening.MujExlusivne == Sharing::shared ? " shared" : " exclusive";
    if (opening.MujAgain)
        words += " again";
    return words;
}

} // namespace

std::optional<OpenTable> FileOpener::open(const FileOpening& opening) const
{
    const QString alias = opening.MujAlias.isEmpty() ? own_name(opening.SouborOtevri) : opening.MujAlias;
    workspace_.select_area(opening.ZvoleneSele > 0 ? opening.ZvoleneSele : workspace_.lowest_free_area());
    for (int attempt = 0;; ++attempt) {
        std::optional<OpenTable> opened;
        const std::optional<Error> error = guarded([&] {
            opened.emplace(workspace_.open(
                opening.SouborOtevri, alias,
                {.sharing = opening.MujExlusivne, .area = workspace_.selected_area(), .again = opening.MujAgain}));
        });
        if (!error)
            return opened;
        // A failed open has emptied the selected area, so nothing is open there.
        if (failures_ == OpenFailures::silent || tell(*error, opening, alias) == Next::go_on || attempt == repetitions)
            return std::nullopt;
    }
}

FileOpener::Next FileOpener::tell(const Error& error, const FileOpening& opening, const QString& alias) const
{
    const Failure* const failure = failure_of(error.number);
    if (!failure) {
        if (failures_ == OpenFailures::host_texts)
            tell_the_unforeseen(error, opening, alias);
        return Next::go_on;
    }

    Next next = failure->repeated ? Next::repeat : Next::go_on;
    if (error.number == errors::file_in_use) {
        // Opened again where the alias has it, which closes it there first. Under another alias it stays open, and
        // the open cannot succeed.
        const std::optional<Table> holder = workspace_.find(alias);
        if (holder && QFileInfo{holder->path()} == QFileInfo{native_path(opening.SouborOtevri)})
            workspace_.select(alias);
        else
            next = Next::go_on;
    }

    if (failure->fixed[0].isEmpty())
        return next;
    Desktop& desktop = workstation_->desktop;
    if (failures_ == OpenFailures::fixed_texts) {
        desktop.message(failure->fixed[0].toString() + opening.SouborOtevri + failure->fixed[1].toString(),
                        failure->icon, "Otevírání souboru", 5000ms);
    } else {
        LanguageManager& goln = workstation_->host.goln();
        const auto text = [&](QStringView piece) {
            return piece.startsWith(u"QEL") ? goln.PS(piece.toString()) : piece.toString();
        };
        desktop.message(text(failure->host[0]) + opening.SouborOtevri + text(failure->host[1]), failure->icon,
                        goln.PS("QEL2027"));
    }
    return next;
}

void FileOpener::tell_the_unforeseen(const Error& error, const FileOpening& opening, const QString& alias) const
{
    Host& host = workstation_->host;
    if (ErrorHandler* const goer = host.goer()) {
        // The handler tells the user in its own way, and this opener has nobody left to tell of its failure.
        guarded([&] { goer->Handle("openfile", error); });
        return;
    }
    LanguageManager& goln = host.goln();
    const QString number = QString::number(error.number).leftJustified(5);
    const QStringList lines{
        goln.PS("QEL2033"),
        '\t' + goln.PS("QEL2034"),
        // The method of ours that failed, as the host names methods.
        "\tOPEN_DBF",
        goln.PS("QEL2035") + '\t' + statement(opening, alias, workspace_.selected_area()),
        goln.PS("QEL2036") + '\t' + QString::number(error.line()).leftJustified(5),
        goln.PS("QEL2037") + '\t' + error.message,
        goln.PS("QEL2038") + '\t' + number,
    };
    workstation_->desktop.message(lines.join("\r\n"), Icon::none, "");
}

bool otevrisoubornow::apendujsoubor(const QString& lcOdkud, const QString& lcKam, bool llUzavri) const
{
    const std::optional<Table> source = workspace_.find(lcOdkud);
    const std::optional<Table> target = workspace_.find(lcKam);
    if (!source || !target)
        return false;
    workspace_.select(lcOdkud);
    const std::optional<Error> failure = guarded([&] {
        for (const TableRow& row : source->rows()) {
            if (row.deleted())
                continue;
            Record values = row.record();
            for (const Layout* layout : {&source->layout(), &target->layout()}) {
                for (const Field& field : layout->fields()) {
                    if (field.type == FieldType::memo)
                        values.remove(field.name);
                }
            }
            target->append_matching(values);
        }
    });
    if (llUzavri)
        workspace_.close(lcOdkud);
    return !failure;
}

} // namespace zur
