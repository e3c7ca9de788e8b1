#pragma once

// A fresh copy of the sample installation for each test, with the stand-in host started on it and a workstation on
// the host. The module and showroom tables hold one realistic deal of each kind.

#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/dunel.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "standin/user/simulated_clock.h"
#include "tests/support/copy_folder.h"
#include "tests/support/printing.h"
#include "tests/support/test_user.h"
#include "workstation/workstation.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {

class SampleTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        origin = new QTemporaryDir;
        // No test here talks to the service: the port only has to be valid.
        standin::Installation::create(origin->filePath("sample"), 18643);
    }
    static void TearDownTestSuite() { delete origin; }

    SampleTest()
    {
        copy_folder(origin->filePath("sample"), folder.filePath("sample"));
        dunel = std::make_unique<standin::Dunel>(installation(), desktop);
        workstation =
            std::make_unique<Workstation>(*dunel, Settings::load(installation().settings_file()), clock, desktop);
    }

    standin::Installation installation() const { return standin::Installation{folder.filePath("sample")}; }
    /// A table under the data root.
    Table table(const QString& path) const { return open_table(join_path(installation().data_root(), path)); }
    /// A table of the used-car or rental module, beside the installation.
    Table module_table(const QString& path) const { return open_table(join_path(installation().folder(), path)); }

    static inline QTemporaryDir* origin = nullptr;
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 10, 20, 30}};
    Desktop desktop{clock};
    TestUser user;
    QTemporaryDir folder;
    std::unique_ptr<standin::Dunel> dunel;
    std::unique_ptr<Workstation> workstation;
};

} // namespace zur
