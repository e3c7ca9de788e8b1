// A recall delivery that replaces a brand's VINs and parts, against one a tenth of its size: the import grows with the
// delivery and the tables, not with their product.

#include "bench/ratios.h"
#include "console/recall_import.h"
#include "host/system_object.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/tables/table.h"
#include "standin/host/tables.h"

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>

namespace zur::bench {
namespace {

namespace table_paths = standin::table_paths;

/// Only the data root is read.
struct DataRoot final : SystemObject {
    int znacPodp(int) override { return 1; }
    void znacPodpProv(qint64, int) override {}
};

QString vin_of(int row)
{
    return QString{"TFK%1"}.arg(row, 14, 10, QChar{'0'});
}

QString action_of(int row)
{
    return QString{"K%1"}.arg(row % 500, 3, 10, QChar{'0'});
}

Layout layout_of(const char* path)
{
    for (const standin::TableFile& file : standin::data_tables())
        if (same_name(file.path, path))
            return file.layout;
    return {};
}

/// A host with `vins` VINs and a tenth as many parts of the maker's, and a delivery of as many that brings half of
/// them again and as many new ones. Made once for each size; every run imports into a fresh copy.
class Scenario {
public:
    explicit Scenario(int vins)
    {
        const QString data = pristine_.filePath("data");
        const Table actions = create_table_file(native_path(join_path(data, table_paths::recall_actions)),
                                                layout_of(table_paths::recall_actions));
        const Table host_vins = create_table_file(native_path(join_path(data, table_paths::recall_vins)),
                                                  layout_of(table_paths::recall_vins));
        const Table work = create_table_file(native_path(join_path(data, table_paths::recall_work)),
                                             layout_of(table_paths::recall_work));
        for (int action = 0; action < 500; ++action)
            actions.append({{"Znac_ID", 16}, {"Typ", "KD"}, {"Typorig", action_of(action)}, {"Druh", 1}});
        for (int row = 0; row < vins; ++row)
            host_vins.append({{"Znac_ID", 16},
                              {"Typ", "KD"},
                              {"Typorig", action_of(row)},
                              {"VinOD", vin_of(row)},
                              {"KOD", "I"},
                              {"xkrat", 1},
                              {"grporig", "SDA"}});
        for (int row = 0; row < vins / 10; ++row)
            work.append({{"Znac_ID", 16},
                         {"Typ", "KD"},
                         {"Typorig", action_of(row)},
                         {"SJKPOV", QString::number(100000 + row)},
                         {"Spocet", 1},
                         {"GRPORIG", "SDA"}});

        // Every second row comes again, and as many new ones.
        QStringList vin_lines{"'Typorig','fabrikant','VIN'"};
        QStringList part_lines{"'Typorig','fabrikant','SJKPOV','spocet','x','Snazev'"};
        for (int row = 0; row < vins; ++row) {
            const int delivered = row % 2 == 0 ? row : vins + row;
            vin_lines << QString{"'%1','C','%2'"}.arg(action_of(delivered), vin_of(delivered));
            if (row < vins / 10)
                part_lines << QString{"'%1','C','%2',2,'',''"}.arg(action_of(delivered)).arg(100000 + delivered);
        }
        const QString import = pristine_.filePath("import");
        make_folder(import);
        write_text_file(join_path(import, "C_sda_del.da0"), "'TEXTDEL'\r\n'~SDAVIN(C)'\r\n'~SDAND(C)'\r\n");
        write_text_file(join_path(import, "C_sda_VIN.da0"), vin_lines.join("\r\n"));
        write_text_file(join_path(import, "C_sda_nd.da0"), part_lines.join("\r\n"));
    }

    /// A fresh copy of the host and the delivery in `folder`.
    void copy_to(const QString& folder) const
    {
        QDir{folder}.removeRecursively();
        copy_tree(pristine_.path(), folder);
    }

private:
    static void copy_tree(const QString& from, const QString& to)
    {
        std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
    }

    QTemporaryDir pristine_;
};

void import_recalls(benchmark::State& state)
{
    const Scenario scenario{static_cast<int>(state.range(0))};
    const QTemporaryDir work;
    DataRoot gokh;
    gokh.cfn_dataroot = work.filePath("data");
    SystemClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        scenario.copy_to(work.path());
        state.ResumeTiming();
        const ImportResult result =
            import_recall_actions(gokh, clock, recall_brands[0], work.filePath("import"), [](const QString&) {});
        if (result.outcome != ImportOutcome::imported) {
            state.SkipWithError(
                ("import failed: " + QString::number(int(result.outcome)) + result.error).toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(import_recalls)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

Targets targets()
{
    return {{{"a delivery of 200,000 VINs and 20,000 parts against one of a tenth", "import_recalls/200000",
              "import_recalls/20000", 12}},
            200};
}

} // namespace zur::bench
