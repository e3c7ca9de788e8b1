#pragma once

// What all controls have in common. A control is a cheap handle to a widget: copies name the same one, `->` reaches
// it, and the window that it is placed in owns it.

#include "platform/ui/desktop.h"
#include "platform/ui/look.h"

#include <QKeyCombination>

#include <concepts>

class QLabel;

namespace zur {

using Condition = std::function<bool()>;

/// Tables settle on their current rows before anything that shows those rows is read.
enum class RefreshOrder { tables, values };

/// Has `update` run at every refresh of the window that `widget` is in.
void on_refresh(QWidget& widget, Action update, RefreshOrder order = RefreshOrder::values);
/// Reads anew everything that is bound in `root` and below it.
void refresh_controls(QWidget& root);
/// The way from a Qt signal or event into our code: see `Window::handle`.
void handle_input(QWidget& source, const Action& action);

/// A setting that is either fixed or a function, which is asked again at every refresh.
template <typename T>
class Live {
public:
    template <typename Fixed>
    requires(std::convertible_to<Fixed, T> && !std::invocable<Fixed>) Live(Fixed value) : fixed_(std::move(value)) {}
    template <std::invocable Getter>
    Live(Getter getter) : getter_{std::move(getter)}
    {
    }

    void apply(QWidget& widget, std::function<void(const T&)> set) const
    {
        if (getter_)
            on_refresh(widget, [set, get = getter_] { set(get()); });
        else
            set(fixed_);
    }

private:
    T fixed_{};
    std::function<T()> getter_;
};

/// Anything that has a place in a layout: a control, a text, a widget of one's own, or `{}` for an empty cell.
class LayoutItem {
public:
    LayoutItem();
    LayoutItem(const QString& text);
    LayoutItem(const char* text) : LayoutItem{QString{text}} {}
    /// Takes a widget made with `new`. It is given the spare room in the directions in which it `grows`.
    explicit LayoutItem(QWidget* widget, Qt::Orientations grows = {});

    QWidget* widget() const { return place_->widget; }

protected:
    struct Place {
        Place() = default;
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        /// Deletes what no layout has taken.
        ~Place();

        QPointer<QWidget> widget;
        QPointer<QLabel> caption;
        Qt::Orientations grows;
        /// Where it is as large as its cell even though it asks for no spare room.
        Qt::Orientations fills;
    };

    Place& place() const { return *place_; }
    void set_caption(const QString& text) const;
    void watch_clicks(Qt::MouseButton button, Action action) const;
    void watch_key(QKeyCombination key, Action action) const;

private:
    friend class Arrangement;

    std::shared_ptr<Place> place_;
};

/// The modifiers of every control. Each hands the control back, so that they can be chained.
template <typename Self, typename Widget>
class Control : public LayoutItem {
public:
    Widget* operator->() const { return static_cast<Widget*>(widget()); }
    Widget& operator*() const { return *operator->(); }

    Self named(const QString& name) const { return widget()->setObjectName(name), self(); }
    /// A label to its left, which lines up with the captions above and below it and is hidden with the control.
    Self caption(const QString& text) const { return set_caption(text), self(); }
    Self tip(const Live<QString>& text) const { return bind(text, &QWidget::setToolTip); }

    /// How it starts; the window's code shows or enables it later.
    Self hidden() const { return widget()->hide(), self(); }
    Self disabled() const { return widget()->setEnabled(false), self(); }
    Self visible_when(Condition condition) const { return bind<bool>(std::move(condition), &QWidget::setVisible); }
    Self enabled_when(Condition condition) const { return bind<bool>(std::move(condition), &QWidget::setEnabled); }

    Self colour(const Live<QColor>& colour) const { return bind(colour, set_colour); }
    Self background(const Live<QColor>& colour) const { return bind(colour, set_background); }
    Self bold(const Live<bool>& bold = true) const { return bind(bold, set_bold); }

    /// Takes the spare width, or height, of its layout.
    Self wide() const { return place().grows |= Qt::Horizontal, self(); }
    Self tall() const { return place().grows |= Qt::Vertical, self(); }

    Self on_click(Action action) const { return watch_clicks(Qt::LeftButton, std::move(action)), self(); }
    Self on_right_click(Action action) const { return watch_clicks(Qt::RightButton, std::move(action)), self(); }
    /// The key runs `action` in place of whatever it would have done. `Qt::Key_Return` means both Enter keys.
    Self on_key(QKeyCombination key, Action action) const { return watch_key(key, std::move(action)), self(); }

protected:
    explicit Control(Widget* widget, Qt::Orientations grows = {}) : LayoutItem{widget, grows} {}

    Self self() const { return static_cast<const Self&>(*this); }

    template <typename T, typename Setter>
    Self bind(const Live<T>& setting, Setter set) const
    {
        setting.apply(**this, [set, target = operator->()](const T& value) { std::invoke(set, *target, value); });
        return self();
    }
};

} // namespace zur
