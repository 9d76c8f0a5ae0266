#pragma once
// The print command: the last reduced system on the printer, printed by the engine, its
// verdict shown in an information box. The command line prints the same way.
#include <string_view>

#include "engine/run/run_engine.h"
#include "program/commands/command_context.h"
#include "program/run/engine_run.h"

namespace results {

inline constexpr std::string_view kNoPrintText =
    "Drucken nicht möglich. Bitte neue Kürzung durchführen !"_cp437;

// Refused with kNoPrintText while there is no valid result; otherwise the engine prints the
// last result, and its verdict goes to takeVerdict.
void PrintLastResult(program::ProgramState& state, program::CommandFrame& frame,
                     const std::function<void(std::string verdict)>& takeVerdict);

void PrintSystem(const program::CommandContext& context);

}  // namespace results
