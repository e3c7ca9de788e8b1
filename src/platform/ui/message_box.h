#pragma once

#include "platform/ui/window.h"

namespace zur {

struct Message {
    QString text;
    Icon icon = Icon::none;
    QString title;
    /// Zero: it stays until the user dismisses it.
    Duration timeout{};

    bool operator==(const Message&) const = default;
};

/// The box behind `Desktop::message` and `Desktop::question`. With the question icon it offers "Ano" (`cmdYes`) and
/// "Ne", otherwise "OK".
class MessageBox final : public Window {
public:
    MessageBox(Desktop& desktop, Message message);

    const Message& message() const { return message_; }
    /// Shows the box; true when it was answered "Ano".
    bool ask();

private:
    Message message_;
    bool yes_ = false;
};

/// The slip behind `Desktop::notice`, in the middle of `over`, or else of the screen.
class Notice final : public QLabel {
public:
    Notice(const QString& text, const QWidget* over);
};

} // namespace zur
