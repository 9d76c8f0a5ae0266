#pragma once
// The reduction run: command 109, "A~u~swaehlen", and the step after every accepted match
// input. It checks that the system can be reduced, asks for the method and its parameters,
// hands the system to the engine through VELTS.TRS, and shows the engine's verdict. The
// checks and the run itself are shared with the command line.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/call/engine_request.h"
#include "program/commands/command_context.h"
#include "program/commands/command_frame.h"

namespace input {

// Counts the rows of the full system, then refuses a system without a multi-way match
// ("Das System ist nicht reduzierbar !") or of 65536 rows or more ("Das System ist zu
// groß !"), both centred; nothing when it can be reduced.
std::optional<std::string_view> SystemRefusal(program::ProgramState& state);

// The verdict with what the rows of the new result cost, in two centred lines below it; the
// verdict alone while there is no valid result.
std::string WithStake(const program::ProgramState& state, std::string verdict);

// The run once the method and its parameters stand: the system written aside for VELTS.TRS,
// the report lines released for the engine, the results gone until the engine reports
// success; then the report loaded again and the engine's outcome taken: a result put in
// place gives the reduced row count and makes the results valid; the outcome's text goes to
// showVerdict. Gives the outcome taken (a refusal without a message when there was none). A
// VELTS.TRS that cannot be written ends the program with the I/O error report.
engine::EngineOutcome RunChosenReduction(
    program::ProgramState& state, program::CommandFrame& frame, engine::EngineRequest request,
    const std::function<void(std::string verdict)>& showVerdict);

// A refused system gets the beeping error, before any dialog. Any cancelled dialog or
// refused method ends the command with nothing changed but the method chosen. Otherwise
// RunChosenReduction under the progress window, the verdict in an information box.
void RunReduction(const program::CommandContext& context);

}  // namespace input
