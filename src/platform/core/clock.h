#pragma once

#include "platform/core/dates.h"

#include <chrono>

namespace zur {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// The source of every "now", and the judge of how long a pause, a step timer or a message's time-out really takes.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time.
    virtual DateTime now() const = 0;
    /// Announces that a wait of `length` begins, and answers how much real time to spend on it.
    virtual Duration begin_wait(Duration length) = 0;

    Date today() const { return now().date(); }
};

/// The machine's clock, on which a wait takes as long as it says.
class SystemClock final : public Clock {
public:
    DateTime now() const override;
    Duration begin_wait(Duration length) override { return length; }
};

} // namespace zur
