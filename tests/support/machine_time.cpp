#include "support/machine_time.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace testing_support {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr double kBuildFactor = 2;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kBuildFactor = 2;
#else
constexpr double kBuildFactor = 1;
#endif
#else
constexpr double kBuildFactor = 1;
#endif

// A load far beyond the cores stretches no further: the wait stays a bound.
constexpr double kMostStretch = 20;

double LoadPerCore() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    cpu_set_t cores;
    const int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return load / std::max(count, 1);
}

double Stretch() {
    if (const char* given = std::getenv("VELTRON_TIME_SCALE")) {
        const double scale = std::atof(given);
        if (scale >= 1) return scale;
    }
    return std::clamp(LoadPerCore(), 1.0, kMostStretch) * kBuildFactor;
}

}  // namespace

std::chrono::milliseconds ScaledToMachine(std::chrono::milliseconds quiet) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(quiet * Stretch());
}

}  // namespace testing_support
