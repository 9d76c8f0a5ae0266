/*
 * Covers the system greedily with radius 2, then sorts the rows unless stopped.
 */
#include "engine/greedy_cover.h"
#include "engine/reductions.h"

namespace engine {

void ReduceMinus2(EngineCall& run) {
    GreedyCover(run, {.radius = 2, .refreshEachRow = true});
    if (run.Stopped()) return;
    SortRowNumbers(run.rowList);
}

}  // namespace engine
