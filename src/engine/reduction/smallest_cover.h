#pragma once
// The MINUS1 maximum method: the smallest number of rows within distance one of every
// row, and among the sets of that size the first in lexicographic order of their
// ascending listings.
#include <cstdint>

#include "engine/call/engine_call.h"
#include "engine/reduction/cover_search.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"

namespace engine {

// How much searching a covering took: the nodes of every completion search, the probes'
// and the threads' included, and how many of its nodes were handed to threads; and how far
// it came, for a search cut short too: the largest size shown to have no covering (0 none)
// and the smallest covering found on the way (0 none).
struct SearchEffort {
    std::uint64_t nodes = 0;
    std::uint64_t splits = 0;
    std::uint32_t ruledOut = 0;
    std::uint32_t best = 0;
};

// The rows of the covering ascending, or the call stopped: on every thread of the machine,
// or as `threads` says (the rows are the same for any number).
RowNumberList FindSmallestCover(EngineCall& run, const FullSystem& system);
RowNumberList FindSmallestCover(EngineCall& run, const FullSystem& system, SearchEffort& effort,
                                SearchThreads threads);

}  // namespace engine
