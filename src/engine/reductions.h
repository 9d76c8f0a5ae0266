#pragma once
// The five reductions. Each fills run.rowList in ascending order of row number, or ends
// the call through run.StopWithMessage.
#include "engine/engine_call.h"

namespace engine {

void ReduceMinus1(EngineCall& run, bool maximumMethod);
void ReduceMinus2(EngineCall& run);
void SelectPermutation(EngineCall& run);
void SelectBasicTips(EngineCall& run);

}  // namespace engine
