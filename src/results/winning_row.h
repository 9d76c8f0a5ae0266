#pragma once
// The winning row as the user typed it, made one outcome per match of the system that the
// last result was reduced from.
#include <string>

#include "program/state/edited_system.h"
#include "program/state/program_state.h"

namespace results {

// The system a winning row is for: the matches of the last result as VELTS.TRS holds them
// (the entry may have changed since, or VELTS.EST hold a later run's that was cut short),
// its draws in the entry's draw character. The entry itself when the file holds no system
// record; the engine then refuses the result.
program::EditedSystem WinningRowSystem(const program::ProgramState& state);

// A single blank is no input. A row shorter than the system is completed with the first
// covered outcome of each missing match, a longer one is cut; "0", "x" and "X" become the
// draw character. Any other character becomes "-", and the row is then not valid.
bool NormalizeWinningRow(std::string& row, const program::EditedSystem& system);

}  // namespace results
