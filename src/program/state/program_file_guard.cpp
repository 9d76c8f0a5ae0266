#include "program/state/program_file_guard.h"

#include <filesystem>
#include <system_error>

#include "engine/call/program_file_names.h"
#include "platform/os/same_file.h"

namespace program {
namespace {

namespace fs = std::filesystem;

// Every name of the program's files begins so, their temporary names too.
constexpr std::string_view kProgramFilePrefix = "VELTS.";

bool IsProgramFileName(const fs::path& path) {
    return path.filename().string().starts_with(kProgramFilePrefix);
}

}  // namespace

bool IsProgramFile(const ProgramState& state, const std::string& path) {
    const fs::path reached = os::ReachedPath(path);
    const fs::path folder =
        os::ReachedPath(state.files.MakeProgramPath(engine::kMessageFileName)).parent_path();
    if (reached.parent_path() == folder && IsProgramFileName(reached)) return true;
    if (os::ReachSameFile(path, state.paths.help) || os::ReachSameFile(path, "/proc/self/exe"))
        return true;
    // A hard link elsewhere to a file of the folder.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (IsProgramFileName(entry.path()) && os::ReachSameFile(path, entry.path().string()))
            return true;
    return false;
}

}  // namespace program
