#pragma once

// A host whose data root is a temporary folder, with a user on the screen who answers every box.

#include "tests/support/printing.h"
#include "tests/support/test_host.h"
#include "tests/support/test_user.h"
#include "workstation/workstation.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {

/// A workstation whose data root is a temporary folder.
struct WithHost : testing::Test {
    WithHost() { host.system.cfn_dataroot = QString{folder.path()}.replace(u'/', u'\\'); }

    /// A file under the data root, for our own file system.
    QString file(const QString& path) const { return folder.filePath(path); }

    const QTemporaryDir folder;
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 0}};
    Desktop desktop{clock};
    TestUser user;
    TestHost host;
    Workstation workstation{host, Settings{}, clock, desktop};
    Workspace& workspace = host.tables;
};

} // namespace zur
