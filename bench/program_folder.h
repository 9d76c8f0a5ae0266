#pragma once
// A folder of its own for the program's files, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

struct ProgramFolder {
    ProgramFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "veltron-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern + "/";
    }
    ~ProgramFolder() { std::filesystem::remove_all(path); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    std::string path;
};

}  // namespace bench
