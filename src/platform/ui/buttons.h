#pragma once

#include "platform/ui/control.h"

#include <QPushButton>

namespace zur {

class Button : public Control<Button, QPushButton> {
public:
    Button(const QString& name, const Live<QString>& caption, Action action);

    /// Enter presses it, unless another button has the focus.
    Button as_default() const;
    /// A button with a picture and no caption is a small square.
    Button icon(const QIcon& picture) const;
};

Button button(const QString& name, const Live<QString>& caption, Action action);

} // namespace zur
