/*
 * Joins names to one directory by plain concatenation, which works because the constructor gives a
 * non-empty directory its trailing '/'.
 */
#include "platform/os/program_files.h"

#include <filesystem>
#include <system_error>

namespace os {

std::string AsFolderPath(std::string path) {
    // An empty path must stay empty: "/" would mean the root directory.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

ProgramFiles::ProgramFiles(std::string directory)
    : directory_(AsFolderPath(std::move(directory))) {}

ProgramFiles ProgramFiles::OfRunningProgram() {
    // With an error_code, a link that cannot be read is reported here instead of thrown.
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) return ProgramFiles("");
    return ProgramFiles(exe.parent_path().string());
}

std::string ProgramFiles::MakeProgramPath(std::string_view name) const {
    return directory_ + std::string(name);
}

}  // namespace os
