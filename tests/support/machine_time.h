#pragma once
// How long a test waits for something that comes at once on a quiet machine: the time given,
// stretched by how much busier the machine is than it has cores for this process (the load
// average over the last minute), and doubled in a sanitized build. VELTRON_TIME_SCALE, a
// number of at least 1, sets the stretch instead.
#include <chrono>

namespace testing_support {

std::chrono::milliseconds ScaledToMachine(std::chrono::milliseconds quiet);

}  // namespace testing_support
