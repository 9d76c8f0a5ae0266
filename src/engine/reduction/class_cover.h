#pragma once
// Coverings made of whole classes of a map onto a smaller group: the improvement run's way to
// the coverings that coding theory builds with structure (the best known ones of seven and
// eight three-way matches among them), which a search row by row does not find. The map sends
// a row to the sum of its alternatives (from 0) times a column of the group for each
// multi-way match: a column of digits 0 to 2 for a three-way match, of 0 and 1 for a two-way
// match, added digit by digit. Where a set X of the group meets every translate of the images
// of a row's neighbourhood, the rows that map into X cover the full system: a row x lies in
// X plus the image of some b within the distance, and x - b maps into X.
#include <chrono>
#include <cstdint>

#include "engine/call/engine_call.h"
#include "engine/reduction/xorshift.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"

namespace engine {

// A covering of fewer than `below` rows found that way, ascending; no rows when none was found
// within the effort, or by the steady time `end`, or when the call was stopped or the user
// asked for the end.
RowNumberList FindClassCover(EngineCall& run, const FullSystem& system, int radius,
                             std::uint32_t below, Xorshift64& random,
                             std::chrono::milliseconds end);

}  // namespace engine
