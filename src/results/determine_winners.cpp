/*
 * Runs the winner command as a chain: check for a result, ask for the row, call the engine, then
 * act on its verdict. Each early return leaves the engine uncalled.
 */
#include "results/determine_winners.h"

#include "program/commands/engine_run.h"
#include "program/dialogs/beep_error.h"
#include "results/winner_dialogs.h"

namespace results {

void DetermineWinners(const program::CommandContext& context) {
    if (!context.state.lastResult.valid) return program::BeepError(context, kNoResultToEvaluate);
    std::string winningRow;
    if (!EnterWinningRow(context, winningRow)) return;
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kWinnerDetermination;
    request.winningRow = winningRow;
    program::EngineRunSteps steps;
    // Captures the context and the local row by reference, so it may only be called before this
    // function returns.
    steps.takeVerdict = [&](std::string verdict) {
        if (verdict == "OK")
            ShowWinnerResults(context, winningRow);
        else
            program::ShowVerdict(context, verdict);
    };
    program::RunEngineCommand(context, request, program::ProgressLayout::kWaitOnly, steps);
}

}  // namespace results
