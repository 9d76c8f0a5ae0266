/*
 * Counts the rows near a given row and prepares the steps that lead to them. The NeighbourhoodWalk
 * constructor tabulates, by match and own alternative, what to add to a row number to reach each
 * other alternative; DigitsOf finds a row's own alternatives.
 */
#include "engine/system/neighbourhoods.h"

namespace engine {

std::uint16_t NeighbourhoodSize(const FullSystem& system, int radius) {
    if (radius == 1) return system.neighbourhoodSize;
    // A radius other than 1 counts as 2, and each pair of matches adds the rows that differ in
    // both: ways 3, 2, 2 give 5 + 2 + 2 + 1 = 10.
    std::uint32_t pairs = 0;
    for (int a = 0; a < system.multiWayCount; ++a)
        for (int b = a + 1; b < system.multiWayCount; ++b)
            pairs += (system.multiWayWays[a] - 1u) * (system.multiWayWays[b] - 1u);
    return static_cast<std::uint16_t>(system.neighbourhoodSize + pairs);
}

NeighbourhoodWalk::NeighbourhoodWalk(const FullSystem& system, int radius)
    : matches_(system.multiWayCount), radius_(radius), placeValue_(system.placeValue) {
    for (int k = 0; k < matches_; ++k) {
        const int ways = system.multiWayWays[k];
        others_[k] = static_cast<std::uint8_t>(ways - 1);
        for (int own = 0; own < ways; ++own) {
            int t = 0;
            // The cast keeps downward steps negative: at place value 6, alternative 1 of 0 to 2
            // gets the steps -6 and 6.
            for (int a = 0; a < ways; ++a)
                if (a != own)
                    steps_[k][own][t++] = {
                        (a - own) * static_cast<std::int32_t>(system.placeValue[k]),
                        static_cast<std::uint8_t>(a)};
        }
    }
}

RowDigits NeighbourhoodWalk::DigitsOf(std::uint16_t row) const {
    RowDigits digit{};
    std::uint32_t rest = row - 1u;
    for (int k = 0; k < matches_; ++k) {
        digit[k] = static_cast<std::uint8_t>(rest / placeValue_[k]);
        rest %= placeValue_[k];
    }
    return digit;
}

}  // namespace engine
