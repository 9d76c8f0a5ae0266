#include "results/print_system.h"

namespace results {

void PrintLastResult(program::ProgramState& state, program::CommandFrame& frame,
                     const std::function<void(const engine::EngineOutcome& outcome)>& takeOutcome) {
    if (!state.lastResult.valid) return frame.ReportError(kNoPrintText);
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kPrint;
    program::RunEngineCall(frame, state.files, request,
                           {.afterEngine = {}, .takeOutcome = takeOutcome});
}

void PrintSystem(const program::CommandContext& context) {
    program::ScreenFrame frame(context, program::ProgressLayout::kWaitOnly);
    PrintLastResult(context.state, frame, [&context](const engine::EngineOutcome& outcome) {
        program::ShowVerdict(context, outcome.Text());
    });
}

}  // namespace results
