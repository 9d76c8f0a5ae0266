#include "results/print_system.h"

#include "platform/os/cp437.h"
#include "program/commands/engine_run.h"
#include "program/dialogs/beep_error.h"

namespace results {

void PrintSystem(const program::CommandContext& context) {
    if (!context.state.lastResult.valid)
        return program::BeepError(context,
                                  "Drucken nicht möglich. Bitte neue Kürzung durchführen !"_cp437);
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kPrint;
    program::RunEngineCommand(context, request, program::ProgressLayout::kWaitOnly);
}

}  // namespace results
