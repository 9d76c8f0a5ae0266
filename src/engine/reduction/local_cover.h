#pragma once
// A small covering found fast by a local search: the witness that the maximum method's
// search takes for the size it reaches, in place of a search for a first covering. Row by
// row, a covered set moves one of its rows to a neighbouring one until every row is
// covered; each covering found gives up a row and the moves start again, down to the size
// asked for.
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"

namespace engine {

// The size of the smallest covering found on the way down to `size` rows, at most `moves`
// moves at each size, its rows in `cover` (fullSize entries) in no order; 0 when the call
// was stopped. `neighbourhoods` holds every row's neighbourhood (neighbourhoodSize rows
// each, row 1 first).
std::uint32_t FindCoverLocally(EngineCall& run, const FullSystem& system,
                               std::span<const std::uint16_t> neighbourhoods, std::uint32_t size,
                               std::uint64_t moves, std::span<std::uint16_t> cover);

}  // namespace engine
