#include "panel/option_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace zur {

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
        buttons->addButton(option, index + 1);
        layout->addWidget(option, index / per_row, index % per_row);
    }
    QObject::connect(buttons, &QButtonGroup::idClicked, &group, [&group, chosen = std::move(chosen)](int number) {
        handle_input(group, [&] { chosen(number); });
    });
}

} // namespace zur
