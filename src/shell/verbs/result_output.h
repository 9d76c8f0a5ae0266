#pragma once
// The last result as the command line prints it, in UTF-8: the report VELTS.BLD line by
// line, or the kept rows of VELTS.TRD as tip rows of the system in VELTS.TRS. A file that
// cannot be opened or read is reported through the frame, and false returned.
#include <cstdio>

#include "program/commands/command_frame.h"
#include "program/state/program_state.h"

namespace shell {

// The report, then what its rows cost at the stake per row.
bool WriteReport(const program::ProgramState& state, program::CommandFrame& frame, std::FILE* out);

// One row a line, its outcomes separated by blanks ("1 0 2 2").
bool WriteKeptRows(const program::ProgramState& state, program::CommandFrame& frame,
                   std::FILE* out);

}  // namespace shell
