#include "standin/host/call.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/tables/workspace.h"
#include "platform/ui/message_box.h"
#include "standin/host/component.h"
#include "standin/host/dunel.h"
#include "standin/host/tables.h"
#include "standin/user/simulated_clock.h"
#include "standin/user/user.h"
#include "workstation/workstation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <optional>
#include <utility>

namespace zur::standin {
namespace {

Error misuse(const QString& what)
{
    return Error{errors::invalid_argument, what};
}

CallRequest::StepCall step_call(const QString& text)
{
    const qsizetype equals = text.indexOf('=');
    CallRequest::StepCall step{text.left(equals).trimmed(), {}};
    if (step.name.isEmpty())
        throw misuse("a step needs a name: " + text);
    if (equals >= 0)
        step.arguments = text.sliced(equals + 1).split(',');
    return step;
}

QJsonValue json(const Value& value)
{
    if (value.is_nothing())
        return QJsonValue::Null;
    if (value.is_logical())
        return value.logical();
    if (value.is_number()) {
        const Decimal number = value.number();
        if (number == Decimal{number.to_integer()})
            return static_cast<qint64>(number.to_integer());
        return value.text().toDouble();
    }
    return value.text();
}

QJsonArray json(const Table& table)
{
    QJsonArray rows;
    for (const Record& record : table.records()) {
        QJsonObject row;
        for (const Record::Entry& field : record)
            row.insert(field.name, json(field.value));
        rows.append(row);
    }
    return rows;
}

/// The result tables that are open in the workspace: those whose alias begins with "x_".
QJsonObject result_tables(const Workspace& workspace)
{
    QJsonObject tables;
    for (const QString& alias : workspace.aliases())
        if (alias.startsWith("x_", Qt::CaseInsensitive))
            tables.insert(alias, json(workspace.table(alias)));
    return tables;
}

/// What the queue table says of each row's last failure, by record number: when it was, the attempt count, the code
/// and the text. Nothing of a queue that is missing or cannot be read.
std::map<int, QStringList> failures_in(const QString& queue_path)
{
    std::map<int, QStringList> failures;
    if (!file_exists(queue_path))
        return failures;
    guarded([&] {
        const Table queue = open_table(queue_path);
        for (int recno = 1; recno <= queue.count(); ++recno) {
            const TableRow row = queue.row(recno);
            failures[recno] = {row["dt_err"].text(), row["Poradi"].text(), row["ErrorCode"].text(),
                               row["ErrorMess"].trimmed()};
        }
    });
    return failures;
}

/// The code and the text of the last send that failed while a step ran: of the queue rows whose failure changed
/// meanwhile, the one sent last, which has the highest record number. Nothing when none did.
std::optional<std::pair<QString, QString>> failed_send(const std::map<int, QStringList>& before,
                                                       const std::map<int, QStringList>& after)
{
    std::optional<std::pair<QString, QString>> last;
    for (const auto& [recno, failure] : after) {
        const auto earlier = before.find(recno);
        if (!failure[0].trimmed().isEmpty() && (earlier == before.end() || earlier->second != failure))
            last = {failure[2].trimmed(), failure[3]};
    }
    return last;
}

void write_line(std::ostream& out, const QJsonObject& object)
{
    out << QJsonDocument{object}.toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

} // namespace

CallRequest CallRequest::parse(const QStringList& arguments)
{
    CallRequest request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const auto value = [&] {
            if (i + 1 == arguments.size())
                throw misuse(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--fast") {
            request.fast = true;
        } else if (argument == "--now") {
            const QString moment = value();
            request.now = DateTime::from_iso(moment);
            if (request.now->empty() || moment.size() != 19)
                throw misuse("--now wants a time such as 2024-07-02T08:30:15, not " + moment);
        } else if (argument == "--shots") {
            request.shots = value();
        } else if (argument.startsWith("--")) {
            throw misuse("no such option: " + argument);
        } else if (request.folder.isEmpty()) {
            request.folder = argument;
        } else {
            request.steps.push_back(step_call(argument));
        }
    }
    if (request.folder.isEmpty())
        throw misuse("the installation's folder is missing");
    if (request.steps.empty())
        throw misuse("there is no step to perform");
    return request;
}

void check(const CallRequest& request, const Component& component)
{
    for (const CallRequest::StepCall& step : request.steps)
        if (!component.steps.find(step.name))
            throw misuse(QString{"no such step: %1 (known: %2)"}.arg(
                step.name, component.steps.names().isEmpty() ? "none yet" : component.steps.names().join(", ")));

    Installation{request.folder}.check();
}

void call(const CallRequest& request, const Component& component, std::ostream& out)
{
    check(request, component);
    const Installation installation{request.folder};
    SimulatedClock clock{request.now, request.fast ? Pace::fast : Pace::real};
    Desktop desktop{clock};
    std::optional<User> user;
    if (!request.attended) {
        user.emplace();
        user->on_box = [&](const Message& box) { write_line(out, {{"box", box.text}}); };
        user->on_window = [&](const Window& window) { write_line(out, {{"window", window.windowTitle()}}); };
        if (!request.shots.isEmpty())
            user->save_shots(request.shots);
    }

    Dunel dunel{installation, desktop};
    Settings settings = Settings::load(installation.settings_file());
    settings.development_mode = settings.development_mode || request.development;
    Workstation workstation{dunel, std::move(settings), clock, desktop};
    component.start(workstation);
    const QString queue_path = join_path(installation.data_root(), table_paths::queue);
    for (const CallRequest::StepCall& step : request.steps) {
        StepResult result;
        const std::map<int, QStringList> before = failures_in(queue_path);
        if (const auto error =
                guarded([&] { result = (*component.steps.find(step.name))(workstation, step.arguments); }))
            throw Error{error->number, QString{"the step %1 failed: %2"}.arg(step.name, error->message)};
        // A hook hands back no result, and the panel forgets how its send ended once the hook is done: a failed
        // send lives on in its queue row alone. Its code and text are the step's result pair, unless the step has
        // one of its own.
        if (result.rcval.is_nothing() && result.rcmsg.isEmpty())
            if (const auto failed = failed_send(before, failures_in(queue_path)))
                result = StepResult{Value{failed->first}, failed->second};
        write_line(out, {{"step", step.name},
                         {"rcval", json(result.rcval)},
                         {"rcmsg", result.rcmsg},
                         {"tables", result_tables(dunel.workspace())}});
    }
}

} // namespace zur::standin
