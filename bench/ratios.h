#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zur::bench {

/// A promise about speed: `measured` takes at most `at_most` times as long as `baseline`. Both name registered
/// benchmarks, with their argument if they have one ("read_reply/20000").
struct Ratio {
    std::string what;
    std::string measured;
    std::string baseline;
    double at_most;
};

/// What a benchmark program promises.
struct Targets {
    std::vector<Ratio> ratios;
    /// The most memory that the process may ever have held, in megabytes; 0 for no limit.
    int peak_megabytes = 0;
};

/// Defined by each benchmark program. The shared `main` runs the registered benchmarks, prints every figure beside
/// its target and fails when one misses.
Targets targets();

} // namespace zur::bench
