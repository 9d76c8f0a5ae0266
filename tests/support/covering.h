#pragma once
// The guarantee of the covering reductions: every row of the full system lies within the
// method's distance of a kept row, judged by the literal neighbourhoods.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "engine/system/full_system.h"

namespace testing_support {

// Success, or the first row that no kept row's neighbourhood of this radius (1 or 2) holds.
testing::AssertionResult IsCovering(const engine::FullSystem& system,
                                    std::span<const std::uint16_t> kept, int radius);

}  // namespace testing_support
