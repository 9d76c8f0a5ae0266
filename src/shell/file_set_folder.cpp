#include "shell/file_set_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/call/program_file_names.h"
#include "platform/os/cp437.h"
#include "platform/os/file_replacement.h"
#include "platform/os/io_error.h"
#include "program/dialogs/shortened_path.h"
#include "shell/file_set_place.h"

namespace shell {
namespace {

// The longest folder path that leaves room for the path of every file of the set, their
// temporary files included, within the system's limit.
constexpr std::size_t kLongestFolderPath = [] {
    std::size_t longestName = 0;
    for (std::string_view name : engine::kWrittenFileNames)
        longestName = std::max(longestName, os::LongestReplacementName(name.size()));
    return PATH_MAX - 1 - longestName;
}();

// A console line of the terminal's usual width names the path, cut in its middle.
constexpr program::TextRoom kConsoleLine{80, 1};

// Refuses a folder whose files' paths the system would not take; a folder named on the
// command line is a wrong call.
[[noreturn]] void RefuseTooLongPath(const std::string& folder, bool named) {
    const std::string path = cp437::FromUtf8(folder);
    const std::string text = "Der Pfad des Ordners " + path + " ist zu lang.";
    os::EndWithConsoleMessage(cp437::ToUtf8(program::ShortenPathToFit(text, path, kConsoleLine)),
                              named ? 2 : 1);
}

// An unset variable and an empty one both come back as an empty string.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// With the error code overload, a path that cannot be examined counts as no file instead of
// throwing.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The folder made, and one the program can list, write and enter: without the right to read
// it neither the folder lock nor the removal of what cut-short writes left behind work.
void MakeWritableFolder(const std::string& folder, bool named) {
    if (folder.size() > kLongestFolderPath) RefuseTooLongPath(folder, named);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error.value() == ENAMETOOLONG) RefuseTooLongPath(folder, named);
    if (error) os::EndWithConsoleMessage("Der Ordner " + folder + " kann nicht angelegt werden.");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        os::EndWithConsoleMessage("In den Ordner " + folder + " kann nicht geschrieben werden.");
    if (::access(folder.c_str(), R_OK) != 0)
        os::EndWithConsoleMessage("Der Ordner " + folder + " kann nicht gelesen werden.");
}

}  // namespace

FileSetLocation SettleFileSetFolder(const std::optional<std::string>& namedFolder) {
    const std::string help(engine::kHelpFileName);
    PlaceFacts facts{.programFolder = os::ProgramFiles::OfRunningProgram().Directory(),
                     .xdgDataHome = Environment("XDG_DATA_HOME"),
                     .home = Environment("HOME"),
                     .namedFolder = namedFolder};
    facts.helpBesideProgram = IsFile(facts.programFolder + help);
    std::optional<FileSetPlace> place = ChooseFileSetPlace(facts);
    if (!place)
        os::EndWithConsoleMessage(
            "Kein Ordner für die Dateien: HOME ist nicht gesetzt (--dir ORDNER nennt einen).");
    if (!place->folder.empty()) MakeWritableFolder(place->folder, namedFolder.has_value());
    os::ProgramFiles files(place->folder);
    std::string ownHelp = files.MakeProgramPath(help);
    return {files, IsFile(ownHelp) ? ownHelp : place->helpFallback};
}

}  // namespace shell
