#include "tests/support/test_host.h"

#include "platform/core/files.h"

namespace zur {

TestHost::TestHost(const QString& root) : folder{root.isEmpty() ? QString{} : join_path(root, "dunel\\bin")}
{
    if (root.isEmpty())
        return;
    system.cfn_root = join_path(root, "dunel");
    system.cfn_dataroot = join_path(root, "data");
    system.cfn_systemroot = join_path(root, "system");
    system.cfl_kvorroot = join_path(root, "kvor");
    system.cfl_apptemp = join_path(root, "temp");
    for (const QString& made : {folder, system.cfn_dataroot, system.cfn_systemroot, system.cfl_apptemp})
        make_folder(native_path(made));
}

std::unique_ptr<ServicePacketList> TestHost::fep_pakety_016()
{
    struct Recorder final : ServicePacketList {
        explicit Recorder(std::vector<PackageListQuery>& queries) : queries{queries} {}
        void _get_package_list(const PackageListQuery& parameters) override { queries.push_back(parameters); }
        std::vector<PackageListQuery>& queries;
    };
    if (!has_packet_list)
        return nullptr;
    return std::make_unique<Recorder>(package_lists);
}

std::unique_ptr<PrintDialog> TestHost::frm_PrnDialog(const Table& rows, const QString& report, const QString& title)
{
    struct Dialog final : PrintDialog {
        void show_modal() override {}
    };
    if (!has_print_dialog)
        return nullptr;
    printed.push_back({rows.records(), report, title});
    return std::make_unique<Dialog>();
}

} // namespace zur
