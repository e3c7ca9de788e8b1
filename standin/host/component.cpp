#include "standin/host/component.h"

#include "entry/zur.h"
#include "platform/core/text.h"

namespace zur::standin {

void Steps::add(const QString& name, Step step)
{
    steps_[upper(name)] = {name, std::move(step)};
}

const Step* Steps::find(const QString& name) const
{
    const auto found = steps_.find(upper(name));
    return found == steps_.end() ? nullptr : &found->second.second;
}

QStringList Steps::names() const
{
    QStringList names;
    for (const auto& [key, step] : steps_)
        names << step.first;
    return names;
}

Component component()
{
    Component zur{.start = [](Workstation& workstation) { start(workstation); }, .steps = {}};
    for (const HostCall& call : host_calls())
        zur.steps.add(call.name, [run = call.run](Workstation& workstation, const QStringList& arguments) {
            // What the host reads after an entry procedure is its result; a hook leaves none.
            return StepResult{run(workstation, arguments), {}};
        });
    return zur;
}

} // namespace zur::standin
