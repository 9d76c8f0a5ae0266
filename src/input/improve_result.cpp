#include "input/improve_result.h"

#include "engine/output/result_seal.h"
#include "input/method_dialog_parts.h"
#include "input/run_reduction.h"
#include "input/whole_number.h"
#include "platform/os/cp437.h"
#include "platform/ui/controls/input_line.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/static_text.h"
#include "program/dialogs/beep_error.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/dialogs/run_until_valid.h"
#include "program/run/engine_run.h"
#include "program/viewers/report_loader.h"
#include "program/viewers/report_window.h"

namespace input {
namespace {

constexpr std::size_t kSecondsFieldLength = 5;

// "VERBESSERN": what the run does, and its time, kDefaultImprovementTime at first.
std::optional<std::chrono::seconds> AskForTime(const program::CommandContext& context) {
    std::unique_ptr<ui::Dialog> dialog =
        program::MakeCentredDialog(context.state, 60, 13, "VERBESSERN");
    dialog->Insert(std::make_unique<ui::StaticText>(
        ui::Rect(3, 2, 57, 6), std::string("\x03"
                                           "Die letzte Kürzung wird verkleinert, bis keine\r"
                                           "\x03"
                                           "kleinere mehr zu finden ist oder die Zeit um ist.\r"
                                           "\x03"
                                           "Enter übernimmt das Beste, ESC bricht ab."_cp437)));
    auto* field = dialog->Insert(
        std::make_unique<ui::InputLine>(ui::Rect(36, 7, 43, 8), kSecondsFieldLength));
    dialog->Insert(
        std::make_unique<ui::Label>(ui::Rect(14, 7, 35, 8), "~Z~eit in Sekunden", field));
    InsertCancelAndOk(*dialog, 9);
    field->Select();
    std::string text = std::to_string(kDefaultImprovementTime.count());
    std::optional<std::chrono::seconds> time;
    const bool ok = program::RunUntilValid(
        context, dialog, [&] { field->SetData(text); },
        [&] {
            text = field->Data();
            time = ImprovementTime(text);
            return time.has_value();
        });
    return ok ? time : std::nullopt;
}

}  // namespace

std::optional<std::chrono::seconds> ImprovementTime(std::string_view text) {
    const std::optional<std::int32_t> seconds = ReadWholeNumber(text);
    if (!seconds || *seconds < 1 || *seconds > kMaxImprovementSeconds) return std::nullopt;
    return std::chrono::seconds(*seconds);
}

engine::EngineOutcome RunChosenImprovement(
    program::ProgramState& state, program::CommandFrame& frame, std::chrono::seconds time,
    const std::function<void(std::string verdict)>& showVerdict) {
    engine::EngineRequest request;
    request.mode = engine::EngineMode::kImprove;
    request.improvement.time = time;
    program::FreeReportLines(state);  // the engine gets their memory
    program::EngineRunSteps steps;
    steps.afterEngine = [&state] { program::LoadReportLines(state); };
    engine::EngineOutcome taken;
    steps.takeOutcome = [&state, &showVerdict, &taken](const engine::EngineOutcome& outcome) {
        taken = outcome;
        std::string verdict(outcome.Text());
        if (outcome.rowCount) {
            state.lastResult.reducedRowCount = *outcome.rowCount;
            state.lastResult.outputWindowCounter.Reset();
            verdict = WithStake(state, std::move(verdict));
        } else {
            // Nothing was replaced, unless a file could not be put in place.
            state.lastResult.valid =
                engine::JudgeLastResult(state.files) != engine::ResultStanding::kBroken;
        }
        showVerdict(std::move(verdict));
    };
    program::RunEngineCall(frame, state.files, request, steps);
    return taken;
}

void RunImprovement(const program::CommandContext& context) {
    if (!context.state.lastResult.valid) return program::BeepError(context, kNoImprovementText);
    const std::optional<std::chrono::seconds> time = AskForTime(context);
    if (!time) return;
    // The run may replace the result: the windows that show it go, as for a reduction.
    program::CloseReportWindows(context.app.Desktop());
    program::ScreenFrame frame(context, program::ProgressLayout::kImprovement);
    RunChosenImprovement(context.state, frame, *time, [&context](const std::string& verdict) {
        program::ShowVerdict(context, verdict);
    });
}

}  // namespace input
