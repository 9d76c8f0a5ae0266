#pragma once
// The guarantee table as text for an output window, in code page 437 and at most 78
// columns: the report's header, what the figures assume, the prize classes with the
// outcomes they are won in and the rows winning them per outcome, the guaranteed class and
// the win plan, cut after 1000 lines with a note; below the guaranteed class, what the rows
// cost at the stake per row.
#include <string>
#include <vector>

#include "engine/output/guarantee_table.h"
#include "engine/output/reduced_system.h"
#include "engine/output/stake.h"

namespace engine {

inline constexpr std::size_t kMaxWinPlanLines = 1000;
// The lines of the longest table.
inline constexpr std::size_t kMaxGuaranteeLines = 40 + kMaxWinPlanLines;

std::vector<std::string> GuaranteeLines(const ReducedSystem& reduced, const GuaranteeTable& table,
                                        Cents stakePerRow = kDefaultStakeCents);

}  // namespace engine
