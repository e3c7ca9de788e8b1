/*
 * Lays out radio buttons in columns and writes the position of the clicked one straight into the
 * caller's variable.
 */
#include "console/option_group.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace zur {

Group option_group(const QString& name, const QString& title, const QStringList& options, int& chosen, int columns)
{
    auto* const buttons = new QButtonGroup;
    // Rounds up: 5 options in 2 columns give (5 + 2 - 1) / 2 = 3 rows, and option 4 goes to row (4
    // - 1) % 3 = 0, beside option 1. `columns` must not be 0.
    const int per_column = (static_cast<int>(options.size()) + columns - 1) / columns;
    std::vector<LayoutItems> cells(per_column);
    for (int position = 1; const QString& option : options) {
        auto* const button = new QRadioButton{option};
        button->setObjectName(QString{"Option%1"}.arg(position));
        button->setChecked(position == chosen);
        buttons->addButton(button, position);
        cells[(position - 1) % per_column].push_back(LayoutItem{button});
        ++position;
    }
    Group group = Group{title, Cells{cells}}.named(name);
    buttons->setParent(group.widget());
    // Keeps a reference to `chosen`, which must therefore live as long as the group's widget.
    QObject::connect(buttons, &QButtonGroup::idClicked, group.widget(), [&chosen](int position) { chosen = position; });
    return group;
}

} // namespace zur
