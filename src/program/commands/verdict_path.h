#pragma once
// Which of the program's files an engine verdict names: the engine ends its file messages
// with the file's full path, and VELTS.BMS keeps it whole.
#include <string>
#include <string_view>

#include "platform/os/program_files.h"

namespace program {

// The full path of the program's file that the verdict names, in code page 437 as the
// engine writes it; empty when it names none.
std::string PathNamedInVerdict(const os::ProgramFiles& files, std::string_view verdict);

}  // namespace program
