/*
 * Picks the covering method and hands on its rows, sorting the greedy results because GreedyCover
 * lists rows in the order chosen.
 */
#include "engine/reduction/reductions.h"

#include "engine/reduction/greedy_cover.h"
#include "engine/reduction/smallest_cover.h"
#include "engine/system/neighbourhoods.h"
#include "platform/os/cp437.h"

namespace engine {

RowNumberList ReduceMinus1(EngineCall& run, const FullSystem& system, bool maximumMethod) {
    // Tested before either method starts, so no covering is begun here.
    if (system.neighbourhoodSize > kMaxMinus1NeighbourhoodSize) {
        run.StopWithMessage("Dieses Mehrwegsystem kann auf M1 nicht reduziert werden !"_cp437);
        return {};
    }
    // The search fills its entries in ascending order, so no sort follows.
    if (maximumMethod) return FindSmallestCover(run, system);
    RowNumberList kept = GreedyCover(run, system, {.radius = 1});
    SortRowNumbers(kept);
    return kept;
}

RowNumberList ReduceMinus2(EngineCall& run, const FullSystem& system) {
    RowNumberList kept = GreedyCover(run, system, {.radius = 2, .refreshEachRow = true});
    SortRowNumbers(kept);
    return kept;
}

}  // namespace engine
