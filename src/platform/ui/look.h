#pragma once

// The type and the colours that our windows share. They are set on our own widgets only: the host's stay as they are.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>

class QWidget;

namespace zur {

namespace colours {
constexpr QColor heading{0, 64, 128};
constexpr QColor alarm{192, 0, 0};
constexpr QColor muted{96, 102, 110};
constexpr QColor read_only{247, 248, 250};
constexpr QColor rule{208, 212, 218};
constexpr QColor notice{255, 252, 224};
} // namespace colours

/// What is left of a 1366 x 768 screen beside a task bar and a window frame.
constexpr QSize largest_window{1350, 700};

QFont window_font();
QPalette window_palette();

/// The colour of a control's text. An invalid colour brings back the one it had at first.
void set_colour(QWidget& widget, QColor colour);
/// The colour behind a control's text, or of a whole window. An invalid colour brings back the one it had at first.
void set_background(QWidget& widget, QColor colour);
void set_bold(QWidget& widget, bool bold = true);

} // namespace zur
