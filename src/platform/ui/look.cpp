/*
 * Sets the fonts and colours of widgets through their own `QFont` and `QPalette`. The colour
 * setters pick the palette role that suits the kind of widget, then go through `paint_role`, which
 * remembers the first colour so that an invalid one can bring it back.
 */
#include "platform/ui/look.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPushButton>

namespace zur {
namespace {

bool is_box(const QWidget& widget)
{
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractScrollArea*>(&widget);
}

void paint_role(QWidget& widget, QPalette::ColorRole role, QColor colour)
{
    const QByteArray first = "firstColour" + QByteArray::number(role);
    QPalette palette = widget.palette();
    // Stored once per role, before the first change; storing it again would save a colour set here
    // as the original. For `QPalette::Text`, role 6, the property is `firstColour6`.
    if (!widget.property(first).isValid())
        widget.setProperty(first, palette.color(QPalette::Active, role));
    // This sets the role for every colour group, so the disabled state takes the same colour.
    palette.setColor(role, colour.isValid() ? colour : widget.property(first).value<QColor>());
    widget.setPalette(palette);
}

} // namespace

QFont window_font()
{
    return QFont{"Liberation Sans", 9};
}

QPalette window_palette()
{
    QPalette palette;
    // Many boxes are disabled only to keep them from being edited, and are still there to be read.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor{56, 60, 66});
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor{112, 116, 122});
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor{150, 152, 156});
    return palette;
}

void set_colour(QWidget& widget, QColor colour)
{
    const bool is_button = qobject_cast<QPushButton*>(&widget);
    paint_role(widget,
               is_box(widget) ? QPalette::Text
               : is_button    ? QPalette::ButtonText
                              : QPalette::WindowText,
               colour);
}

void set_background(QWidget& widget, QColor colour)
{
    if (is_box(widget)) {
        paint_role(widget, QPalette::Base, colour);
    } else if (qobject_cast<QPushButton*>(&widget)) {
        paint_role(widget, QPalette::Button, colour);
    } else {
        paint_role(widget, QPalette::Window, colour);
        // A plain widget paints its `Window` colour only with this switched on; without it the
        // parent shows through.
        widget.setAutoFillBackground(colour.isValid());
    }
}

void set_bold(QWidget& widget, bool bold)
{
    QFont font = widget.font();
    font.setBold(bold);
    widget.setFont(font);
}

} // namespace zur
