#pragma once
// The methods compared on the system as entered, before it is reduced: each method's rows
// and the class they guarantee, as "AUSWAHL" and the command line show them. The engine
// tries them in memory; no result file changes.
#include <functional>
#include <string>
#include <vector>

#include "program/commands/command_frame.h"
#include "program/state/program_state.h"

namespace input {

// The comparison through the frame's engine call: its lines (code page 437) to `showLines`,
// an outcome other than success (an abort, a file error) to `showFailure`. The system must
// have passed SystemRefusal.
void CompareMethods(program::ProgramState& state, program::CommandFrame& frame,
                    const std::function<void(std::vector<std::string> lines)>& showLines,
                    const std::function<void(const engine::EngineOutcome& outcome)>& showFailure);

}  // namespace input
