/*
 * Builds Qt widgets that follow a live value or report a choice: the boxes are filled by a
 * function given to bind, and the option group passes clicks to a callback.
 */
#include "panel/shown_boxes.h"

#include <QButtonGroup>
#include <QGridLayout>

namespace zur {

ShownBox::ShownBox(const QString& name, const Live<QString>& text) : Control{new QLineEdit}
{
    (*this)->setObjectName(name);
    (*this)->setReadOnly(true);
    set_background(**this, colours::read_only);
    bind(text, [](QLineEdit& box, const QString& value) {
        box.setText(value);
        // setText leaves the cursor at the end; moved to 0, a text longer than the box shows its
        // beginning.
        box.setCursorPosition(0);
    });
}

ShownBox ShownBox::width(int characters) const
{
    const QFontMetrics metrics{(*this)->font()};
    (*this)->setFixedWidth(metrics.averageCharWidth() * characters + 12);
    return *this;
}

ShownLines::ShownLines(const QString& name, const Live<QString>& text) : Control{new QPlainTextEdit, Qt::Horizontal}
{
    (*this)->setObjectName(name);
    (*this)->setReadOnly(true);
    (*this)->setFixedHeight(4 * QFontMetrics{(*this)->font()}.lineSpacing() + 8);
    set_background(**this, colours::read_only);
    bind(text, [](QPlainTextEdit& box, const QString& value) {
        // setPlainText resets the cursor and the scroll position, so an unchanged text is left
        // alone.
        if (box.toPlainText() != value)
            box.setPlainText(value);
    });
}

OptionGroup::OptionGroup(const QString& name, const std::vector<Option>& options, int per_row,
                         std::function<void(int)> chosen)
    : Control{new QWidget}
{
    QWidget& group = **this;
    group.setObjectName(name);
    auto* layout = new QGridLayout{&group};
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QButtonGroup{&group};
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        auto* option = new QRadioButton{options[index].caption};
        option->setObjectName(QString{"Option%1"}.arg(index + 1));
        option->setToolTip(options[index].tip);
        option->setChecked(index == 0);
        // The id is the number that chosen receives. With 8 per row, index 8 goes to row 1, column
        // 0.
        buttons->addButton(option, index + 1);
        layout->addWidget(option, index / per_row, index % per_row);
    }
    // idClicked comes from user clicks only, so checking the first option above does not run
    // chosen.
    QObject::connect(buttons, &QButtonGroup::idClicked, &group, [&group, chosen = std::move(chosen)](int number) {
        handle_input(group, [&] { chosen(number); });
    });
}

} // namespace zur
