#pragma once
// The file set's folder found and made ready before any of its files is touched: chosen
// by ChooseFileSetPlace from the running program and its environment, created with its
// parents when missing, and known to be writable. A folder that cannot be had ends the
// program with a console line naming it, while the screen is still the plain console.
#include <optional>
#include <string>

#include "platform/os/program_files.h"

namespace shell {

struct FileSetLocation {
    os::ProgramFiles files;
    std::string helpPath;  // the folder's own VELTS.HLP, or the fallback
};

FileSetLocation SettleFileSetFolder(const std::optional<std::string>& namedFolder);

}  // namespace shell
