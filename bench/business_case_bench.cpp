// A new-car sale of 5,000 document lines against one of 500: building the case out of the showroom's tables and
// writing it as the queue row's payload grow with the lines, not with their square.

#include "bench/ratios.h"
#include "businesscase/builders/newcar_builder.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "standin/host/business_cases.h"
#include "standin/host/dunel.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "standin/user/simulated_clock.h"
#include "workstation/workstation.h"

#include <QTemporaryDir>

namespace zur::bench {
namespace {

/// The sample installation, whose new car has been sold with `lines` pieces of equipment.
class Scenario {
public:
    explicit Scenario(int lines)
    {
        const standin::Installation installation =
            standin::Installation::create(folder_.filePath("sample"), 18743 + lines % 100);
        const Table equipment = open_table(join_path(installation.data_root(), standin::table_paths::sold_equipment));
        for (int line = 0; line < lines; ++line)
            equipment.append({{"cara_id", standin::sample::archived_car},
                              {"d_typ", line % 2 ? "V" : "P"},
                              {"d_Nazev", QString{"Doplněk č. %1 & spol."}.arg(line)},
                              {"d_kod", QString::number(100000 + line)},
                              {"d_cena1", Decimal::scaled(149900 + line, 2)},
                              {"d_tsdph", line % 3 + 1}});
        dunel_ = std::make_unique<standin::Dunel>(installation, desktop_);
        workstation_ =
            std::make_unique<Workstation>(*dunel_, Settings::load(installation.settings_file()), clock_, desktop_);
    }

    /// Builds the case and writes its payload; its length.
    qsizetype build_and_write() const
    {
        reportdocibc2 builder{*workstation_};
        std::optional<PropertyBag> sale;
        if (builder._get_invoice_data(standin::sample::invoice, sale) != 1)
            throw Error{builder.iResult, builder.cErrorMessage};
        const std::unique_ptr<ObjectManager> serialiser = dunel_->object_manager();
        if (serialiser->_object2xml(*sale) != 1)
            throw Error{-93, serialiser->cErrorMessage};
        return serialiser->cXML.size();
    }

private:
    QTemporaryDir folder_;
    standin::SimulatedClock clock_{DateTime{2024, 7, 2, 10, 20, 30}};
    Desktop desktop_{clock_};
    std::unique_ptr<standin::Dunel> dunel_;
    std::unique_ptr<Workstation> workstation_;
};

void build_and_write_case(benchmark::State& state)
{
    const Scenario scenario{static_cast<int>(state.range(0))};
    for (auto _ : state) {
        if (const auto error = guarded([&] { benchmark::DoNotOptimize(scenario.build_and_write()); })) {
            state.SkipWithError(error->message.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(build_and_write_case)->Arg(500)->Arg(5'000)->Unit(benchmark::kMillisecond);

} // namespace

Targets targets()
{
    return {{{"building and writing a case of 5,000 lines against one of 500", "build_and_write_case/5000",
              "build_and_write_case/500", 12}}};
}

} // namespace zur::bench
