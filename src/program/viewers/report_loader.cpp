#include "program/viewers/report_loader.h"

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/os/binary_file.h"
#include "platform/os/cp437.h"
#include "platform/os/io_error.h"
#include "platform/os/text_file.h"

namespace program {
namespace {

// Loading stops once the largest free block is this or less: the copy of a line (at most
// 256 bytes) can always be had, and memory is left for the windows.
constexpr std::size_t kLoadReserve = 10240;

constexpr std::string_view kTooBigNotice[ReportLineTable::kNoticeLines] = {
    " ",
    "     Die Datei ist zu groß !"_cp437,
    "     Wenn Sie die Ergebnisse vollständig lesen möchten, beenden Sie das"_cp437,
    "     Programm und öffnen Sie die Datei VELTS.BLD von Hand."_cp437,
    " ",
};

// The report for reading; a missing one is created empty first.
os::TextFileReader OpenReport(const std::string& path) {
    os::TextFileReader report = os::TextFileReader::Open(path);
    if (report.IsOpen()) return report;
    if (report.Error() != ENOENT) os::ReportFatalIoError(report.Error(), os::IoOperation::Open);
    os::CreateEmptyFile(path);
    report = os::TextFileReader::Open(path);
    if (!report.IsOpen()) os::ReportFatalIoError(report.Error(), os::IoOperation::Open);
    return report;
}

}  // namespace

void LoadReportLines(ProgramState& state) {
    ReportLineTable& lines = state.reportLines;
    lines.Free();
    os::TextFileReader report = OpenReport(state.paths.report);
    while (!report.AtEnd() && lines.Count() < ReportLineTable::kFileLines &&
           state.heap.LargestFreeBlock() > kLoadReserve) {
        std::optional<std::string> line = report.ReadLine();
        if (!line)
            os::EndWithConsoleMessage("Datei " + state.paths.report +
                                      " kann nicht gelesen werden.");
        lines.Append(*line);
    }
    if (!report.AtEnd())
        for (std::string_view notice : kTooBigNotice) lines.Append(notice);
}

void FreeReportLines(ProgramState& state) {
    state.reportLines.Free();
}

}  // namespace program
