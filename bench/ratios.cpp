#include "bench/ratios.h"

#include <QApplication>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace zur::bench {
namespace {

/// Keeps the best wall-clock time of each benchmark: whatever else the machine does can only add to it.
class BestTimes : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter{OO_Tabular} {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& argument = run.run_name.args;
            const std::string name = run.run_name.function_name + (argument.empty() ? "" : "/" + argument);
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            seconds_[name] = std::fmin(of(name), seconds);
        }
    }

    /// Not a number for a benchmark that did not run, which then meets no target.
    double of(const std::string& name) const { return seconds_.contains(name) ? seconds_.at(name) : NAN; }

private:
    std::map<std::string, double> seconds_;
};

bool report(const std::string& what, double figure, double limit, const char* unit)
{
    const bool met = figure <= limit;
    std::printf("%-6s %s: %.2f%s (at most %g%s)\n", met ? "ok" : "MISSED", what.c_str(), figure, unit, limit, unit);
    return met;
}

double peak_megabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace
} // namespace zur::bench

int main(int argc, char** argv)
{
    using namespace zur::bench;

    benchmark::Initialize(&argc, argv);
    const QApplication application{argc, argv};
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    const Targets promised = targets();
    bool met = true;
    for (const Ratio& ratio : promised.ratios)
        met &= report(ratio.what, times.of(ratio.measured) / times.of(ratio.baseline), ratio.at_most, "x");
    if (promised.peak_megabytes > 0)
        met &= report("peak memory", peak_megabytes(), promised.peak_megabytes, " MB");
    return met ? 0 : 1;
}
