#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace zur {

/// The window's widget of that object name and type; a missing one ends the test.
template <typename Widget = QPushButton>
Widget& find(const QWidget& window, const QString& name)
{
    auto* widget = window.findChild<Widget*>(name);
    if (!widget)
        throw std::runtime_error{"no widget " + name.toStdString()};
    return *widget;
}

/// Clicks the window's button of that name with the mouse.
inline void click(const QWidget& window, const QString& button)
{
    QTest::mouseClick(&find<QAbstractButton>(window, button), Qt::LeftButton);
}

} // namespace zur
