#pragma once
#include "platform/os/clock.h"

namespace os {

// A clock that shows what it was set to; tests move it by hand.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime time = {}) : time_(time) {}
    void Set(DateTime time) { time_ = time; }
    DateTime Now() override { return time_; }

private:
    DateTime time_;
};

}  // namespace os
