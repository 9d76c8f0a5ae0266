#include "engine/reduction/reductions.h"

#include "engine/reduction/greedy_cover.h"
#include "engine/reduction/smallest_cover.h"
#include "engine/system/neighbourhoods.h"
#include "platform/os/cp437.h"

namespace engine {

void ReduceMinus1(EngineCall& run, bool maximumMethod) {
    if (run.full.neighbourhoodSize > kMaxMinus1NeighbourhoodSize) {
        run.StopWithMessage("Dieses Mehrwegsystem kann auf M1 nicht reduziert werden !"_cp437);
        return;
    }
    if (maximumMethod) {
        FindSmallestCover(run);
        return;
    }
    GreedyCover(run, {.radius = 1});
    if (run.Stopped()) return;
    SortRowNumbers(run.rowList);
}

void ReduceMinus2(EngineCall& run) {
    GreedyCover(run, {.radius = 2, .refreshEachRow = true});
    if (run.Stopped()) return;
    SortRowNumbers(run.rowList);
}

}  // namespace engine
