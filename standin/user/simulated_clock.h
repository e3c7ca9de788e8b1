#pragma once

#include "platform/core/clock.h"

#include <optional>
#include <vector>

namespace zur::standin {

/// On a fast clock only waits make time pass, and they take no real time. On a real one time passes by itself.
enum class Pace { fast, real };

/// A clock that can be set, and that keeps a list of the waits.
class SimulatedClock final : public Clock {
public:
    /// Without a `start` it begins at the machine's time.
    explicit SimulatedClock(std::optional<DateTime> start = std::nullopt, Pace pace = Pace::fast);

    DateTime now() const override;
    Duration begin_wait(Duration length) override;

    void set(DateTime moment);
    void advance(Duration length) { skipped_ += length; }

    /// Every pause, step delay and time-out so far, in order.
    const std::vector<Duration>& waits() const { return waits_; }
    void forget_waits() { waits_.clear(); }

private:
    Pace pace_;
    DateTime start_;
    std::chrono::steady_clock::time_point started_;
    Duration skipped_{};
    std::vector<Duration> waits_;
};

} // namespace zur::standin
