#pragma once
// The stake: what a player pays per tip row, and so what a reduced system costs.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/output/euro_amount.h"

namespace engine {

// 0,50 EUR a row, as the pools charge today; settable from 0,01 to 99,99 EUR.
inline constexpr std::uint16_t kDefaultStakeCents = 50;
inline constexpr std::uint16_t kMaxStakeCents = 9999;

constexpr bool IsStake(Cents cents) {
    return cents >= 1 && cents <= kMaxStakeCents;
}

constexpr Cents SystemCost(std::uint16_t rows, Cents stakePerRow) {
    return rows * stakePerRow;
}

// "5 Reihen zu 0,50 EUR = 2,50 EUR" ("1 Reihe" for one), in the currency's sign given.
std::string StakeText(std::uint16_t rows, Cents stakePerRow, std::string_view currency);

}  // namespace engine
