#pragma once
// Every file of the program lives in one directory: by default the directory of the
// running executable; tests give a temporary folder instead.
#include <string>
#include <string_view>

namespace os {

// A folder's path as the program joins names to it: with its trailing '/', empty left
// empty (the current directory).
std::string AsFolderPath(std::string path);

class ProgramFiles {
public:
    // Directory with its trailing '/', or empty (paths are then relative to the current
    // directory).
    explicit ProgramFiles(std::string directory);

    // The directory of /proc/self/exe; empty when the system does not report it.
    static ProgramFiles OfRunningProgram();

    // The directory followed by the name; the name may be empty.
    std::string MakeProgramPath(std::string_view name) const;
    const std::string& Directory() const { return directory_; }
    // The directory as a path of its own: "./" for the current one.
    std::string Folder() const { return directory_.empty() ? "./" : directory_; }

private:
    std::string directory_;
};

}  // namespace os
