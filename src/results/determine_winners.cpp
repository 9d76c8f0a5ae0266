#include "results/determine_winners.h"

#include "platform/os/cp437.h"
#include "platform/ui/views/message_box.h"
#include "program/beep_error.h"
#include "results/winner_dialogs.h"

namespace results {

void DetermineWinners(const program::CommandContext& context, const EngineRunner& runEngine) {
    if (!context.state.resultsValid)
        return program::BeepError(
            context, "Gewinnermittlung nicht möglich. Bitte neue Kürzung durchführen !"_cp437);
    std::string winningRow;
    if (!EnterWinningRow(context, winningRow)) return;
    context.state.detailedProgress = false;
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kWinnerDetermination;
    request.winningRow = winningRow;
    request.memoryView = context.memoryView;
    const std::optional<std::string> verdict = runEngine(request);
    if (!verdict) return;
    if (*verdict == "OK")
        ShowWinnerResults(context, winningRow);
    else
        ui::MessageBox(context.app, *verdict, ui::MessageKind::kInformation);
}

}  // namespace results
