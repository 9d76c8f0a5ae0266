/*
 * Merges the characters that RowToText gives for a row with the outcomes of the matches that do
 * not vary.
 */
#include "engine/system/tip_row.h"

namespace engine {

TipRow RowToTipRow(const FullSystem& system, std::uint16_t row) {
    const MultiWayRow text = RowToText(system, row);
    TipRow tips;
    int k = 0;
    for (int m = 0; m < system.matchCount; ++m) {
        char c = ' ';
        if (system.matchWays[m] >= 2) {
            // k advances only here, in the order in which BuildFullSystem numbered the multi-way
            // matches.
            c = text.chars[k++];
        } else {
            // A match without a covered outcome stays blank.
            for (char outcome : system.matchOutcomes[m])
                if (outcome != ' ' && c == ' ') c = outcome;
        }
        tips.chars[m] = c;
    }
    tips.length = static_cast<std::uint8_t>(system.matchCount);
    return tips;
}

}  // namespace engine
