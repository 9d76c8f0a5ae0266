#include "engine/system/expand_system.h"

#include <algorithm>

namespace engine {
namespace {

// The ways and outcome lists of `count` matches live in the full system; like every engine
// list they are charged to the call's memory, so that the guard and the free-memory figure see
// them.
bool ChargeMatchLists(EngineCall& run, std::size_t count) {
    run.AllocateChecked<std::uint16_t>(count);
    if (!run.Stopped()) run.AllocateChecked<MatchCoverage>(count);
    return !run.Stopped();
}

}  // namespace

FullSystem ExpandSystem(EngineCall& run, const SystemRecord& record) {
    if (!ChargeMatchLists(run, std::min<std::size_t>(record.matchCount, kMaxMatches))) return {};
    const FullSystem full = BuildFullSystem(record);
    // A match without any covered outcome (only a damaged record holds one) leaves no row.
    if (full.fullSize == 0 || full.fullSize > kMaxFullSize) {
        run.StopWithMessage("Dieses Mehrwegsystem kann nicht behandelt werden !");
        return {};
    }
    if (!ChargeMatchLists(run, full.multiWayCount)) return {};
    return full;
}

}  // namespace engine
