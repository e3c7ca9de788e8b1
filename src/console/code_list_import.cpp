/*
 * Replaces the host's vehicle code list with the records of a delivery file. The table is opened
 * exclusively first, then the file is looked for, read, copied in and deleted.
 */
#include "console/code_list_import.h"

#include "console/delivery_file.h"
#include "platform/core/files.h"
#include "workstation/workstation.h"

namespace zur {

ImportOutcome import_code_list(Workstation& workstation, const QString& folder,
                               const std::function<void(const QString&)>& progress)
{
    std::optional<Table> code_list;
    if (guarded([&] {
            code_list = open_table(join_path(workstation.gokh().cfn_dataroot, "016\\Free\\Kmen_Dat.dbf"),
                                   {.sharing = Sharing::exclusive});
        }))
        return ImportOutcome::not_run;

    const QString delivery = native_path(join_path(folder, "C_NV_TYP3.da0"));
    if (!file_exists(delivery))
        return ImportOutcome::nothing_delivered;
    // Calling an empty `std::function` would throw, and the parameter is empty by default.
    if (progress)
        progress("Import C_NV_TYP3.da0");
    // The file is read as the argument of `replace_all`, hence before the table is touched.
    if (const auto error =
            guarded([&] { code_list->replace_all(read_delivery_file(delivery, code_list->layout()).records()); })) {
        workstation.desktop.message("Číselník vozidel nebyl naimportován\n" + error->message, Icon::stop, "Import", 5s);
        return ImportOutcome::failed;
    }
    // Reached only after success, so a failed import keeps its file for another try.
    remove_file(delivery);
    workstation.desktop.message("Číselník vozidel byl naimportován", Icon::information, "Import", 3s);
    return ImportOutcome::imported;
}

} // namespace zur
