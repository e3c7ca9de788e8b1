#pragma once

// What the host knows of the component: how to start it, and what it can be asked to do by name.

#include "platform/tables/value.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace zur {
class Workstation;
}

namespace zur::standin {

class MainScreen;

/// What a step leaves behind for its caller: the result pair of the object that performed it.
struct StepResult {
    Value rcval;
    QString rcmsg;
};

/// A hook, query method or entry procedure, performed on a workstation with plain arguments.
using Step = std::function<StepResult(Workstation& workstation, const QStringList& arguments)>;

/// The steps by name. Names ignore case, as the host's calls by name do.
class Steps {
public:
    /// In place of any of that name; `arguments` says how its arguments are written, for a help text.
    void add(const QString& name, Step step, const QString& arguments = {});
    /// Null when there is none of that name.
    const Step* find(const QString& name) const;
    QStringList names() const;
    /// How the arguments of the step of that name are written; empty when it takes none or there is no such step.
    QString arguments(const QString& name) const;

private:
    struct Entry {
        QString name;
        Step step;
        QString arguments;
    };
    std::map<QString, Entry> steps_;
};

struct Component {
    /// What the host does once its framework stands: creates the start-up objects and calls their `do`.
    std::function<void(Workstation&)> start;
    Steps steps;
};

/// The component as a host sees it through its entry header: the start, every call by name (entry/zur.h), and the
/// query methods of the host panel, whose result pair is their outcome.
Component component();

/// How the host's menu asks for the arguments of a call: from the entry's caption, how the arguments are written and
/// a suggestion. Nothing when the user withdrew.
using AskArguments =
    std::function<std::optional<QString>(const QString& caption, const QString& arguments, const QString& suggested)>;

/// How often the host calls the panel's `_refresh`.
inline constexpr std::chrono::milliseconds refresh_interval{2000};

/// Joins the component to the host's main screen as the host does: the menu "Události" with the hooks that the
/// host's agendas call once they have done their work (a customer or a car saved, a deal closed or cancelled, a car
/// moved), the menu "ZUR" with the entry procedures and the host panel's queries, and a timer that calls `_refresh`
/// every `refresh_interval`. An entry asks for its arguments, suggesting the first column of the line chosen in the
/// agenda on show, and tells in the status bar what the host read after the call.
void join_menus(MainScreen& screen, Workstation& workstation, const Component& component, const AskArguments& ask);

} // namespace zur::standin
