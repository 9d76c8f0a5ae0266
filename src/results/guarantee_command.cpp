#include "results/guarantee_command.h"

#include <memory>

#include "engine/output/guarantee_layout.h"
#include "program/dialogs/beep_error.h"
#include "program/run/engine_run.h"
#include "results/guarantee_request.h"
#include "results/output_window.h"

namespace results {
namespace {

// The table's lines straight into the window's own lines, charged to the budget.
class TableLines : public engine::LineSink {
public:
    explicit TableLines(program::LineTable& lines) : lines_(lines) {}
    // The result of the append is dropped: a line the budget refuses becomes an empty row and the
    // table goes on.
    void Append(std::string_view line) override { lines_.Append(line); }

private:
    program::LineTable& lines_;
};

}  // namespace

void ShowGuarantee(const program::CommandContext& context) {
    if (!context.state.lastResult.valid) return program::BeepError(context, kNoGuaranteeText);
    auto lines = std::make_unique<program::LineTable>(context.state.heap,
                                                      static_cast<int>(engine::kMaxGuaranteeLines));
    TableLines sink(*lines);
    program::EngineRunSteps steps;
    steps.takeOutcome = [&](const engine::EngineOutcome& outcome) {
        if (outcome.Succeeded())
            OpenOutputWindow(context, std::move(lines));
        else
            program::ShowVerdict(context, outcome.Text());
    };
    program::RunEngineCommand(context, GuaranteeRequest(sink, context.state.stakeCents),
                              program::ProgressLayout::kWaitOnly, steps);
}

}  // namespace results
