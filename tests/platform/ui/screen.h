#pragma once

#include "tests/support/printing.h"
#include "tests/support/test_user.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gmock/gmock.h>

namespace zur {

/// A desktop on a fast clock, with a user in front of it.
struct Screen : testing::Test {
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 0}};
    Desktop desktop{clock};
    TestUser user;
    Window window{desktop, "frm_sample", "Ukázka"};
};

/// Types `text` into the widget with the keyboard focus, Czech letters too, as the keys of a Czech keyboard would.
inline void type_text(QWidget& widget, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press{QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString{character}};
        QKeyEvent release{QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString{character}};
        QCoreApplication::sendEvent(&widget, &press);
        QCoreApplication::sendEvent(&widget, &release);
    }
}

} // namespace zur
