/*
 * Derives the way counts and the full system's size in one pass over the matches: ways 3, 2, 1
 * give 6 rows, a maximum of 3 and two multi-way matches.
 */
#include "engine/system/coverage_counts.h"

#include <algorithm>

namespace engine {

CoverageCounts CountCoverage(std::span<const MatchCoverage> matches, char drawCharacter) {
    CoverageCounts counts;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const MatchCoverage& columns = matches[i];
        const auto ways = static_cast<std::uint16_t>(
            std::count_if(columns.begin(), columns.end(), [](char c) { return c != ' '; }));
        counts.ways[i] = ways;
        counts.maxWays = std::max(counts.maxWays, ways);
        counts.rows *= ways;
        // Single-way matches already count in ways, maxWays and rows, but must stay out of the
        // multi-way totals below.
        if (ways < 2) continue;
        ++counts.multiWayCount;
        ++(ways == 2 ? counts.twoWayCount : counts.threeWayCount);
        if (columns[0] == '1') ++counts.multiWayOutcomeCounts[0];
        if (columns[1] == drawCharacter) ++counts.multiWayOutcomeCounts[1];
        if (columns[2] == '2') ++counts.multiWayOutcomeCounts[2];
    }
    return counts;
}

}  // namespace engine
