#include "standin/host/component.h"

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
    // Nothing of the component's entry layer stands yet: the host starts nothing, and knows no step.
    return {.start = [](Workstation&) {}, .steps = {}};
}

} // namespace zur::standin
