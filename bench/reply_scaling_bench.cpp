// Whether the time that a reply takes grows with its records and no faster.

#include "bench/ratios.h"
#include "bench/reply_fixture.h"

namespace zur::bench {
namespace {

void read_reply(benchmark::State& state)
{
    const QByteArray answer = servlet_answer(customer_document(static_cast<int>(state.range(0))));
    read_customer_answer(state, answer);
}
// Each reading of either side takes about as long, some seconds: ten replies of the smaller size, one of the larger.
// A moment when the machine is busy then weighs on a reading of either side alike, and the quietest of five readings
// of each counts.
BENCHMARK(read_reply)->Arg(20'000)->Iterations(10)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(read_reply)->Arg(200'000)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

Targets targets()
{
    return {{{"ten times the customers", "read_reply/200000", "read_reply/20000", 12}}, 800};
}

} // namespace zur::bench
