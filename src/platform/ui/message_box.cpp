/*
 * Builds the modal message or question box and the small notice label. The constructor lays out
 * picture, text and buttons; ask() then runs the box through show_modal(), which returns once the
 * box is hidden. The buttons and the time-out all end it by hiding it, so yes_ alone tells the
 * answers apart, and only the "Ano" handler sets it.
 */
#include "platform/ui/message_box.h"

#include <QScreen>
#include <QStyle>

namespace zur {
namespace {

constexpr int longest_line = 480;

QStyle::StandardPixmap picture_of(Icon icon)
{
    switch (icon) {
    case Icon::question:
        return QStyle::SP_MessageBoxQuestion;
    case Icon::exclamation:
        return QStyle::SP_MessageBoxWarning;
    case Icon::stop:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

MessageBox::MessageBox(Desktop& desktop, Message message)
    : Window{desktop, "messagebox", message.title}, message_{std::move(message)}
{
    const Label image = picture(style()->standardIcon(picture_of(message_.icon)).pixmap(36));
    if (message_.icon == Icon::none)
        image.hidden();
    image->setMargin(6);

    const Label text = label("lblText", message_.text).wrapped();
    // The text's unwrapped width plus 8, held between 200 and 480: 100 gives 200, 300 gives 308,
    // and 600 gives 480 and wraps.
    text->setMinimumWidth(std::clamp(fontMetrics().size(0, message_.text).width() + 8, 200, longest_line));

    const auto agree = [this] {
        yes_ = true;
        hide();
    };
    // Enter gives the same answer as the time-out: a box that pops up while the user is typing must not be agreed to.
    const Button way_out = exit_button("cmdExit", message_.icon == Icon::question ? "Ne" : "OK").as_default();
    set_body(Column{
        Row{image, text},
        message_.icon == Icon::question ? Row{Stretch{}, button("cmdYes", "Ano", agree), way_out}
                                        : Row{Stretch{}, way_out},
    });
    way_out->setFocus();
    allow_close();
}

bool MessageBox::ask()
{
    QTimer timeout;
    timeout.callOnTimeout(this, &QWidget::hide);
    // Running out hides the box and leaves yes_ as it is, so silence is no agreement. With zero
    // the timer never starts.
    if (message_.timeout > 0ms)
        timeout.start(desktop().clock().begin_wait(message_.timeout));
    show_modal();
    return yes_;
}

Notice::Notice(const QString& text, const QWidget* over) : QLabel{text, nullptr, Qt::ToolTip}
{
    setTextFormat(Qt::PlainText);
    setFont(window_font());
    setFrameShape(QFrame::Box);
    setMargin(10);
    set_background(*this, colours::notice);
    set_colour(*this, Qt::black);
    // Must precede the move, which centres by the label's final size.
    adjustSize();
    const QRect area = over && over->isVisible() ? over->geometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
}

} // namespace zur
