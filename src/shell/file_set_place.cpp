/*
 * Chooses the file set's folder by a fixed precedence and works out the help fallback separately,
 * so the fallback is the same whichever folder wins.
 */
#include "shell/file_set_place.h"

#include <filesystem>

#include "engine/call/program_file_names.h"
#include "platform/os/program_files.h"

namespace shell {
namespace {

std::string HelpFallback(const PlaceFacts& facts) {
    std::string help(engine::kHelpFileName);
    if (facts.helpBesideProgram) return facts.programFolder + help;
    // From "/usr/bin/" this gives "/usr/share/veltron/" plus the help name. The ".." is resolved
    // in the text alone, without following symbolic links.
    std::filesystem::path installed(facts.programFolder + "../share/veltron/" + help);
    return installed.lexically_normal().string();
}

std::optional<std::string> DataFolder(const PlaceFacts& facts) {
    if (!facts.xdgDataHome.empty() && facts.xdgDataHome.front() == '/')
        return os::AsFolderPath(facts.xdgDataHome) + "veltron/";
    if (facts.home.empty()) return std::nullopt;
    return os::AsFolderPath(facts.home) + ".local/share/veltron/";
}

}  // namespace

std::optional<FileSetPlace> ChooseFileSetPlace(const PlaceFacts& facts) {
    std::optional<std::string> folder;
    if (facts.namedFolder)
        folder = os::AsFolderPath(*facts.namedFolder);
    else if (facts.helpBesideProgram)
        folder = facts.programFolder;
    else
        folder = DataFolder(facts);
    // Only DataFolder can leave the folder unset.
    if (!folder) return std::nullopt;
    return FileSetPlace{*folder, HelpFallback(facts)};
}

}  // namespace shell
