/*
 * Reckons the time as a set start plus the waits skipped and, at the real pace, the steady clock's
 * run since then.
 */
#include "standin/user/simulated_clock.h"

namespace zur::standin {

SimulatedClock::SimulatedClock(std::optional<DateTime> start, Pace pace) : pace_{pace}
{
    set(start.value_or(SystemClock{}.now()));
}

DateTime SimulatedClock::now() const
{
    const auto real = pace_ == Pace::real ? std::chrono::steady_clock::now() - started_ : 0ns;
    // Rounded down only here, so two waits of 600 ms read as one second.
    return start_ + std::chrono::floor<std::chrono::seconds>(skipped_ + real);
}

Duration SimulatedClock::begin_wait(Duration length)
{
    waits_.push_back(length);
    if (pace_ == Pace::real)
        return length;
    advance(length);
    return 0ms;
}

void SimulatedClock::set(DateTime moment)
{
    start_ = moment;
    started_ = std::chrono::steady_clock::now();
    skipped_ = 0ms;
}

} // namespace zur::standin
