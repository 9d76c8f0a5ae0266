#include "shell/startup_files.h"

#include <array>
#include <cstdint>

#include "engine/output/result_seal.h"
#include "platform/os/binary_file.h"
#include "platform/os/file_replacement.h"
#include "platform/os/io_error.h"
#include "program/state/program_state.h"

namespace shell {
engine::ResultStanding CheckResultFiles(program::ProgramState& state) {
    os::RemoveAbandonedReplacements(state.files.Directory(), {engine::kWrittenFileNames.begin(),
                                                              engine::kWrittenFileNames.end()});
    // The files of a result that was cut short or mixed with another are not used, and
    // not touched: every later start is to find them as this one did.
    const engine::ResultStanding standing = engine::JudgeLastResult(state.files);
    state.lastResult.valid = standing != engine::ResultStanding::kBroken;
    if (!state.lastResult.valid) return standing;
    if (!os::FileExists(state.paths.report)) state.lastResult.valid = false;
    for (const std::string* path :
         {&state.paths.rowNumbers, &state.paths.winners, &state.paths.systemRecord}) {
        if (os::FileExists(*path)) continue;
        // Only VELTS.TRG can be missing beside a whole result, and it is no part of it:
        // refused for it once, the result would be taken over at the next start.
        if (standing != engine::ResultStanding::kWhole) state.lastResult.valid = false;
        os::CreateEmptyFile(*path);
    }
    return standing;
}

void ResetReport(program::ProgramState& state) {
    os::CreateEmptyFile(state.paths.report);
}

void RestoreLastResult(program::ProgramState& state) {
    program::CountFullSystemRows(state);
    os::BinaryFile rows = os::BinaryFile::OpenForReading(state.paths.rowNumbers);
    if (!rows.IsOpen()) os::ReportFatalIoError(rows.Error(), os::IoOperation::Open);
    // A successful read ends the method; the lines below run only when the count could not be
    // read.
    if (rows.ReadU16(state.lastResult.reducedRowCount)) return;
    ResetReport(state);
    state.lastResult.valid = false;
}

void PrepareResultFiles(program::ProgramState& state) {
    // Emptied or created empty, the report of a refused result would pass its seal again,
    // and the rows of the earlier result be taken for a whole one.
    if (CheckResultFiles(state) == engine::ResultStanding::kBroken) return;
    if (state.lastResult.valid && state.autosaveOption == program::kAutosaveOn)
        return RestoreLastResult(state);
    // Without autosave the count is not taken over, but a row file without one (as a first
    // start makes it) holds no result here either.
    std::array<std::uint8_t, 2> count{};
    if (!os::ReadFileHead(state.paths.rowNumbers, count)) state.lastResult.valid = false;
    ResetReport(state);
}

}  // namespace shell
