#include "shell/startup_files.h"

#include "platform/os/binary_file.h"
#include "platform/os/io_error.h"
#include "platform/os/text_file.h"
#include "program/full_system_rows.h"

namespace shell {
namespace {

void CreateEmptyRecordFile(const std::string& path) {
    os::BinaryFile file = os::BinaryFile::Create(path);
    if (!file.IsOpen()) os::ReportFatalIoError(file.Error(), os::IoOperation::Create);
    if (!file.Close()) os::ReportFatalIoError(file.Error(), os::IoOperation::Close);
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
    if (!report.IsOpen()) os::ReportFatalIoError(report.Error(), os::IoOperation::Create);
    if (!report.Close()) os::ReportFatalIoError(report.Error(), os::IoOperation::Close);
}

void RestoreLastResult(program::ProgramState& state) {
    program::CountFullSystemRows(state);
    os::BinaryFile rows = os::BinaryFile::OpenForReading(state.paths.rowNumbers);
    if (!rows.IsOpen()) os::ReportFatalIoError(rows.Error(), os::IoOperation::Open);
    if (rows.ReadU16(state.reducedRowCount)) return;
    ResetReport(state);
    state.resultsValid = false;
}

void PrepareResultFiles(program::ProgramState& state) {
    CheckResultFiles(state);
    if (state.autosaveOption == program::kAutosaveOff || !state.resultsValid)
        ResetReport(state);
    else
        RestoreLastResult(state);
}

}  // namespace shell
