#pragma once
// The print command: the last reduced system on the printer, printed by the engine, its
// verdict shown in an information box. The command line prints the same way.
#include <string_view>

#include "engine/call/engine_outcome.h"
#include "platform/os/cp437.h"
#include "program/commands/command_context.h"
#include "program/run/engine_run.h"

namespace results {

inline constexpr std::string_view kNoPrintText =
    "Drucken nicht möglich. Bitte neue Kürzung durchführen !"_cp437;

// Refused with kNoPrintText while there is no valid result; otherwise the engine prints the
// last result, and its outcome goes to takeOutcome.
void PrintLastResult(program::ProgramState& state, program::CommandFrame& frame,
                     const std::function<void(const engine::EngineOutcome& outcome)>& takeOutcome);

void PrintSystem(const program::CommandContext& context);

}  // namespace results
