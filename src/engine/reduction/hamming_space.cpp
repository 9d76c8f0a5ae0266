#include "engine/reduction/hamming_space.h"

namespace engine {

HammingSpace::HammingSpace(EngineCall& run, const FullSystem& system, int radius)
    : system_(system), walk_(system, radius) {
    if (!run.AllocateInto(steps_, NeighbourhoodSize(system, radius))) return;
    std::size_t next = 1;  // the row itself: no change
    const int matches = system.multiWayCount;
    for (int k = 0; k < matches; ++k)
        for (int s = 1; s < system.multiWayWays[k]; ++s) steps_[next++] = {{Of(k, s), {}}};
    if (radius < 2) return;
    for (int i = 0; i < matches; ++i)
        for (int j = i + 1; j < matches; ++j)
            for (int s = 1; s < system.multiWayWays[i]; ++s)
                for (int t = 1; t < system.multiWayWays[j]; ++t)
                    steps_[next++] = {{Of(i, s), Of(j, t)}};
}

std::uint16_t HammingSpace::Apply(std::uint16_t row, const NeighbourStep& step) const {
    std::int32_t result = row;
    for (const Change& change : step) {
        if (change.step == 0) continue;
        const std::int32_t ways = system_.multiWayWays[change.match];
        const auto place = static_cast<std::int32_t>(system_.placeValue[change.match]);
        const std::int32_t own = (row - 1) / place % ways;
        result += ((own + change.step) % ways - own) * place;
    }
    return static_cast<std::uint16_t>(result);
}

}  // namespace engine
