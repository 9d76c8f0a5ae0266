#include "input/run_reduction.h"

#include "input/basic_tip_class_dialog.h"
#include "input/maximum_method_warning.h"
#include "input/permutation_dialog.h"
#include "input/select_method_dialog.h"
#include "input/system_record_file.h"
#include "input/whole_number.h"
#include "platform/os/cp437.h"
#include "program/commands/engine_run.h"
#include "program/dialogs/beep_error.h"
#include "program/state/program_state.h"
#include "program/viewers/report_loader.h"

namespace input {
namespace {

// The engine numbers rows in 16 bits.
constexpr std::int32_t kTooManyRows = 65536;
// The row count stands right-aligned in the first six characters of the success verdict.
constexpr std::size_t kCountWidth = 6;

constexpr std::string_view kNotReducible =
    "\x03"
    "Das System ist nicht reduzierbar !";
constexpr std::string_view kTooBig =
    "\x03"
    "Das System ist zu groß !"_cp437;

// The counts as the engine gets them: any negative count (any number of such outcomes)
// as -1, as VELTS.TRP keeps it.
engine::PermutationCounts RequestedCounts(engine::PermutationCounts counts) {
    for (std::size_t outcome = 0; outcome < 3; ++outcome)
        if (counts[outcome] < 0) counts[outcome] = -1;
    return counts;
}

// The reduction the engine is asked for, with the method's parameters from its dialog;
// nothing when the user cancelled or the method cannot reduce the system.
std::optional<engine::EngineRequest> MethodRequest(const program::CommandContext& context) {
    program::EditedSystem& system = context.state.system;
    switch (system.method) {
        case engine::ReductionMethod::kMinus1Fast:
            return engine::EngineRequest{};
        case engine::ReductionMethod::kMinus1Maximum:
            if (!MaximumMethodWarning(context)) return std::nullopt;
            return engine::EngineRequest{};
        case engine::ReductionMethod::kMinus2:
            if (system.multiWayCount == 1) {
                program::BeepError(context, "Keine MINUS2 Kürzung möglich !"_cp437);
                return std::nullopt;
            }
            return engine::EngineRequest{};
        case engine::ReductionMethod::kPermutation:
            if (!PermutationDialog(context)) return std::nullopt;
            return engine::EngineRequest{.permutationCounts =
                                             RequestedCounts(system.permutationCounts)};
        case engine::ReductionMethod::kBasicTip:
            if (system.multiWayCount == 1) {
                program::BeepError(context, "Keine Grundtipkürzung möglich !"_cp437);
                return std::nullopt;
            }
            // Two multi-way matches leave class 1 alone: no choice to ask for.
            if (system.multiWayCount == 2) return engine::EngineRequest{.basicTipClass = 1};
            if (!BasicTipClassDialog(context)) return std::nullopt;
            return engine::EngineRequest{.basicTipClass = system.basicTipClass};
    }
    return std::nullopt;
}

// A whole number in the first six characters of the verdict is the reduced row count, the
// rest is shown and the results are valid; any other verdict is shown whole.
void TakeReductionVerdict(const program::CommandContext& context, std::string verdict) {
    program::ProgramState& state = context.state;
    std::string_view head = std::string_view(verdict).substr(0, kCountWidth);
    if (std::optional<std::int32_t> count = ReadWholeNumber(head)) {
        state.lastResult.reducedRowCount = static_cast<std::uint16_t>(*count);
        verdict.erase(0, kCountWidth);
        state.lastResult.valid = true;
    } else {
        state.lastResult.reducedRowCount = 0;
    }
    program::ShowVerdict(context, verdict);
}

}  // namespace

void RunReduction(const program::CommandContext& context) {
    program::ProgramState& state = context.state;
    program::CountFullSystemRows(state);
    if (state.system.maxWays < 2) return program::BeepError(context, kNotReducible);
    if (state.lastResult.fullSystemRowCount >= kTooManyRows)
        return program::BeepError(context, kTooBig);
    if (!SelectMethodDialog(context)) return;
    std::optional<engine::EngineRequest> request = MethodRequest(context);
    if (!request) return;

    os::FileReplacement newSystemRecord =
        WriteSystemRecordFile(state.system, state.systemRecord, state.paths.systemRecord);
    program::FreeReportLines(state);  // the engine gets their memory
    state.lastResult.valid = false;
    program::EngineRunSteps steps;
    steps.afterEngine = [&state] {
        state.lastResult.outputWindowCounter.Reset();
        program::LoadReportLines(state);
    };
    steps.takeVerdict = [&context](std::string verdict) {
        TakeReductionVerdict(context, std::move(verdict));
    };
    request->newSystemRecord = &newSystemRecord;
    program::RunEngineCommand(context, *request, program::ProgressLayout::kReduction, steps);
}

}  // namespace input
