#include "platform/os/clock.h"

#include <ctime>

namespace os {

DateTime SystemClock::Now() {
    // The precise clock, as the wake-ups use it: time() reads a coarse one that lags by up
    // to a tick, and just after a wake-up on the second would still give the one before.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return {static_cast<std::uint16_t>(local.tm_year + 1900),
            static_cast<std::uint16_t>(local.tm_mon + 1),
            static_cast<std::uint16_t>(local.tm_mday),
            static_cast<std::uint16_t>(local.tm_hour),
            static_cast<std::uint16_t>(local.tm_min),
            static_cast<std::uint16_t>(local.tm_sec)};
}

std::chrono::milliseconds SystemClock::Steady() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

std::uint32_t PackDateTime(const DateTime& time) {
    std::uint32_t year = time.year >= 1980 ? time.year - 1980u : 0u;
    return (year & 0x7F) << 25 | (time.month & 0x0Fu) << 21 | (time.day & 0x1Fu) << 16 |
           (time.hour & 0x1Fu) << 11 | (time.minute & 0x3Fu) << 5 | ((time.second / 2u) & 0x1Fu);
}

}  // namespace os
