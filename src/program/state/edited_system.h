#pragma once
// The one system the user works on: matches, covered outcomes, draw character, reduction
// method and its parameters, and the values derived from the coverage.
#include <array>
#include <cstdint>
#include <string>

#include "engine/call/engine_request.h"
#include "engine/system/coverage_counts.h"
#include "engine/system/reduction_method.h"
#include "engine/system/system_record.h"

namespace program {

inline constexpr char kBlank = ' ';

struct EditedSystem {
    std::uint16_t matchCount = 11;
    char drawCharacter = '0';
    std::array<engine::MatchCoverage, engine::kMaxMatches> coverage = [] {
        std::array<engine::MatchCoverage, engine::kMaxMatches> all{};
        all.fill({kBlank, '0', kBlank});
        return all;
    }();
    engine::ReductionMethod method = engine::ReductionMethod::kMinus1Fast;
    // Home wins, draws, away wins among the multi-way matches; negative: any number.
    engine::PermutationCounts permutationCounts{};
    std::int16_t basicTipClass = 1;  // 1 to 4

    // Taken from Counts() by DeriveMultiWayData, at the moments the system changes.
    std::uint16_t maxWays = 1;
    std::uint16_t multiWayCount = 0;
    std::array<std::uint16_t, 3> multiWayOutcomeCounts{};

    // Item of the draw-character choice: 0 for "0", 1 for "X".
    int DrawItem() const { return drawCharacter == 'X' ? 1 : 0; }
    // What the coverage of matches 1 to matchCount gives, as it stands now.
    engine::CoverageCounts Counts() const;
    // The three column characters of match m (1-based), blanks included.
    std::string MatchCoverageText(int m) const;
    void DeriveMultiWayData();
    // The new draw character, also in column 2 of every match that covers the draw. The
    // number of ways does not change, so the derived values stay as they are.
    void ChangeDrawCharacter(char character);
};

}  // namespace program
