#include "console/progress_box.h"

#include "platform/ui/labels.h"
#include "platform/ui/layout.h"

#include <QLineEdit>

namespace zur {
namespace {

constexpr int longest_text = 74;

} // namespace

cntmessbox::cntmessbox(QWidget& window, const QPixmap& image) : QFrame{&window}, line_{new QLineEdit}
{
    setObjectName("goInfo");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    line_->setObjectName("txtInfo");
    line_->setReadOnly(true);
    line_->setMaxLength(longest_text);
    line_->setMinimumWidth(line_->fontMetrics().averageCharWidth() * longest_text);
    fill(*this,
         Row{picture(image), Column{heading("Popis operace"), LayoutItem{line_, Qt::Horizontal}, Stretch{}}.wide()},
         12);
    adjustSize();
    move((window.width() - width()) / 2, (window.height() - height()) / 2);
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
