#pragma once
// The stake: what a player pays per tip row, and so what a reduced system costs. Amounts
// on the screen and in the program's files are in "EUR" (code page 437 has no euro sign).
#include <cstdint>
#include <string>

#include "engine/call/engine_request.h"
#include "engine/output/euro_amount.h"

namespace engine {

// Settable from 0,01 to 99,99 EUR (kDefaultStakeCents unless set).
inline constexpr std::uint16_t kMaxStakeCents = 9999;

constexpr bool IsStake(Cents cents) {
    return cents >= 1 && cents <= kMaxStakeCents;
}

constexpr Cents SystemCost(std::uint16_t rows, Cents stakePerRow) {
    return rows * stakePerRow;
}

// "2,50 EUR".
std::string EuroWithUnit(Cents cents);
// "5 Reihen" ("1 Reihe" for one).
std::string RowsText(std::uint16_t rows);
// "5 Reihen zu 0,50 EUR" ("1 Reihe" for one).
std::string RowsAtStakeText(std::uint16_t rows, Cents stakePerRow);
// "5 Reihen zu 0,50 EUR = 2,50 EUR".
std::string StakeText(std::uint16_t rows, Cents stakePerRow);

}  // namespace engine
