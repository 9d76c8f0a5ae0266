#pragma once
// The MINUS1 maximum method: the smallest number of rows within distance one of every
// row, and among the sets of that size the first in lexicographic order of their
// ascending listings.
#include "engine/call/engine_call.h"

namespace engine {

// Fills run.rowList ascending, or stops the call.
void FindSmallestCover(EngineCall& run);

}  // namespace engine
