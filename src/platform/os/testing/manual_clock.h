#pragma once
#include "platform/os/clock.h"

namespace os {

// A clock that shows what it was set to; tests move it by hand. Its steady time moves on
// by the step at every reading.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime time = {}) : time_(time) {}
    void Set(DateTime time) { time_ = time; }
    void StepSteadyBy(std::chrono::milliseconds step) { steadyStep_ = step; }
    DateTime Now() override { return time_; }
    std::chrono::milliseconds Steady() override { return steady_ += steadyStep_; }

private:
    DateTime time_;
    std::chrono::milliseconds steady_{0};
    std::chrono::milliseconds steadyStep_{0};
};

}  // namespace os
