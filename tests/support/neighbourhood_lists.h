#pragma once
// Every row's neighbourhood in the full system, row 1's first, as one list: what the maximum
// method's search and its local search are given.
#include <cstdint>
#include <vector>

#include "engine/system/full_system.h"

namespace testing_support {

std::vector<std::uint16_t> NeighbourhoodLists(const engine::FullSystem& system);

}  // namespace testing_support
