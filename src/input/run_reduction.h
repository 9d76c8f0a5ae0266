#pragma once
// The reduction run: command 109, "A~u~swaehlen", and the step after every accepted match
// input. It checks that the system can be reduced, asks for the method and its parameters,
// hands the system to the engine through VELTS.TRS, and shows the engine's verdict.
#include "program/commands/command_context.h"

namespace input {

// A system without a multi-way match or of 65536 rows or more is refused with the beeping
// error, before any dialog. Any cancelled dialog or refused method ends the command with
// nothing changed but the method chosen. Otherwise the last results count as gone until
// the engine reports success: its row count is then the reduced row count and the results
// are valid again. A VELTS.TRS that cannot be written ends the program with the I/O error
// report.
void RunReduction(const program::CommandContext& context);

}  // namespace input
