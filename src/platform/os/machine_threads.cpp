#include "platform/os/machine_threads.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace os {

std::uint32_t MachineThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<std::uint32_t>(std::max(1, CPU_COUNT(&allowed)));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace os
