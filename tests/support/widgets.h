#pragma once

// Reaching the controls of a window by their names, as the user would.

#include <QAbstractButton>
#include <QLineEdit>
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

/// True when no part of the box's text lies under `other`, a window above the box's own: the user reads it whole.
inline bool text_in_view(const QLineEdit& box, const QWidget& other)
{
    // QLineEdit keeps two pixels beside its text.
    const QRect inside = box.contentsRect().adjusted(2, 0, -2, 0);
    const int width = box.fontMetrics().horizontalAdvance(box.text());
    const QPoint left =
        box.alignment() & Qt::AlignRight ? QPoint{inside.right() - width, inside.top()} : inside.topLeft();
    return !other.frameGeometry().intersects(QRect{box.mapToGlobal(left), QSize{width, inside.height()}});
}

} // namespace zur
