/*
 * Finds the file a verdict names by searching the text for each full path in turn. Paths are
 * converted to code page 437 first, since the verdict holds them that way; the first hit in the
 * order of kWrittenFileNames wins.
 */
#include "program/commands/verdict_path.h"

#include "engine/call/program_file_names.h"
#include "platform/os/cp437.h"

namespace program {

std::string PathNamedInVerdict(const os::ProgramFiles& files, std::string_view verdict) {
    for (std::string_view name : engine::kWrittenFileNames) {
        std::string path = cp437::FromUtf8(files.MakeProgramPath(name));
        if (verdict.find(path) != std::string_view::npos) return path;
    }
    return {};
}

}  // namespace program
