/*
 * Hands over an alias that is already open only on request; otherwise it tries a new opening and
 * turns a raised error into an empty result.
 */
#include "helpers/table_openers.h"

#include "platform/core/files.h"

namespace zur {

std::optional<OpenTable> open_host_table(Workspace& workspace, const SystemObject& gokh, const HostTable& table,
                                         AliasInUse in_use)
{
    const QString alias = table.alias.toString();
    if (in_use == AliasInUse::taken && workspace.select(alias))
        return workspace.own(workspace.table(alias));

    const auto selection = workspace.keep_selection();
    // Stays empty when open throws, because emplace is then never reached.
    std::optional<OpenTable> opened;
    // Whoever asked goes on without the table, and says nothing either.
    guarded([&] { opened.emplace(workspace.open(join_path(gokh.cfn_dataroot, table.path.toString()), alias)); });
    return opened;
}

} // namespace zur
