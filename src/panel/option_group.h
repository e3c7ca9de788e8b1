#pragma once

#include "platform/ui/control.h"

#include <QWidget>

namespace zur {

/// Option buttons of which one is chosen, the first at the start, in rows of `per_row`. Choosing one runs `chosen`
/// with its number, from 1. The buttons are named `Option1`, `Option2` and so on.
class OptionGroup : public Control<OptionGroup, QWidget> {
public:
    struct Option {
        QString caption;
        QString tip;
    };

    OptionGroup(const QString& name, const std::vector<Option>& options, int per_row, std::function<void(int)> chosen);
};

} // namespace zur
