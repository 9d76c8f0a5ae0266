#include "program/state/program_file_guard.h"

#include <filesystem>
#include <system_error>

namespace program {
namespace {

namespace fs = std::filesystem;

// Every name of the program's files begins so.
constexpr std::string_view kProgramFilePrefix = "VELTS.";

// The path with every link among its existing parts followed; empty when it cannot be.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? fs::path() : resolved;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

}  // namespace

bool IsProgramFile(const ProgramState& state, const std::string& path) {
    const fs::path target = Resolved(path);
    if (target.empty()) return false;
    const fs::path folder = Resolved(state.files.Folder());
    if (target.parent_path() == folder &&
        target.filename().string().starts_with(kProgramFilePrefix))
        return true;
    for (const fs::path& own : {fs::path(state.paths.help), fs::path("/proc/self/exe")})
        if (SameFile(target, own) || Resolved(own) == target) return true;
    // A hard link elsewhere to a file of the folder.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string().starts_with(kProgramFilePrefix) &&
            SameFile(target, entry.path()))
            return true;
    return false;
}

}  // namespace program
