#pragma once
// What a reduced system guarantees: over every outcome of its full system (every
// combination of the tipped outcomes, so the single-way matches are always right), how many
// kept rows win in each prize class (prize_classes.h).
#include <array>
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/output/prize_classes.h"
#include "engine/system/full_system.h"

namespace engine {

// The rows winning in classes 1 to 4 in one outcome.
using ClassWins = std::array<std::uint16_t, kMaxPrizeClasses>;

struct ClassFigures {
    std::uint32_t outcomesWon = 0;  // outcomes in which at least one row wins the class
    std::uint16_t least = 0;        // the fewest rows winning the class in one outcome
    std::uint16_t most = 0;         // the most
    std::uint64_t rowsWon = 0;      // summed over all outcomes, for the mean
    bool operator==(const ClassFigures&) const = default;
};

// One line of the win plan: the wins of each class, and in how many outcomes they come.
struct WinPlanLine {
    ClassWins wins{};
    std::uint32_t outcomes = 0;
    bool operator==(const WinPlanLine&) const = default;
};

struct GuaranteeTable {
    std::uint32_t outcomes = 0;  // the rows of the full system
    int classes = 0;             // one more than the matches, at most four
    std::array<ClassFigures, kMaxPrizeClasses> byClass{};
    // The best class c that every outcome gives some row, c or better; 0 for none.
    int guaranteedClass = 0;
    // Every combination of wins that comes up, the most frequent first, among equally
    // frequent ones the better wins first (more in class 1, then in class 2, ...).
    std::span<const WinPlanLine> plan;
};

// The table of the rows kept of the full system. Its lists come from the call's memory:
// when the memory guard refuses them, the call stops and the table is empty.
GuaranteeTable ComputeGuaranteeTable(EngineCall& run, const FullSystem& full,
                                     std::span<const std::uint16_t> rows);

}  // namespace engine
