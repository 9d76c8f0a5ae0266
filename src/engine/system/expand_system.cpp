#include "engine/system/expand_system.h"

#include <algorithm>

namespace engine {
namespace {

// The ways and outcome lists of `count` matches live in run.full; like every engine list
// they are charged to the call's memory, so that the guard and the free-memory figure see
// them.
bool ChargeMatchLists(EngineCall& run, std::size_t count) {
    run.AllocateChecked<std::uint16_t>(count);
    if (!run.Stopped()) run.AllocateChecked<MatchCoverage>(count);
    return !run.Stopped();
}

}  // namespace

void ExpandSystem(EngineCall& run) {
    if (!ChargeMatchLists(run, std::min<std::size_t>(run.record.matchCount, kMaxMatches))) return;
    run.full = BuildFullSystem(run.record);
    // A match without any covered outcome (only a damaged record holds one) leaves no row.
    if (run.full.fullSize == 0 || run.full.fullSize > kMaxFullSize) {
        run.StopWithMessage("Dieses Mehrwegsystem kann nicht behandelt werden !");
        return;
    }
    ChargeMatchLists(run, run.full.multiWayCount);
}

}  // namespace engine
