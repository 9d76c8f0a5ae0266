/*
 * Turns a system record into its full system and converts between a row's number and its text.
 * BuildFullSystem fills the tables once; RowToText and TextToRow only read them, one taking the
 * row number apart by the place values, the other adding it up again.
 */
#include "engine/system/full_system.h"

#include "engine/system/coverage_counts.h"

namespace engine {

FullSystem BuildFullSystem(const SystemRecord& record) {
    FullSystem system;
    system.matchCount = record.matchCount < kMaxMatches ? record.matchCount : kMaxMatches;
    const CoverageCounts counts =
        CountCoverage(std::span(record.grid).first(system.matchCount), record.drawCharacter);
    system.matchWays = counts.ways;
    system.fullSize = counts.rows;
    system.twoWayCount = counts.twoWayCount;
    system.threeWayCount = counts.threeWayCount;
    for (int i = 0; i < system.matchCount; ++i) {
        const MatchCoverage& columns = record.grid[i];
        const std::uint16_t ways = counts.ways[i];
        system.matchOutcomes[i] = columns;
        // The total starts at 1 for the row itself and gains one row per other alternative: ways
        // 3, 2 and 1 give 1 + 2 + 1 + 0 = 4.
        system.neighbourhoodSize = static_cast<std::uint16_t>(system.neighbourhoodSize + ways - 1);
        if (ways < 2) continue;
        int k = system.multiWayCount++;
        system.multiWayWays[k] = ways;
        system.multiWayOutcomes[k] = columns;
        int a = 0;
        for (char c : columns)
            if (c != ' ') system.alternatives[k][a++] = c;
    }
    // Filled from the last match backwards, so that the last varies fastest: ways 3, 2, 3 give the
    // place values 6, 3, 1.
    std::uint32_t place = 1;
    for (int k = system.multiWayCount - 1; k >= 0; --k) {
        system.placeValue[k] = place;
        place *= system.multiWayWays[k];
    }
    return system;
}

MultiWayRow RowToText(const FullSystem& system, std::uint16_t row) {
    MultiWayRow text;
    // Rows count from 1, digits from 0, so row must be 1 to fullSize. With places 6, 3, 1 row 12
    // leaves 11 and gives the digits 1, 1, 2.
    std::uint32_t rest = row - 1u;
    for (int k = 0; k < system.multiWayCount; ++k) {
        std::uint32_t digit = rest / system.placeValue[k];
        rest %= system.placeValue[k];
        text.chars[k] = system.alternatives[k][digit];
    }
    text.length = static_cast<std::uint8_t>(system.multiWayCount);
    return text;
}

std::uint16_t TextToRow(const FullSystem& system, const MultiWayRow& text) {
    std::uint32_t row = 1;
    for (int k = 0; k < system.multiWayCount; ++k) {
        // A character that is no alternative of the match counts as its last one.
        int a = 0;
        while (a + 1 < system.multiWayWays[k] && system.alternatives[k][a] != text.chars[k]) ++a;
        row += a * system.placeValue[k];
    }
    return static_cast<std::uint16_t>(row);
}

}  // namespace engine
