/*
 * Collects table aliases without duplicates and closes them in the order they were added, at the
 * latest when the object is destroyed.
 */
#include "helpers/used_cursor.h"

namespace zur {

void UsedCursor::add(const QString& alias)
{
    if (!names_.contains(alias, Qt::CaseInsensitive))
        names_ << alias;
}

void UsedCursor::add(const QStringList& aliases)
{
    for (const QString& alias : aliases)
        add(alias);
}

void UsedCursor::closdataall()
{
    for (const QString& alias : std::as_const(names_))
        workspace_.close(alias);
}

} // namespace zur
