#pragma once
// The winner command: the winning row asked for, the last reduced system evaluated
// against it by the engine, and the wins shown, or the engine's verdict when it failed.
// The command line evaluates the same way.
#include <functional>
#include <string>
#include <string_view>

#include "platform/os/cp437.h"
#include "program/commands/command_context.h"
#include "program/commands/command_frame.h"

namespace results {

inline constexpr std::string_view kNoWinnersText =
    "Gewinnermittlung nicht möglich. Bitte neue Kürzung durchführen !"_cp437;

// The engine's evaluation of the last result against the row (one outcome per match):
// `counted` once it has written VELTS.TRG, or any other verdict to otherVerdict.
void CountWinners(program::ProgramState& state, program::CommandFrame& frame,
                  const std::string& winningRow, const std::function<void()>& counted,
                  const std::function<void(std::string verdict)>& otherVerdict);

// The wins of classes 1 to 4 from VELTS.TRG into the program state's counters; a file that
// cannot be opened or read is reported and leaves the counters it did not reach (false).
bool ReadWinnerCounts(program::ProgramState& state, program::CommandFrame& frame);

// Refused with kNoWinnersText while there is no valid result.
void DetermineWinners(const program::CommandContext& context);

}  // namespace results
