/*
 * Looks for a definition file in four candidate folders, the two general ones before the two of
 * the brand, and finds the root of a working folder's drive.
 */
#include "console/import_folders.h"

#include "host/system_object.h"
#include "platform/core/files.h"

#include <QDir>
#include <QStorageInfo>

namespace zur {

QString find_import_folder(const SystemObject& gokh, const QString& definition_file, const QString& brand_folder,
                           const QString& drive_root)
{
    const QString under_root = join_path(gokh.cfn_khdisk, "Import\\");
    const QString on_drive = join_path(drive_root, "Import\\");
    // The order decides: a file present in both `Import\` and the brand's subfolder is taken from
    // `Import\`.
    for (const QString& folder :
         {under_root, on_drive, join_path(under_root, brand_folder + "\\"), join_path(on_drive, brand_folder + "\\")}) {
        if (file_exists(native_path(join_path(folder, definition_file))))
            return folder;
    }
    return {};
}

QString drive_root_of(const QString& working_folder)
{
    const QStorageInfo volume{native_path(working_folder)};
    // Falls back to the system's root when no valid volume is found for the folder.
    return volume.isValid() ? volume.rootPath() : QDir::rootPath();
}

} // namespace zur
