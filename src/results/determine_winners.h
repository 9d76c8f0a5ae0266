#pragma once
// The winner command: the winning row asked for, the last reduced system evaluated
// against it by the engine, and the wins shown, or the engine's verdict when it failed.
#include <string_view>

#include "platform/os/cp437.h"
#include "program/commands/command_context.h"

namespace results {

// The refusal while there is no valid result; the guarantee command gives it too.
inline constexpr std::string_view kNoResultToEvaluate =
    "Gewinnermittlung nicht möglich. Bitte neue Kürzung durchführen !"_cp437;

void DetermineWinners(const program::CommandContext& context);

}  // namespace results
