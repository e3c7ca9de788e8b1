#pragma once

// The progress box of long work in a window.

#include <QFrame>
#include <QPixmap>

class QLineEdit;

namespace zur {

/// `cntmessbox`: a framed box with a picture and one read-only line under the caption "Popis operace", which a window
/// lays over the middle of itself while it works. It is the window's child, and goes with it, or with its own end.
class cntmessbox final : public QFrame {
public:
    /// Named `goInfo`, centred over `window` in front of its controls, and shown.
    cntmessbox(QWidget& window, const QPixmap& image);

    /// "Write the text": shows at once the first 74 characters of `text`.
    void zapis_txt(const QString& text);
    QString text() const;

private:
    QLineEdit* line_;
};

} // namespace zur
