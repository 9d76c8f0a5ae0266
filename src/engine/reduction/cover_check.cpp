#include "engine/reduction/cover_check.h"

#include <algorithm>

#include "engine/system/neighbourhoods.h"

namespace engine {

bool CoversFullSystem(EngineCall& run, const FullSystem& system, int radius,
                      std::span<const std::uint16_t> rows) {
    if (std::any_of(rows.begin(), rows.end(),
                    [&](std::uint16_t row) { return row == 0 || row > system.fullSize; }))
        return false;
    const Arena::Mark start = run.Memory().CurrentMark();
    auto covered = run.AllocateChecked<std::uint8_t>(system.fullSize + 1);
    if (run.Stopped()) return false;
    const NeighbourhoodWalk walk(system, radius);
    for (std::uint16_t row : rows)
        walk.ForEach(row, [&](std::uint16_t member) { covered[member] = 1; });
    const bool all = std::all_of(covered.begin() + 1, covered.end(), [](auto c) { return c == 1; });
    run.Memory().ReleaseTo(start);
    return all;
}

}  // namespace engine
