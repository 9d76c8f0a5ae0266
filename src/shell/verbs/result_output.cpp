#include "shell/verbs/result_output.h"

#include "engine/output/stake.h"
#include "platform/os/cp437.h"
#include "platform/os/text_file.h"
#include "results/kept_rows.h"

namespace shell {
namespace {

// Returns false in every case, so that callers can report and leave in one statement.
bool Refuse(program::CommandFrame& frame, const std::string& text, const std::string& path) {
    frame.ReportError(text, cp437::FromUtf8(path));
    return false;
}

std::string SpacedOutcomes(std::string_view row) {
    std::string spaced;
    for (char outcome : row) {
        if (!spaced.empty()) spaced += ' ';
        spaced += outcome;
    }
    return spaced;
}

}  // namespace

bool WriteReport(const program::ProgramState& state, program::CommandFrame& frame, std::FILE* out) {
    const std::string& path = state.paths.report;
    os::TextFileReader report = os::TextFileReader::Open(path);
    if (!report.IsOpen()) return Refuse(frame, program::OpenFailedText(path), path);
    while (std::optional<std::string> line = report.ReadLine())
        std::fputs((cp437::ToUtf8(*line) + "\n").c_str(), out);
    if (report.Error() != 0) return Refuse(frame, program::ReadFailedText(path), path);
    // Below the report, in the style of its header.
    std::fputs(("               Einsatz                    : " +
                engine::StakeText(state.lastResult.reducedRowCount, state.stakeCents) + "\n")
                   .c_str(),
               out);
    return true;
}

bool WriteKeptRows(const program::ProgramState& state, program::CommandFrame& frame,
                   std::FILE* out) {
    return results::ForEachKeptRow(state, frame, [out](const engine::TipRow& tips) {
        std::fputs((SpacedOutcomes(tips.View()) + "\n").c_str(), out);
    });
}

}  // namespace shell
