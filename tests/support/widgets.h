#pragma once

// Reaching the controls of a window by their names, as the user would.

#include <QAbstractButton>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace zur {

/// The window's control of that type and name; a missing one ends the test.
template <typename Widget = QPushButton>
Widget& find(const QWidget& window, const QString& name)
{
    auto* widget = window.findChild<Widget*>(name);
    if (!widget)
        throw std::runtime_error{"no widget " + name.toStdString()};
    return *widget;
}

/// Clicks the button of that name with the mouse.
inline void click(const QWidget& window, const QString& button)
{
    QTest::mouseClick(&find<QAbstractButton>(window, button), Qt::LeftButton);
}

/// The column headings of the grid of that name, from left to right.
inline QStringList headings(const QWidget& window, const QString& grid)
{
    const QAbstractItemModel& model = *find<QTableView>(window, grid).model();
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.headerData(column, Qt::Horizontal).toString();
    return texts;
}

} // namespace zur
