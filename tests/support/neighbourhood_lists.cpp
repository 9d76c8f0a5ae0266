/*
 * Appends the radius 1 neighbourhood of each row, in row order, to one vector without separators
 * or lengths.
 */
#include "support/neighbourhood_lists.h"

#include "engine/system/neighbourhoods.h"

namespace testing_support {

std::vector<std::uint16_t> NeighbourhoodLists(const engine::FullSystem& system) {
    std::vector<std::uint16_t> lists;
    const engine::NeighbourhoodWalk walk(system, 1);
    // Wider than a row number, so that the loop also ends at a full size of 65535.
    for (std::uint32_t r = 1; r <= system.fullSize; ++r)
        walk.ForEach(static_cast<std::uint16_t>(r),
                     [&](std::uint16_t member) { lists.push_back(member); });
    return lists;
}

}  // namespace testing_support
