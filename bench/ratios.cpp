#include "bench/ratios.h"

#include "standin/host/quiet_platform.h"

#include <QApplication>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>

namespace zur::bench {
namespace {

/// Keeps the best wall-clock time of each benchmark: whatever else the machine does can only add to it. The library's
/// account of the machine is printed at the first run only, not again at each reading that a miss asks for.
class BestTimes : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter{OO_Tabular} {}

    bool ReportContext(const Context& context) override
    {
        if (told_context_)
            return true;
        told_context_ = true;
        return ConsoleReporter::ReportContext(context);
    }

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

    double ratio(const Ratio& promise) const { return of(promise.measured) / of(promise.baseline); }

private:
    std::map<std::string, double> seconds_;
    bool told_context_ = false;
};

/// How many times a benchmark that names no number of its own is repeated, so that a ratio is taken from the best of
/// several readings of each side.
constexpr int repetitions = 3;
/// How many times both sides of a missed ratio are read again before the miss counts, and how long the machine is
/// given before each time, for a build or a test run that weighed on the first readings to pass.
constexpr int readings_after_a_miss = 2;
constexpr auto pause_before_reading_again = std::chrono::seconds{10};

/// The filter that runs just the two benchmarks of a ratio, whatever their registration adds to their names
/// ("/iterations:2", "/repeats:3").
std::string only(const Ratio& promise)
{
    const auto escaped = [](const std::string& name) {
        std::string written;
        for (const char c : name) {
            if (std::strchr("\\^$.|?*+()[]{}", c))
                written += '\\';
            written += c;
        }
        return written;
    };
    return "^(" + escaped(promise.measured) + "|" + escaped(promise.baseline) + ")(/[a-z_]+(:[0-9.]+)?)*$";
}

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

    // Several readings of each benchmark, unless its own registration or the command line says how many.
    std::vector<char*> arguments{argv, argv + argc};
    std::string repeated = "--benchmark_repetitions=" + std::to_string(repetitions);
    if (std::none_of(argv + 1, argv + argc,
                     [](const char* argument) { return std::strncmp(argument, "--benchmark_repetitions", 23) == 0; }))
        arguments.insert(arguments.begin() + 1, repeated.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    zur::standin::quiet_platform();
    const QApplication application{count, arguments.data()};
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    const Targets promised = targets();
    bool met = true;
    for (const Ratio& ratio : promised.ratios) {
        // One busy moment of the machine should not decide a promise: a miss is read again, both sides of it.
        for (int again = 0; again < readings_after_a_miss && !(times.ratio(ratio) <= ratio.at_most); ++again) {
            std::printf("again  %s: %.2fx (at most %gx), reading both sides again in %llds\n", ratio.what.c_str(),
                        times.ratio(ratio), ratio.at_most, static_cast<long long>(pause_before_reading_again.count()));
            std::fflush(stdout);
            std::this_thread::sleep_for(pause_before_reading_again);
            benchmark::RunSpecifiedBenchmarks(&times, only(ratio));
        }
        met &= report(ratio.what, times.ratio(ratio), ratio.at_most, "x");
    }
    if (promised.peak_megabytes > 0)
        met &= report("peak memory", peak_megabytes(), promised.peak_megabytes, " MB");
    return met ? 0 : 1;
}
