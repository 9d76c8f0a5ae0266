#pragma once
// The report VELTS.BLD in memory for the report windows: loaded at start-up and after every
// engine run, released before every engine run and at the end.
#include "program/state/program_state.h"

namespace program {

// Reads VELTS.BLD into the report lines, creating it empty when it is missing. Stops after
// 1000 lines, or as soon as the largest free block of the heap is 10240 bytes or less, and
// then appends the notice that the file is too big. A file that cannot be opened or
// created ends the program with the I/O error report; a failed read ends it with the
// console line "Datei ... kann nicht gelesen werden." and exit code 1.
void LoadReportLines(ProgramState& state);

// Releases every line; windows still open show empty rows until the next load.
void FreeReportLines(ProgramState& state);

}  // namespace program
