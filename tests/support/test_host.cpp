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

} // namespace zur
