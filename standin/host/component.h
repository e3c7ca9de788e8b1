#pragma once

// What the host knows of the component: how to start it, and what it can be asked to do by name.

#include "platform/tables/value.h"

#include <QStringList>

#include <functional>
#include <map>

namespace zur {
class Workstation;
}

namespace zur::standin {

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
    /// In place of any of that name.
    void add(const QString& name, Step step);
    /// Null when there is none of that name.
    const Step* find(const QString& name) const;
    QStringList names() const;

private:
    std::map<QString, std::pair<QString, Step>> steps_;
};

struct Component {
    /// What the host does once its framework stands: creates the start-up objects and calls their `do`.
    std::function<void(Workstation&)> start;
    Steps steps;
};

/// The component as a host sees it through its entry header: the start, and every call by name (entry/zur.h).
Component component();

} // namespace zur::standin
