#pragma once
// The selections: the rows of a permutation (counts of home wins, draws and away wins
// among the multi-way matches) and of a basic-tip class. Each returns the kept rows in
// ascending order of row number, or ends the call through run.StopWithMessage.
#include <cstdint>
#include <optional>

#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"
#include "engine/system/row_number_list.h"

namespace engine {

RowNumberList SelectPermutation(EngineCall& run, const FullSystem& system,
                                const PermutationCounts& counts);
// Without a class the call stops with the parameter error.
RowNumberList SelectBasicTips(EngineCall& run, const FullSystem& system,
                              std::optional<std::int16_t> basicTipClass);

}  // namespace engine
