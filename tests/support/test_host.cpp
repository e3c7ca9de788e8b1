/*
 * Supplies the test host's optional services and its folders. A factory returns null while its
 * flag is off. Otherwise it hands out a small object: the relations and the packet list keep
 * references to the host's containers, so they see later changes to them and must not outlive the
 * host.
 */
#include "tests/support/test_host.h"

#include "platform/core/files.h"

namespace zur {
namespace {

/// Relations of type 5 only, read from the host's map.
class Relations final : public CustomerRelations {
public:
    explicit Relations(const std::map<qint64, qint64>& ids) : ids_{ids} {}

    std::vector<CustomerRelation> _get_relat_id(qint64 Z_ID, int type) override
    {
        const auto found = ids_.find(Z_ID);
        if (type != relation_types::zur_customer_id || found == ids_.end())
            return {};
        // The middle number joins customer and type, so that customers do not share one: customer
        // 12 with type 5 gives 125.
        return {{found->second, Z_ID * 10 + type, Z_ID}};
    }
    std::vector<CustomerRelation> _get_records_by_relat_id(int, qint64) override { return {}; }
    void _set_relat_id(qint64, int, qint64) override {}
    void _update_relat_id(qint64, qint64) override {}
    int _delete_relat_id(qint64) override { return 0; }

private:
    const std::map<qint64, qint64>& ids_;
};

class PacketList final : public ServicePacketList {
public:
    explicit PacketList(std::vector<PackageListQuery>& queries) : queries_{queries} {}

    void _get_package_list(const PackageListQuery& parameters) override { queries_.push_back(parameters); }

private:
    std::vector<PackageListQuery>& queries_;
};

} // namespace

std::unique_ptr<ServicePacketList> TestHost::fep_pakety_016()
{
    if (!has_packet_list)
        return nullptr;
    return std::make_unique<PacketList>(package_lists);
}

std::unique_ptr<CustomerRelations> TestHost::System::zakaznik_hodnoty()
{
    if (!relations_available)
        return nullptr;
    return std::make_unique<Relations>(zur_customer_ids);
}

// Without a root, the working folder and the system's paths stay as they were initialised, and
// nothing is created on disk.
TestHost::TestHost(const QString& root) : folder{root.isEmpty() ? QString{} : join_path(root, "dunel\\bin")}
{
    if (root.isEmpty())
        return;
    system.cfn_root = join_path(root, "dunel");
    system.cfn_dataroot = join_path(root, "data");
    system.cfn_systemroot = join_path(root, "system");
    system.cfl_kvorroot = join_path(root, "kvor");
    system.cfl_apptemp = join_path(root, "temp");
    // The kvor folder is missing here: its path is set, but a test that needs the folder makes it.
    for (const QString& made : {folder, system.cfn_dataroot, system.cfn_systemroot, system.cfl_apptemp})
        make_folder(native_path(made));
}

std::unique_ptr<PrintDialog> TestHost::frm_PrnDialog(const Table& rows, const QString& report, const QString& title)
{
    struct Dialog final : PrintDialog {
        void show_modal() override {}
    };
    if (!has_print_dialog)
        return nullptr;
    // Recorded when the dialog is made, so one that is never shown counts too; a refused one does
    // not.
    printed.push_back({rows.records(), report, title});
    return std::make_unique<Dialog>();
}

} // namespace zur
