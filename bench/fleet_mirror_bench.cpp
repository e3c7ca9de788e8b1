// The refresh of the fleet contract mirror: the details of every contract, merged into the seven tables on the disk.

#include "bench/ratios.h"
#include "fleet/contract_mirror.h"

#include <QTemporaryDir>

namespace zur::bench {
namespace {

/// A reply table of the transport's: the mirror's fields, with the customer ids named in full.
Table reply_table(const QString& name)
{
    std::vector<Field> fields = mirror_layout(name).fields();
    for (Field& field : fields) {
        if (field.name == "L_Customer" || field.name == "A_Customer")
            field.name += "Id";
    }
    return Table{Layout{std::move(fields)}};
}

/// The detail of one contract as a reply brings it: its head, both parties, and two models with three pieces of extra
/// equipment and three accessories each.
DetailReply detail_of(qint64 contract)
{
    DetailReply reply;
    for (const char* name : {"GFCDD", "GFCDL", "GFCDA", "GFCDM", "GFCDE", "GFCDZ"})
        reply.emplace(name, reply_table(name));
    reply.at("GFCDD").append({{"ContractId", contract},
                              {"Nr", "RS-2024-" + QString::number(contract)},
                              {"State", "Platná"},
                              {"ValidFrom", Date{2024, 1, 1}},
                              {"ValidTo", Date{2026, 12, 31}},
                              {"VersionId", contract * 10 + 2},
                              {"VersionNr", 2},
                              {"ConIC", "45274649"},
                              {"ConName", "Stavby Kolín a.s."},
                              {"OHTBA", 1},
                              {"OVP", 30}});
    reply.at("GFCDL").append({{"ContractId", contract},
                              {"L_CustomerId", 700103},
                              {"L_IC", "61060348"},
                              {"L_Name", "Leasing Moravia s.r.o."}});
    reply.at("GFCDA").append(
        {{"ContractId", contract}, {"A_CustomerId", 700101}, {"A_IC", "45274649"}, {"A_Name", "Stavby Kolín a.s."}});
    for (const qint64 model : {1, 2}) {
        reply.at("GFCDM").append({{"ContractId", contract},
                                  {"M_ID", model},
                                  {"M_ModelKey", model == 1 ? "SM34D6" : "VZ52F1"},
                                  {"M_CI", "K24031045" + QString::number(model)},
                                  {"M_DR", 14500},
                                  {"M_AEA", 1}});
        for (const char* code : {"ZB1", "TZ2", "PK3"})
            reply.at("GFCDE").append({{"ContractId", contract}, {"M_ID", model}, {"E_Code", code}});
        for (const char* code : {"ZC01", "ZC07", "ZC12"})
            reply.at("GFCDZ").append({{"ContractId", contract},
                                      {"M_ID", model},
                                      {"Z_Code", code},
                                      {"Z_D", "Sada zimních kol"},
                                      {"Z_DR", 18900}});
    }
    return reply;
}

/// The mirror of `contracts` contracts in table files, filled by a first refresh, and the replies of the next one.
struct Refresh {
    explicit Refresh(int contracts)
    {
        std::map<QString, Table> made;
        for (const QString& name : mirror_table_names())
            made.emplace(name, create_table_file(folder.filePath(name + ".dbf"), mirror_layout(name)));
        mirror.emplace(Mirror{made.at("GFCDS"), made.at("GFCDD"), made.at("GFCDL"), made.at("GFCDA"), made.at("GFCDM"),
                              made.at("GFCDE"), made.at("GFCDZ")});
        const Table list = reply_table("GFCDS");
        for (qint64 contract = 4001; contract < 4001 + contracts; ++contract) {
            list.append({{"ContractId", contract}, {"VersionId", contract * 10 + 2}});
            replies.emplace_back(contract, detail_of(contract));
        }
        take_over_contract_list(*mirror, list);
        merge();
    }

    /// What the detail refresh does with the replies once they have come.
    void merge() const
    {
        begin_detail_refresh(*mirror);
        for (const auto& [contract, reply] : replies)
            take_over_detail(*mirror, contract, reply);
        end_detail_refresh(*mirror);
    }

    QTemporaryDir folder;
    std::optional<Mirror> mirror;
    std::vector<std::pair<qint64, DetailReply>> replies;
};

void merge_details(benchmark::State& state)
{
    const Refresh refresh{static_cast<int>(state.range(0))};
    for (auto _ : state)
        refresh.merge();
    if (refresh.mirror->GFCDZ.visible_count() != 6 * state.range(0))
        state.SkipWithError("the mirror lost rows");
}
BENCHMARK(merge_details)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

Targets targets()
{
    return {
        .ratios = {{"merging 1,000 contracts' details, against 100", "merge_details/1000", "merge_details/100", 12}}};
}

} // namespace zur::bench
