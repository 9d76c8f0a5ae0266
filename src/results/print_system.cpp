#include "results/print_system.h"

namespace results {

void PrintLastResult(program::ProgramState& state, program::CommandFrame& frame,
                     const std::function<void(std::string verdict)>& takeVerdict) {
    if (!state.lastResult.valid) return frame.ReportError(kNoPrintText);
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kPrint;
    program::RunEngineCall(frame, state.files, request,
                           {.afterEngine = {}, .takeVerdict = takeVerdict});
}

void PrintSystem(const program::CommandContext& context) {
    program::ScreenFrame frame(context, program::ProgressLayout::kWaitOnly);
    PrintLastResult(context.state, frame, [&context](const std::string& verdict) {
        program::ShowVerdict(context, verdict);
    });
}

}  // namespace results
