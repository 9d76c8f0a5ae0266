#include "results/determine_winners.h"

#include "platform/os/binary_file.h"
#include "program/dialogs/beep_error.h"
#include "program/run/engine_run.h"
#include "results/winner_dialogs.h"

namespace results {
bool ReadWinnerCounts(program::ProgramState& state, program::CommandFrame& frame) {
    const std::string& path = state.paths.winners;
    os::BinaryFile file = os::BinaryFile::OpenForReading(path);
    if (!file.IsOpen()) {
        frame.ReportError(program::OpenFailedText(path), cp437::FromUtf8(path));
        return false;
    }
    for (std::uint16_t& counter : state.lastResult.winnerCounts)
        if (!file.ReadU16(counter)) {
            frame.ReportError(program::ReadFailedText(path), cp437::FromUtf8(path));
            return false;
        }
    return true;
}

void CountWinners(program::ProgramState& state, program::CommandFrame& frame,
                  const std::string& winningRow, const std::function<void()>& counted,
                  const std::function<void(std::string verdict)>& otherVerdict) {
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kWinnerDetermination;
    request.winningRow = winningRow;
    program::EngineRunSteps steps;
    steps.takeOutcome = [&](const engine::EngineOutcome& outcome) {
        if (outcome.Succeeded())
            counted();
        else
            otherVerdict(std::string(outcome.Text()));
    };
    program::RunEngineCall(frame, state.files, request, steps);
}

void DetermineWinners(const program::CommandContext& context) {
    if (!context.state.lastResult.valid) return program::BeepError(context, kNoWinnersText);
    std::string winningRow;
    Quotas quotas{};
    if (!EnterWinningRow(context, winningRow, quotas)) return;
    program::ScreenFrame frame(context, program::ProgressLayout::kWaitOnly);
    CountWinners(
        context.state, frame, winningRow, [&] { ShowWinnerResults(context, winningRow, quotas); },
        [&context](const std::string& verdict) { program::ShowVerdict(context, verdict); });
}

}  // namespace results
