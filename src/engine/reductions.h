#pragma once
// The five reductions. Each fills run.rowList in ascending order of row number, or ends
// the call through run.StopWithMessage.
#include "engine/engine_run.h"

namespace engine {

void ReduceMinus1(EngineRun& run, bool maximumMethod);
void ReduceMinus2(EngineRun& run);
void SelectPermutation(EngineRun& run);
void SelectBasicTips(EngineRun& run);

}  // namespace engine
