/*
 * Finds the car pages of open host windows by following a fixed path of child object names.
 */
#include "host/car_services.h"

#include <QWidget>

namespace zur {
namespace {

QWidget* child(QWidget* parent, const char* name)
{
    return parent ? parent->findChild<QWidget*>(name) : nullptr;
}

} // namespace

std::vector<CarCardPage*> car_vozy_pages(const QWidgetList& windows)
{
    std::vector<CarCardPage*> pages;
    for (QWidget* window : windows) {
        if (!window || !window->objectName().startsWith(car_vozy, Qt::CaseInsensitive))
            continue;
        // child passes null along, so a window that lacks any step of the path is skipped, as is
        // one whose cntVozid is no CarCardPage.
        if (auto* page = dynamic_cast<CarCardPage*>(child(child(child(window, "cpageframe1"), "page2"), "cntVozid")))
            pages.push_back(page);
    }
    return pages;
}

} // namespace zur
