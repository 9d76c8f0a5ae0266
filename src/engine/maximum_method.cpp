#include "engine/maximum_method.h"

#include "engine/spheres.h"

namespace engine {
namespace {

// Depth-first over the combinations in lexicographic order; `marks` counts for every row
// how many chosen rows cover it.
bool Extend(EngineRun& run, std::span<std::uint16_t> chosen, std::size_t depth,
            std::span<std::uint16_t> marks, std::uint32_t& covered) {
    const FullSystem& system = run.full;
    if (depth == chosen.size()) return covered == system.fullSize;
    const std::uint32_t first = depth == 0 ? 1 : chosen[depth - 1] + 1u;
    const std::uint32_t last = system.fullSize - (chosen.size() - depth - 1);
    for (std::uint32_t x = first; x <= last; ++x) {
        if (run.AbortPoint()) return false;
        const auto row = static_cast<std::uint16_t>(x);
        chosen[depth] = row;
        ForEachSphereMember(system, 1, row, [&](std::uint16_t m) { covered += marks[m]++ == 0; });
        if (Extend(run, chosen, depth + 1, marks, covered)) return true;
        if (run.stopped()) return false;
        ForEachSphereMember(system, 1, row, [&](std::uint16_t m) { covered -= --marks[m] == 0; });
    }
    return false;
}

}  // namespace

void FindSmallestCover(EngineRun& run) {
    const std::uint32_t rows = run.full.fullSize;
    const std::uint32_t sphere = run.full.sphereSize;
    for (std::uint32_t size = (rows + sphere - 1) / sphere; size <= rows; ++size) {
        const Arena::Mark stage = run.arena().mark();
        auto chosen = run.AllocateChecked<std::uint16_t>(size);
        if (run.stopped()) return;
        auto marks = run.AllocateChecked<std::uint16_t>(rows + 1);
        if (run.stopped()) return;
        std::uint32_t covered = 0;
        if (Extend(run, chosen, 0, marks, covered)) {
            run.rowList = {static_cast<std::uint16_t>(size), chosen};
            return;
        }
        if (run.stopped()) return;
        run.arena().releaseTo(stage);
    }
}

}  // namespace engine
