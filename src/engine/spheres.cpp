/*
 * Adds to sphereSize the changes in exactly two multi-way matches: for ways 3, 3, 2 that is 4 + 2
 * + 2 = 8.
 */
#include "engine/spheres.h"

namespace engine {

std::uint16_t Sphere2Size(const FullSystem& system) {
    std::uint32_t pairs = 0;
    for (int a = 0; a < system.multiWayCount; ++a)
        for (int b = a + 1; b < system.multiWayCount; ++b)
            pairs += (system.multiWayWays[a] - 1u) * (system.multiWayWays[b] - 1u);
    return static_cast<std::uint16_t>(system.sphereSize + pairs);
}

}  // namespace engine
