#pragma once
// The size of the full system: the product of the covered outcomes of every match, kept
// in the program state for the dialogs and the run's size check.
#include "program/state/program_state.h"

namespace program {

// Sets the full system's row count from the current coverage: 1 without matches, 0 when a
// match covers nothing; 32-bit, so that 13 three-way matches still fit.
void CountFullSystemRows(ProgramState& state);

}  // namespace program
