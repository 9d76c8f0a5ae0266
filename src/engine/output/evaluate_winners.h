#pragma once
// The winner evaluation: how many rows of the reduced system win in prize classes 1 to 4
// (all matches right, one, two, three wrong) against a winning row, written to VELTS.TRG as
// four 16-bit little-endian words; a class that cannot exist in a system of fewer matches
// counts 0. Outcomes are compared by meaning: "0", "x" and "X"
// are all the draw, so a draw character changed since the reduction still matches.
#include <string_view>

#include "engine/call/engine_call.h"
#include "engine/output/reduced_system.h"

namespace engine {

// Counts the rows of the reduced system against the winning row (one character per match;
// missing positions count as wrong). A file that cannot be written stops the call.
void EvaluateWinners(EngineCall& run, const ReducedSystem& reduced, std::string_view winningRow);

}  // namespace engine
