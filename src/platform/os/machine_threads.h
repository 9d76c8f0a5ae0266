#pragma once
// How many threads the machine gives this process: the processors it may run on (a
// `taskset` or a container's limit included), at least one.
#include <cstdint>

namespace os {

std::uint32_t MachineThreads();

}  // namespace os
