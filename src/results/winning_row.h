#pragma once
// The winning row as the user typed it, made one outcome per match of the system being
// edited.
#include <string>

#include "program/state/edited_system.h"

namespace results {

// A single blank is no input. A row shorter than the system is completed with the first
// covered outcome of each missing match, a longer one is cut; "0", "x" and "X" become the
// draw character. Any other character becomes "-", and the row is then not valid.
bool NormalizeWinningRow(std::string& row, const program::EditedSystem& system);

}  // namespace results
