/*
 * Checks which folder find_import_folder picks for a delivery file, given the import root, a
 * brand's subfolder and a drive as fallback. The file is laid out in different places, and the
 * answer is the full folder path with its closing separator.
 */
#include "console/import_folders.h"
#include "platform/core/files.h"
#include "tests/support/test_host.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {
namespace {

TEST(ImportFolders, TheFirstFolderThatHoldsTheFileIsTheButtonsOwn)
{
    const QTemporaryDir root;
    TestHost host{root.path()};
    host.system.cfn_khdisk = join_path(root.path(), "kh\\");
    const QString drive = join_path(root.path(), "drive\\");
    const auto put = [](const QString& folder, const QString& name) {
        make_folder(native_path(folder));
        write_file(native_path(join_path(folder, name)), "'h'\r\n");
    };
    put(join_path(host.system.cfn_khdisk, "Import\\"), "V_sda_def.da0");
    put(join_path(host.system.cfn_khdisk, "Import\\010\\"), "N_sda_def.da0");
    put(join_path(drive, "Import\\"), "C_NV_TYP3.da0");
    // The same name lies in both brand folders, so the result below shows which is searched first.
    put(join_path(drive, "Import\\016\\"), "C_sda_def.da0");
    put(join_path(host.system.cfn_khdisk, "Import\\016\\"), "C_sda_def.da0");

    EXPECT_EQ(find_import_folder(host.system, "V_sda_def.da0", "010", drive), join_path(root.path(), "kh\\Import\\"));
    EXPECT_EQ(find_import_folder(host.system, "N_sda_def.da0", "010", drive),
              join_path(root.path(), "kh\\Import\\010\\"));
    // Found although the case of the name differs, and on the drive because nothing under the
    // import root holds it.
    EXPECT_EQ(find_import_folder(host.system, "c_nv_typ3.DA0", "016", drive), join_path(drive, "Import\\"));
    // The brand's folder under the import root comes before the one on the drive.
    EXPECT_EQ(find_import_folder(host.system, "C_sda_def.da0", "016", drive),
              join_path(root.path(), "kh\\Import\\016\\"));
    // A file that lies nowhere gives an empty path, not an error.
    EXPECT_EQ(find_import_folder(host.system, "S_sda_def.da0", "018", drive), "");
}

} // namespace
} // namespace zur
