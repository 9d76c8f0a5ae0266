#include "results/print_system.h"

#include "platform/os/cp437.h"
#include "platform/ui/views/message_box.h"
#include "program/beep_error.h"

namespace results {

void PrintSystem(const program::CommandContext& context, const EngineRunner& runEngine) {
    if (!context.state.resultsValid)
        return program::BeepError(context,
                                  "Drucken nicht möglich. Bitte neue Kürzung durchführen !"_cp437);
    context.state.detailedProgress = false;
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kPrint;
    request.memoryView = context.memoryView;
    if (const std::optional<std::string> verdict = runEngine(request))
        ui::MessageBox(context.app, *verdict, ui::MessageKind::kInformation);
}

}  // namespace results
