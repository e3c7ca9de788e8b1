// Whether the time that a reply takes grows with its records and no faster.

#include "bench/ratios.h"
#include "bench/reply_fixture.h"

namespace zur::bench {
namespace {

void read_reply(benchmark::State& state)
{
    read_customer_answer(state, servlet_answer(customer_document(static_cast<int>(state.range(0)))));
}
// Each reading one reply, five readings of each: the larger one takes seconds, in which a busy moment of the machine
// weighs on it alone, so the quietest of several counts.
BENCHMARK(read_reply)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

Targets targets()
{
    return {{{"ten times the customers", "read_reply/200000", "read_reply/20000", 12}}};
}

} // namespace zur::bench
