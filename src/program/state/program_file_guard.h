#pragma once
// Whether a path the user names for output would write over one of the program's own files.
// The one check for every output the user directs to a file of their choosing.
#include <string>

#include "program/state/program_state.h"

namespace program {

// True when the path is one of the program's own files or a link to one (symbolic or
// hard): any file of the file set's folder named "VELTS." and more (every file the program
// writes, their temporary names, the help text), the help text wherever it is read from,
// and the program itself.
bool IsProgramFile(const ProgramState& state, const std::string& path);

}  // namespace program
