#include "platform/ui/control.h"

#include "platform/ui/labels.h"
#include "platform/ui/window.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zur {
namespace {

struct Binding final : QObject {
    Binding(QWidget& widget, Action update, RefreshOrder order)
        : QObject{&widget}, update{std::move(update)}, order{order}
    {
    }

    Action update;
    RefreshOrder order;
};

void run_bindings(const QObject& object, RefreshOrder order)
{
    for (const QObject* child : QObjectList{object.children()}) {
        if (const auto* binding = dynamic_cast<const Binding*>(child); binding && binding->order == order)
            binding->update();
        else if (child->isWidgetType())
            run_bindings(*child, order);
    }
}

/// Runs an action in place of the events of an enabled widget that `matches` picks out.
class Watcher final : public QObject {
public:
    Watcher(QWidget& widget, std::function<bool(const QEvent&)> matches, Action action)
        : QObject{&widget}, widget_{widget}, matches_{std::move(matches)}, action_{std::move(action)}
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!matches_(*event) || !widget_.isEnabled())
            return false;
        handle_input(widget_, action_);
        return true;
    }

private:
    QWidget& widget_;
    std::function<bool(const QEvent&)> matches_;
    Action action_;
};

} // namespace

void on_refresh(QWidget& widget, Action update, RefreshOrder order)
{
    new Binding{widget, std::move(update), order};
}

void refresh_controls(QWidget& root)
{
    run_bindings(root, RefreshOrder::tables);
    run_bindings(root, RefreshOrder::values);
}

void handle_input(QWidget& source, const Action& action)
{
    if (auto* window = dynamic_cast<Window*>(source.window()))
        window->handle(action);
    else if (const auto error = guarded(action))
        qWarning("%s: %s", qUtf8Printable(source.objectName()), error->what());
}

LayoutItem::LayoutItem() : LayoutItem{static_cast<QWidget*>(nullptr)} {}

LayoutItem::LayoutItem(const QString& text) : LayoutItem{label(text)} {}

LayoutItem::LayoutItem(QWidget* widget, Qt::Orientations grows) : place_{std::make_shared<Place>()}
{
    place_->widget = widget;
    place_->grows = grows;
}

LayoutItem::Place::~Place()
{
    for (QWidget* part : {widget.data(), static_cast<QWidget*>(caption)})
        if (part && !part->parent())
            delete part;
}

void LayoutItem::set_caption(const QString& text) const
{
    if (place_->caption && !place_->caption->parent())
        delete place_->caption;
    place_->caption = text.isEmpty() ? nullptr : new QLabel{text};
}

void LayoutItem::watch_clicks(Qt::MouseButton button, Action action) const
{
    if (button == Qt::RightButton)
        widget()->setContextMenuPolicy(Qt::PreventContextMenu);
    const auto is_click = [button](const QEvent& event) {
        return event.type() == QEvent::MouseButtonPress && static_cast<const QMouseEvent&>(event).button() == button;
    };
    new Watcher{*widget(), is_click, std::move(action)};
}

void LayoutItem::watch_key(QKeyCombination key, Action action) const
{
    const auto is_key = [key](const QEvent& event) {
        if (event.type() != QEvent::KeyPress)
            return false;
        const auto& press = static_cast<const QKeyEvent&>(event);
        return (press.key() == Qt::Key_Enter ? Qt::Key_Return : press.key()) == key.key() &&
               (press.modifiers() & ~Qt::KeypadModifier) == key.keyboardModifiers();
    };
    new Watcher{*widget(), is_key, std::move(action)};
}

} // namespace zur
