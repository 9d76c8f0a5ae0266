#pragma once
// What the covered outcomes of a system's matches give: each match's ways (its covered
// columns), the multi-way matches (two or three ways) and what they cover, and the number
// of rows of the full system, the product of the ways. The engine builds its full system on
// them; the program shows and checks them.
#include <array>
#include <cstdint>
#include <span>

#include "engine/system/system_record.h"

namespace engine {

struct CoverageCounts {
    std::array<std::uint16_t, kMaxMatches> ways{};  // entry i is match i + 1
    std::uint16_t maxWays = 0;
    std::uint16_t multiWayCount = 0;
    std::uint16_t twoWayCount = 0;
    std::uint16_t threeWayCount = 0;
    // Among the multi-way matches, how many cover "1" in column 1, the draw character in
    // column 2 and "2" in column 3: another character in column 2 is a way but no draw.
    std::array<std::uint16_t, 3> multiWayOutcomeCounts{};
    // 1 without matches, 0 when a match covers nothing; 13 three-way matches still fit.
    std::uint32_t rows = 1;
};

// The counts of the given matches, at most kMaxMatches of them.
CoverageCounts CountCoverage(std::span<const MatchCoverage> matches, char drawCharacter);

}  // namespace engine
