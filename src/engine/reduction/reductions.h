#pragma once
// The coverings: MINUS1 (fast or by the maximum method) and MINUS2, and any method by its code.
// Each returns the kept rows in ascending order of row number, or ends the call through
// run.StopWithMessage.
#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"

namespace engine {

RowNumberList ReduceMinus1(EngineCall& run, const FullSystem& system, bool maximumMethod);
RowNumberList ReduceMinus2(EngineCall& run, const FullSystem& system);
// The system reduced by the method, with the parameters of the call's request.
RowNumberList ReduceBy(EngineCall& run, ReductionMethod method, const FullSystem& system);

}  // namespace engine
