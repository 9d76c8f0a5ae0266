/*
 * Marks every row in the neighbourhoods of the kept rows, then looks for the first row left
 * unmarked.
 */
#include "support/covering.h"

#include <vector>

#include "reference/literal_procedures.h"

namespace testing_support {

testing::AssertionResult IsCovering(const engine::FullSystem& system,
                                    std::span<const std::uint16_t> kept, int radius) {
    const reference::Neighbourhoods neighbourhoods = radius == 1
                                                         ? reference::Minus1Neighbourhoods(system)
                                                         : reference::Minus2Neighbourhoods(system);
    // One element more than there are rows, because rows are numbered from 1; element 0 is not
    // used.
    std::vector<bool> covered(system.fullSize + 1);
    for (std::uint16_t row : kept) {
        // Must come before the lookup: row 0 would give the index -1.
        if (row < 1 || row > system.fullSize)
            return testing::AssertionFailure() << "kept row " << row << " is not in the system";
        for (std::uint16_t member : neighbourhoods[row - 1]) covered[member] = true;
    }
    for (std::uint32_t r = 1; r <= system.fullSize; ++r)
        if (!covered[r]) return testing::AssertionFailure() << "row " << r << " is not covered";
    return testing::AssertionSuccess();
}

}  // namespace testing_support
