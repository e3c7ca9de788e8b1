#include "console/progress_box.h"

#include "platform/ui/labels.h"
#include "platform/ui/layout.h"

#include <QLineEdit>

namespace zur {
namespace {

constexpr int longest_text = 74;
/// Room between the box and its window's edges, where the window is narrower than the box would be.
constexpr int edge = 6;

} // namespace

cntmessbox::cntmessbox(QWidget& window, const QPixmap& image) : QFrame{&window}, line_{new QLineEdit}
{
    setObjectName("goInfo");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    line_->setObjectName("txtInfo");
    line_->setReadOnly(true);
    line_->setMaxLength(longest_text);
    line_->setMinimumWidth(fontMetrics().averageCharWidth() * longest_text);
    fill(*this,
         Row{picture(image), Column{heading("Popis operace"), LayoutItem{line_, Qt::Horizontal}, Stretch{}}.wide()},
         12);
    adjustSize();
    // A window narrower than the box, as the console, would cut it at both edges: the line gives up what is missing,
    // and keeps room for the texts that the imports write.
    const int room = window.width() - 2 * edge;
    if (width() > room) {
        line_->setMinimumWidth(std::max(line_->minimumWidth() - (width() - room), 0));
        // The rows around the line measure it again only when told.
        for (QWidget* around = line_->parentWidget(); around && around != this; around = around->parentWidget())
            around->updateGeometry();
        adjustSize();
    }
    move(std::max((window.width() - width()) / 2, 0), (window.height() - height()) / 2);
    raise();
    show();
}

void cntmessbox::zapis_txt(const QString& text)
{
    line_->setText(text.left(longest_text));
    repaint();
}

QString cntmessbox::text() const
{
    return line_->text();
}

} // namespace zur
