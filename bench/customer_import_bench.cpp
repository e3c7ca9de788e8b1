// The customer import's search by name over the host's customers, against a host a tenth the size: the search reads
// each contact, customer and address once, so it grows with the host and not with the host times its matches.

#include "bench/ratios.h"
#include "customer/import_search.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "standin/host/tables.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace zur::bench {
namespace {

namespace table_paths = standin::table_paths;

Table make(const QString& root, const char* path)
{
    for (const standin::TableFile& file : standin::data_tables())
        if (same_name(file.path, path))
            return create_table_file(native_path(join_path(root, path)), file.layout);
    return Table{Layout{}};
}

/// A host with `count` persons, each with a main address, of whom one in fifty is called Hrách Petr.
class Host {
public:
    explicit Host(int count)
        : tables{make(folder_.path(), table_paths::customers), make(folder_.path(), table_paths::contact_persons),
                 make(folder_.path(), table_paths::addresses), make(folder_.path(), table_paths::phones),
                 make(folder_.path(), table_paths::relations)}
    {
        for (int row = 1; row <= count; ++row) {
            const bool namesake = row % 50 == 0;
            tables.customers.append(
                {{"Z_PF", 10}, {"Z_Hledat", QString{"Zákazník %1"}.arg(row)}, {"Z_aproid", row}, {"Z_hkoID", row}});
            tables.persons.append({{"Z_ID", row},
                                   {"ZK_PRIJMENI", namesake ? QString{"Hrách"} : QString{"Novák%1"}.arg(row)},
                                   {"ZK_JMENO1", "Petr"}});
            tables.addresses.append(
                {{"Z_ID", row}, {"Za_Ulice1", QString{"Lipová %1"}.arg(row)}, {"Za_Misto", "Brno"}});
        }
    }

    QTemporaryDir folder_;
    HostCustomerTables tables;
};

const Host& host_of(int count)
{
    static std::map<int, std::unique_ptr<Host>> made;
    auto& host = made[count];
    if (!host)
        host = std::make_unique<Host>(count);
    return *host;
}

void search_by_name(benchmark::State& state)
{
    const Host& host = host_of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Candidates found = person_candidates(host.tables, "Hrách", "Petr");
        benchmark::DoNotOptimize(found.rows.size());
    }
}

BENCHMARK(search_by_name)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

} // namespace

Targets targets()
{
    return {{{"the import's search by name over 100,000 host customers against 10,000", "search_by_name/100000",
              "search_by_name/10000", 12}}};
}

} // namespace zur::bench
