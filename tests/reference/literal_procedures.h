#pragma once
// The calculation procedures written plainly, step by step, with explicit neighbourhood
// records, full rescans and slot-by-slot comparisons. Oracles for the tests and baselines
// for the benchmarks; the program never calls them.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/output/guarantee_table.h"
#include "engine/system/full_system.h"

namespace reference {

using Rows = std::vector<std::uint16_t>;
// One record per row (index row - 1), each with the row itself first.
using Neighbourhoods = std::vector<Rows>;

// The radius-one records of 17 slots (unused slots 0) and the radius-two lists, built
// through RowToText and TextToRow.
Neighbourhoods Minus1Neighbourhoods(const engine::FullSystem& system);
Neighbourhoods Minus2Neighbourhoods(const engine::FullSystem& system);

// The greedy covering over the first `size` slots of the records: the rows in the order
// they are chosen.
Rows GreedyCoverChoices(Neighbourhoods neighbourhoods, std::uint16_t size);

// The maximum method's enumeration of combinations by growing size; empty when more than
// `combinationLimit` combinations would have to be evaluated. Rows ascending.
std::optional<Rows> MaximumMethod(const engine::FullSystem& system, std::uint64_t combinationLimit);

// The selections by one scan of the row texts.
Rows PermutationRows(const engine::FullSystem& system, int home, int draws, int away);
Rows BasicTipRows(const engine::FullSystem& system, int basicTipClass);

// The guarantee table by comparing every outcome of the full system with every kept row.
struct LiteralGuarantee {
    int classes = 0;
    std::array<engine::ClassFigures, engine::kMaxPrizeClasses> byClass{};
    int guaranteedClass = 0;
    std::vector<engine::WinPlanLine> plan;
};
LiteralGuarantee GuaranteeOverEveryOutcome(const engine::FullSystem& system, const Rows& kept);

}  // namespace reference
