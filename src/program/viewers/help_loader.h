#pragma once
// The help text VELTS.HLP in memory for the help windows: loaded once at start-up, before
// the window system takes the screen, and released at the end, after it is gone.
#include "program/state/program_state.h"

namespace program {

// Reads the first 1000 lines of VELTS.HLP into the help lines and notes the width of the
// longest. A line whose copy the heap budget refuses stays empty. A file that cannot be
// opened ends the program with the console line "Datei ... kann nicht geöffnet werden."
// and exit code 1; a failed read with the I/O error report.
void LoadHelpLines(ProgramState& state);

void FreeHelpLines(ProgramState& state);

}  // namespace program
