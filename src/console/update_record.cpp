/*
 * Makes the folder and writes the day in one guarded step, so a failure of either reaches the
 * host's handler and not the caller.
 */
#include "console/update_record.h"

#include "platform/core/files.h"
#include "workstation/workstation.h"

namespace zur {

QString update_record_path(const SystemObject& gokh)
{
    return join_path(gokh.cfn_systemroot, "106\\ZUR\\ZUR_UPG.LOG");
}

void write_update_record(Workstation& workstation)
{
    const auto error = guarded([&] {
        const QString path = native_path(update_record_path(workstation.gokh()));
        // Comes before the write, which needs the folder to be there.
        make_folder(native_path(join_path(workstation.gokh().cfn_systemroot, "106\\ZUR")));
        write_text_file(path, digits(workstation.clock.today()));
    });
    if (error)
        report_quietly(workstation.host, "ZUR_UPG", *error);
}

} // namespace zur
