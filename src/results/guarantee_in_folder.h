#pragma once
// The guarantee table of the last reduction in a folder of the file set, for the command
// line: the engine's call without a screen, a keyboard, a speaker or a printer.
#include <string>
#include <variant>
#include <vector>

#include "platform/os/program_files.h"

namespace results {

// The lines of the table as the guarantee window shows them, or the engine's verdict when it
// could not be made (no result, a broken one, too little memory); code page 437 both. The
// message file of the call is removed; no other file is touched.
std::variant<std::vector<std::string>, std::string> GuaranteeInFolder(
    const os::ProgramFiles& files);

}  // namespace results
