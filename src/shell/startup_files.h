#pragma once
// The result files at start-up: made sure to exist, and either the last result taken over
// or the report started afresh. A failing file operation ends the program with the I/O
// error report.
#include "engine/output/result_seal.h"
#include "program/state/program_state.h"

namespace shell {

// What cut-short writes left behind removed; the result files present and whole, or the
// missing ones (but the report) created empty and the results not valid (a missing
// VELTS.TRG beside a whole result leaves them valid). A result that does not match its
// seal is not valid and its files are left as they are. Returns how the last result
// stands against its seal.
engine::ResultStanding CheckResultFiles(program::ProgramState& state);
// Empties VELTS.BLD.
void ResetReport(program::ProgramState& state);
// Takes over the size of the saved system and the row count of VELTS.TRD; a file too short
// to hold the count empties the report and marks the results as gone.
void RestoreLastResult(program::ProgramState& state);

// CheckResultFiles, then RestoreLastResult when autosave is on and the results are valid,
// ResetReport otherwise (the results not valid without a row count in VELTS.TRD); neither
// for a result that does not match its seal.
void PrepareResultFiles(program::ProgramState& state);

}  // namespace shell
