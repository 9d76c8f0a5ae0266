#include "shell/startup_files.h"

#include "platform/os/binary_file.h"
#include "platform/os/io_error.h"
#include "platform/os/text_file.h"

namespace shell {
namespace {

void CreateEmptyRecordFile(const std::string& path) {
    os::BinaryFile file = os::BinaryFile::Create(path);
    if (!file.isOpen()) os::ReportFatalIoError(file.error(), os::IoOperation::Create);
    if (!file.close()) os::ReportFatalIoError(file.error(), os::IoOperation::Close);
}

}  // namespace

void CheckResultFiles(program::ProgramState& state) {
    state.resultsValid = true;
    if (!os::FileExists(state.paths.report)) state.resultsValid = false;
    for (const std::string* path :
         {&state.paths.rowNumbers, &state.paths.winners, &state.paths.systemRecord}) {
        if (os::FileExists(*path)) continue;
        state.resultsValid = false;
        CreateEmptyRecordFile(*path);
    }
}

void ResetReport(program::ProgramState& state) {
    os::TextFileWriter report = os::TextFileWriter::Create(state.paths.report);
    if (!report.isOpen()) os::ReportFatalIoError(report.error(), os::IoOperation::Create);
    if (!report.close()) os::ReportFatalIoError(report.error(), os::IoOperation::Close);
}

void RestoreLastResult(program::ProgramState& state) {
    CountFullSystemRows(state);
    os::BinaryFile rows = os::BinaryFile::OpenForReading(state.paths.rowNumbers);
    if (!rows.isOpen()) os::ReportFatalIoError(rows.error(), os::IoOperation::Open);
    if (rows.readU16(state.reducedRowCount)) return;
    ResetReport(state);
    state.resultsValid = false;
}

void CountFullSystemRows(program::ProgramState& state) {
    std::int32_t rows = 1;
    for (int m = 1; m <= state.system.matchCount; ++m) rows *= state.system.ways(m);
    state.fullSystemRowCount = rows;
}

void PrepareResultFiles(program::ProgramState& state) {
    CheckResultFiles(state);
    if (state.autosaveOption == 1 || !state.resultsValid)
        ResetReport(state);
    else
        RestoreLastResult(state);
}

}  // namespace shell
