#include "program/state/edited_system.h"

namespace program {

int EditedSystem::Ways(int m) const {
    int count = 0;
    for (char c : coverage[m - 1]) count += c != kBlank;
    return count;
}

std::string EditedSystem::MatchCoverageText(int m) const {
    const engine::MatchCoverage& c = coverage[m - 1];
    return {c[0], c[1], c[2]};
}

void EditedSystem::DeriveMultiWayData() {
    maxWays = 0;
    multiWayCount = 0;
    multiWayOutcomeCounts = {};
    for (int m = 1; m <= matchCount; ++m) {
        int w = Ways(m);
        if (w > maxWays) maxWays = static_cast<std::uint16_t>(w);
        if (w < 2) continue;
        ++multiWayCount;
        const engine::MatchCoverage& c = coverage[m - 1];
        if (c[0] == '1') ++multiWayOutcomeCounts[0];
        if (c[1] == drawCharacter) ++multiWayOutcomeCounts[1];
        if (c[2] == '2') ++multiWayOutcomeCounts[2];
    }
}

}  // namespace program
