#pragma once
// Which folder holds the program's file set, and where the help text is read when that
// folder has none of its own. A choice made from plain values, so that it can be tested
// apart from the filesystem: the folder is neither looked at nor created here.
#include <optional>
#include <string>

namespace shell {

struct PlaceFacts {
    // The running program's folder with its trailing '/'; empty when the system does not
    // report it (paths are then relative to the current directory).
    std::string programFolder{};
    bool helpBesideProgram = false;
    // The environment's values; empty when unset.
    std::string xdgDataHome{};
    std::string home{};
    // The folder named on the command line.
    std::optional<std::string> namedFolder{};
};

struct FileSetPlace {
    std::string folder;  // with its trailing '/'
    // The help text read when the folder holds no VELTS.HLP: the one beside the program,
    // or the one installed under <prefix>/share/veltron/ for <prefix>/bin/veltron.
    std::string helpFallback;
};

// The named folder; else the program's own when its help text stands beside it; else the
// user's data folder, $XDG_DATA_HOME/veltron or ~/.local/share/veltron (a relative
// $XDG_DATA_HOME counts as unset). None when there is no home to put the data folder in.
std::optional<FileSetPlace> ChooseFileSetPlace(const PlaceFacts& facts);

}  // namespace shell
