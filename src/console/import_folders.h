#pragma once

// Where the maker's delivery files are looked for.

#include <QString>

namespace zur {

class SystemObject;

/// The first folder that holds `definition_file`: `Import\` under the host's import root, `Import\` at the root of
/// `drive_root`, and then the brand's folder in either. Empty when none does. The folder ends in a separator.
QString find_import_folder(const SystemObject& gokh, const QString& definition_file, const QString& brand_folder,
                           const QString& drive_root);

/// The root of the drive that the host runs from.
QString drive_root_of(const QString& working_folder);

} // namespace zur
