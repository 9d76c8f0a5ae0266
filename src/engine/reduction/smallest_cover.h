#pragma once
// The MINUS1 maximum method: the smallest number of rows within distance one of every
// row, and among the sets of that size the first in lexicographic order of their
// ascending listings.
#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"

namespace engine {

// The rows of the covering ascending, or the call stopped.
RowNumberList FindSmallestCover(EngineCall& run, const FullSystem& system);

}  // namespace engine
