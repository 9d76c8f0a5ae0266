/*
 * Picks the covering method for radius 1, after turning away systems whose spheres exceed the
 * limit that also sizes the fixed arrays of the complete search. That search already builds its
 * rows in ascending order; the greedy ones are sorted here.
 */
#include "engine/greedy_cover.h"
#include "engine/maximum_method.h"
#include "engine/reductions.h"
#include "engine/spheres.h"
#include "platform/os/cp437.h"

namespace engine {

void ReduceMinus1(EngineCall& run, bool maximumMethod) {
    if (run.full.sphereSize > kMaxMinus1SphereSize) {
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

}  // namespace engine
