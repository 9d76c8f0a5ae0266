#pragma once
// The coverings: MINUS1 (fast or by the maximum method) and MINUS2. Each fills
// run.rowList in ascending order of row number, or ends the call through
// run.StopWithMessage.
#include "engine/call/engine_call.h"

namespace engine {

void ReduceMinus1(EngineCall& run, bool maximumMethod);
void ReduceMinus2(EngineCall& run);

}  // namespace engine
