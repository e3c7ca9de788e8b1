/*
 * Supplies two logos and a window icon from image files of the host's installation, each with a
 * drawn badge as its substitute. The badge is painted first in every case, and installed_or then
 * decides which of the two pictures is returned.
 */
#include "helpers/logos.h"

#include "platform/core/files.h"
#include "platform/ui/look.h"

#include <QPainter>

namespace zur {
namespace {

/// White letters on a rounded tile.
QPixmap badge(const QString& letters, int width, QColor colour)
{
    constexpr int height = 40;
    QPixmap badge{width, height};
    // A new pixmap has undefined contents, so without this fill the corners outside the rounded
    // tile could show garbage.
    badge.fill(Qt::transparent);
    QPainter painter{&badge};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(badge.rect(), 9, 9);

    QFont font = window_font();
    // The one letter "F" gets 28 pixels; "ZUR" and "Ferok" get 18.
    font.setPixelSize(letters.size() == 1 ? 28 : 18);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge.rect(), Qt::AlignCenter, letters);
    return badge;
}

QPixmap installed_or(const Host& host, const QString& file, const QPixmap& drawing)
{
    // A file that is missing or cannot be decoded gives a null pixmap, not an exception.
    const QPixmap installed{native_path(join_path(host.working_folder(), "..\\" + file))};
    return installed.isNull() ? drawing : installed;
}

} // namespace

QPixmap brand_logo(const Host& host)
{
    return installed_or(host, "logo016.gif", badge("Ferok", 72, colours::heading));
}

QPixmap zur_logo(const Host& host)
{
    return installed_or(host, "zur016.gif", badge("ZUR", 60, QColor{0, 122, 110}));
}

QIcon brand_icon(const Host& host)
{
    return installed_or(host, "ferok.ico", badge("F", 40, colours::heading));
}

} // namespace zur
