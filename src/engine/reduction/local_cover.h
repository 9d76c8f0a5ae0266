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

// The moves at each size, by row of the system, before the search gives up.
inline constexpr std::uint32_t kMovesPerRow = 100;

// Whether the search found a covering of `size` rows (at most kMovesPerRow * fullSize moves
// at each size on the way down); if so, `cover` (size entries) holds its rows in no order.
// False as well when the call was stopped. `neighbourhoods` holds every row's neighbourhood
// (neighbourhoodSize rows each, row 1 first).
bool FindCoverLocally(EngineCall& run, const FullSystem& system,
                      std::span<const std::uint16_t> neighbourhoods, std::uint32_t size,
                      std::span<std::uint16_t> cover);

}  // namespace engine
