#include "platform/os/program_files.h"

#include <filesystem>
#include <system_error>

namespace os {

ProgramFiles::ProgramFiles(std::string directory) : directory_(std::move(directory)) {
    if (!directory_.empty() && directory_.back() != '/') directory_.push_back('/');
}

ProgramFiles ProgramFiles::OfRunningProgram() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) return ProgramFiles("");
    return ProgramFiles(exe.parent_path().string());
}

std::string ProgramFiles::MakeProgramPath(std::string_view name) const {
    return directory_ + std::string(name);
}

}  // namespace os
