#pragma once
// The covering shared by MINUS1 (fast method) and MINUS2: keep choosing the lowest-numbered
// row whose neighbourhood holds the most rows not yet covered, until every row is covered.
#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"

namespace engine {

struct CoverNeighbourhood {
    int radius;                   // 1 for MINUS1, 2 for MINUS2
    bool refreshEachRow = false;  // refresh the memory view at every covered row as well
};

// The chosen rows in the order they were chosen, or the call stopped.
RowNumberList GreedyCover(EngineCall& run, const FullSystem& system,
                          CoverNeighbourhood neighbourhood);
// Sorts the used entries of the list ascending.
void SortRowNumbers(RowNumberList& list);

}  // namespace engine
