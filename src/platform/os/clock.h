#pragma once
// Local date and time, and the packed 32-bit date-time value of the classic file system;
// and a steady clock for how long something has taken.
#include <chrono>
#include <cstdint>

namespace os {

struct DateTime {
    std::uint16_t year = 1980, month = 1, day = 1;
    std::uint16_t hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() = 0;
    // Time since an arbitrary start that never jumps, unlike the time of day.
    virtual std::chrono::milliseconds Steady() = 0;
};

class SystemClock : public Clock {
public:
    DateTime Now() override;
    std::chrono::milliseconds Steady() override;
};

// Bits 25..31 year - 1980, 21..24 month, 16..20 day, 11..15 hour, 5..10 minute,
// 0..4 seconds / 2.
std::uint32_t PackDateTime(const DateTime& time);

}  // namespace os
