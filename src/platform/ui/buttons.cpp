#include "platform/ui/buttons.h"

namespace zur {
namespace {

class PushButton final : public QPushButton {
public:
    QSize sizeHint() const override
    {
        if (text().isEmpty() && !icon().isNull())
            return {24, 22};
        return (QPushButton::sizeHint() + QSize{16, 0}).expandedTo({88, 27});
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

Button::Button(const QString& name, const Live<QString>& caption, Action action) : Control{new PushButton}
{
    named(name);
    bind(caption, &QPushButton::setText);
    QObject::connect(&**this, &QPushButton::clicked,
                     [source = widget(), action = std::move(action)] { handle_input(*source, action); });
}

Button Button::as_default() const
{
    (*this)->setDefault(true);
    return *this;
}

Button Button::icon(const QIcon& picture) const
{
    (*this)->setIcon(picture);
    return *this;
}

Button button(const QString& name, const Live<QString>& caption, Action action)
{
    return {name, caption, std::move(action)};
}

} // namespace zur
