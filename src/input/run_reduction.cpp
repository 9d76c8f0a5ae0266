#include "input/run_reduction.h"

#include "engine/output/stake.h"
#include "input/basic_tip_class_dialog.h"
#include "input/maximum_method_warning.h"
#include "input/method_parameters.h"
#include "input/permutation_dialog.h"
#include "input/select_method_dialog.h"
#include "input/system_record_file.h"
#include "platform/os/cp437.h"
#include "program/dialogs/beep_error.h"
#include "program/run/engine_run.h"
#include "program/state/program_state.h"
#include "program/viewers/report_loader.h"
#include "program/viewers/report_window.h"

namespace input {
namespace {

// The engine numbers rows in 16 bits.
constexpr std::int32_t kTooManyRows = 65536;

// The "\x03" is a literal of its own because the "D" after it is a hex digit and would be read
// into the escape.
constexpr std::string_view kNotReducible =
    "\x03"
    "Das System ist nicht reduzierbar !";
constexpr std::string_view kTooBig =
    "\x03"
    "Das System ist zu groß !"_cp437;

// The method's parameters asked for in its dialog, after the maximum method's warning;
// false when the user cancelled or the method cannot reduce the system.
bool AskForMethodParameters(const program::CommandContext& context) {
    program::EditedSystem& system = context.state.system;
    if (std::optional<std::string_view> refusal = MethodRefusal(system)) {
        program::BeepError(context, *refusal);
        return false;
    }
    // The other methods have no parameters to ask for, so they go straight on.
    switch (system.method) {
        case engine::ReductionMethod::kMinus1Maximum:
            return MaximumMethodWarning(context);
        case engine::ReductionMethod::kPermutation:
            return PermutationDialog(context);
        case engine::ReductionMethod::kBasicTip:
            // Two multi-way matches leave class 1 alone: no choice to ask for.
            return system.multiWayCount == 2 || BasicTipClassDialog(context);
        default:
            return true;
    }
}

void TakeReductionOutcome(program::ProgramState& state, const engine::EngineOutcome& outcome,
                          const std::function<void(std::string verdict)>& showVerdict) {
    state.lastResult.reducedRowCount = outcome.rowCount.value_or(0);
    state.lastResult.valid = outcome.rowCount.has_value();
    showVerdict(std::string(outcome.Text()));
}

}  // namespace

// What the rows of a new result cost, in two centred lines below the verdict.
std::string WithStake(const program::ProgramState& state, std::string verdict) {
    if (!state.lastResult.valid) return verdict;
    const std::uint16_t rows = state.lastResult.reducedRowCount;
    return verdict + "\r\x03" + "Einsatz " +
           engine::EuroWithUnit(engine::SystemCost(rows, state.stakeCents)) + "\r\x03" +
           engine::RowsAtStakeText(rows, state.stakeCents);
}

std::optional<std::string_view> SystemRefusal(program::ProgramState& state) {
    // Must come first, since the size check below reads the count it leaves in the state. Ten
    // matches with three outcomes each give 59049 rows and pass; an eleventh gives 177147 and is
    // refused.
    program::CountFullSystemRows(state);
    if (state.system.maxWays < 2) return kNotReducible;
    if (state.lastResult.fullSystemRowCount >= kTooManyRows) return kTooBig;
    return std::nullopt;
}

engine::EngineOutcome RunChosenReduction(
    program::ProgramState& state, program::CommandFrame& frame, engine::EngineRequest request,
    const std::function<void(std::string verdict)>& showVerdict) {
    os::FileReplacement newSystemRecord =
        WriteSystemRecordFile(state.system, state.systemRecord, state.paths.systemRecord);
    program::FreeReportLines(state);  // the engine gets their memory
    state.lastResult.valid = false;
    program::EngineRunSteps steps;
    steps.afterEngine = [&state] {
        state.lastResult.outputWindowCounter.Reset();
        program::LoadReportLines(state);
    };
    engine::EngineOutcome taken;
    steps.takeOutcome = [&state, &showVerdict, &taken](const engine::EngineOutcome& outcome) {
        TakeReductionOutcome(state, outcome, showVerdict);
        taken = outcome;
    };
    request.newSystemRecord = &newSystemRecord;
    program::RunEngineCall(frame, state.files, request, steps);
    return taken;
}

void RunReduction(const program::CommandContext& context) {
    program::ProgramState& state = context.state;
    if (std::optional<std::string_view> refusal = SystemRefusal(state))
        return program::BeepError(context, *refusal);
    if (!SelectMethodDialog(context) || !AskForMethodParameters(context)) return;
    // The run replaces the result or, should it fail, leaves none.
    program::CloseReportWindows(context.app.Desktop());
    program::ScreenFrame frame(context, program::ProgressLayout::kReduction);
    RunChosenReduction(state, frame, MethodRequest(state.system),
                       [&context](const std::string& verdict) {
                           program::ShowVerdict(context, WithStake(context.state, verdict));
                       });
}

}  // namespace input
