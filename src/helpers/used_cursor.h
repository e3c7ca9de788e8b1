#pragma once

#include "platform/tables/workspace.h"

#include <QStringList>

namespace zur {

/// The names of the tables that a window, a panel or the query object has to close when it is done with them.
class UsedCursor {
public:
    explicit UsedCursor(Workspace& workspace) : workspace_{workspace} {}
    ~UsedCursor() { closdataall(); }

    UsedCursor(const UsedCursor&) = delete;
    UsedCursor& operator=(const UsedCursor&) = delete;

    /// A name that is listed already, in any case, keeps its place.
    void add(const QString& alias);
    void add(const QStringList& aliases);
    const QStringList& names() const { return names_; }

    /// Closes whatever is open under the listed names. They stay listed.
    void closdataall();

private:
    Workspace& workspace_;
    QStringList names_;
};

} // namespace zur
