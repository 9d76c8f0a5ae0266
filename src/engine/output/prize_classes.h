#pragma once
// The prize classes of today's pools: class c is won by a row with c - 1 wrong matches, so
// class 1 is all right and class 4 three wrong. A class exists in a system of at least
// c - 1 matches: classes 1 and 2 for one match, 1 to 3 for two, all four from three on.
#include <algorithm>

namespace engine {

inline constexpr int kMaxPrizeClasses = 4;

constexpr int PrizeClasses(int matchCount) {
    return std::min(matchCount + 1, kMaxPrizeClasses);
}

}  // namespace engine
