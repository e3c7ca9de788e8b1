#pragma once

#include "platform/ui/control.h"

#include <QLabel>

namespace zur {

/// A text or a picture. The text is never taken for markup.
class Label : public Control<Label, QLabel> {
public:
    Label(const QString& name, const Live<QString>& text);

    /// Takes the spare width, and breaks into as many lines as it needs.
    Label wrapped() const;
    Label centred() const;
    Label right_aligned() const;
    /// Larger or smaller type than the window's, in points.
    Label size(int points) const;
};

Label label(const QString& text);
Label label(const QString& name, const Live<QString>& text);
/// The title of a part of a window, or of a column of boxes.
Label heading(const QString& text);
Label picture(const QPixmap& image);

} // namespace zur
