#include "engine/reduction/reductions.h"

#include "engine/reduction/greedy_cover.h"
#include "engine/reduction/selections.h"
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

RowNumberList ReduceBy(EngineCall& run, ReductionMethod method, const FullSystem& system) {
    switch (method) {
        case ReductionMethod::kMinus1Fast:
            return ReduceMinus1(run, system, false);
        case ReductionMethod::kMinus1Maximum:
            return ReduceMinus1(run, system, true);
        case ReductionMethod::kMinus2:
            return ReduceMinus2(run, system);
        case ReductionMethod::kPermutation:
            return SelectPermutation(run, system, run.Request().permutationCounts);
        case ReductionMethod::kBasicTip:
            return SelectBasicTips(run, system, run.Request().basicTipClass);
    }
    return {};
}

}  // namespace engine
