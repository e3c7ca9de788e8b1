#include "standin/host/call.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/tables/workspace.h"
#include "platform/ui/message_box.h"
#include "standin/host/component.h"
#include "standin/host/dunel.h"
#include "standin/user/simulated_clock.h"
#include "standin/user/user.h"
#include "workstation/workstation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    for (const CallRequest::StepCall& step : request.steps) {
        StepResult result;
        if (const auto error =
                guarded([&] { result = (*component.steps.find(step.name))(workstation, step.arguments); }))
            throw Error{error->number, QString{"the step %1 failed: %2"}.arg(step.name, error->message)};
        write_line(out, {{"step", step.name},
                         {"rcval", json(result.rcval)},
                         {"rcmsg", result.rcmsg},
                         {"tables", result_tables(dunel.workspace())}});
    }
}

} // namespace zur::standin
