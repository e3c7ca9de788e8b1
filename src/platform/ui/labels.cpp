/*
 * Builds text and picture widgets whose setters change the widget or its layout place and return a
 * `Label`, so that calls can be chained.
 */
#include "platform/ui/labels.h"

namespace zur {

Label::Label(const QString& name, const Live<QString>& text) : Control{new QLabel}
{
    named(name);
    (*this)->setTextFormat(Qt::PlainText);
    bind(text, &QLabel::setText);
}

Label Label::wrapped() const
{
    (*this)->setWordWrap(true);
    return wide();
}

Label Label::centred() const
{
    (*this)->setAlignment(Qt::AlignCenter);
    // Filling the cell is what makes the alignment show: a label that does not fill is placed at
    // the left of its cell.
    place().fills |= Qt::Horizontal;
    return *this;
}

Label Label::right_aligned() const
{
    (*this)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place().fills |= Qt::Horizontal;
    return *this;
}

Label Label::size(int points) const
{
    QFont font = (*this)->font();
    font.setPointSize(points);
    (*this)->setFont(font);
    return *this;
}

Label label(const QString& text)
{
    return {{}, text};
}

Label label(const QString& name, const Live<QString>& text)
{
    return {name, text};
}

Label heading(const QString& text)
{
    return label(text).bold().colour(colours::heading);
}

Label picture(const QPixmap& image)
{
    Label frame = label({});
    frame->setPixmap(image);
    return frame;
}

} // namespace zur
