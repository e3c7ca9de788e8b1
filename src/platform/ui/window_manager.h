#pragma once

class QWidget;

namespace zur {

/// Asks the window manager for the buttons of the window's frame that its flags give it, and for no others: a close
/// box, a minimise and a maximise button. Qt alone asks nothing of a window manager for a window with a title bar and
/// none of them, which then draws all three. Without a window manager there is nothing to ask.
void offer_frame_buttons(QWidget& window);

} // namespace zur
