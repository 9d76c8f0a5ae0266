#pragma once
// The selections: the rows of a permutation (counts of home wins, draws and away wins
// among the multi-way matches) and of a basic-tip class. Each fills run.rowList in
// ascending order of row number, or ends the call through run.StopWithMessage.
#include "engine/call/engine_call.h"

namespace engine {

void SelectPermutation(EngineCall& run);
void SelectBasicTips(EngineCall& run);

}  // namespace engine
