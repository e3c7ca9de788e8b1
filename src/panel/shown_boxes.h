#pragma once

// Boxes that show a value and cannot be edited, read anew at every refresh of their window.

#include "platform/ui/control.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace zur {

class ShownBox : public Control<ShownBox, QLineEdit> {
public:
    ShownBox(const QString& name, const Live<QString>& text);
    /// Wide enough for `characters`.
    ShownBox width(int characters) const;
};

/// A box of several lines.
class ShownLines : public Control<ShownLines, QPlainTextEdit> {
public:
    ShownLines(const QString& name, const Live<QString>& text);
};

/// Option buttons of which one is chosen, in rows of `per_row`. Choosing one runs `chosen` with its number, from 1.
class OptionGroup : public Control<OptionGroup, QWidget> {
public:
    struct Option {
        QString caption;
        QString tip;
    };

    OptionGroup(const QString& name, const std::vector<Option>& options, int per_row, std::function<void(int)> chosen);
};

} // namespace zur
