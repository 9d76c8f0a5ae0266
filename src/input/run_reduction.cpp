#include "input/run_reduction.h"

#include <cstdio>

#include "engine/call/request_texts.h"
#include "input/basic_tip_class_dialog.h"
#include "input/maximum_method_warning.h"
#include "input/permutation_dialog.h"
#include "input/select_method_dialog.h"
#include "input/system_record_file.h"
#include "platform/os/cp437.h"
#include "program/commands/engine_run.h"
#include "program/commands/whole_number.h"
#include "program/dialogs/beep_error.h"
#include "program/state/full_system_rows.h"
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

const engine::EngineRequestTexts kPlainRequest{"1", " ", "", ""};

// A permutation count as the engine reads it: right-aligned in two places, any negative
// count (any number of such outcomes) as "-1".
std::string CountText(std::int16_t count) {
    char text[8];
    std::snprintf(text, sizeof text, "%2d", count < 0 ? -1 : int{count});
    return text;
}

// The method's parameters as the engine's request words them, after its dialog; nothing
// when the user cancelled or the method cannot reduce the system.
std::optional<engine::EngineRequestTexts> MethodRequest(const program::CommandContext& context) {
    program::EditedSystem& system = context.state.system;
    switch (system.method) {
        case engine::ReductionMethod::kMinus1Fast:
            return kPlainRequest;
        case engine::ReductionMethod::kMinus1Maximum:
            if (!MaximumMethodWarning(context)) return std::nullopt;
            return kPlainRequest;
        case engine::ReductionMethod::kMinus2:
            if (system.multiWayCount == 1) {
                program::BeepError(context, "Keine MINUS2 Kürzung möglich !"_cp437);
                return std::nullopt;
            }
            return kPlainRequest;
        case engine::ReductionMethod::kPermutation: {
            if (!PermutationDialog(context)) return std::nullopt;
            const auto& targets = system.permutationTargets;
            return engine::EngineRequestTexts{"1", CountText(targets[0]), CountText(targets[1]),
                                              CountText(targets[2])};
        }
        case engine::ReductionMethod::kBasicTip:
            if (system.multiWayCount == 1) {
                program::BeepError(context, "Keine Grundtipkürzung möglich !"_cp437);
                return std::nullopt;
            }
            // Two multi-way matches leave class 1 alone: no choice to ask for.
            if (system.multiWayCount == 2) return engine::EngineRequestTexts{"1", "1", "", ""};
            if (!BasicTipClassDialog(context)) return std::nullopt;
            return engine::EngineRequestTexts{"1", std::to_string(system.basicTipClass + 1), "",
                                              ""};
    }
    return std::nullopt;
}

// A whole number in the first six characters of the verdict is the reduced row count, the
// rest is shown and the results are valid; any other verdict is shown whole.
void TakeReductionVerdict(const program::CommandContext& context, std::string verdict) {
    program::ProgramState& state = context.state;
    std::string_view head = std::string_view(verdict).substr(0, kCountWidth);
    if (std::optional<std::int32_t> count = program::ReadWholeNumber(head)) {
        state.reducedRowCount = static_cast<std::uint16_t>(*count);
        verdict.erase(0, kCountWidth);
        state.resultsValid = true;
    } else {
        state.reducedRowCount = 0;
    }
    program::ShowVerdict(context, verdict);
}

}  // namespace

void RunReduction(const program::CommandContext& context) {
    program::ProgramState& state = context.state;
    program::CountFullSystemRows(state);
    if (state.system.maxWays < 2) return program::BeepError(context, kNotReducible);
    if (state.fullSystemRowCount >= kTooManyRows) return program::BeepError(context, kTooBig);
    if (!SelectMethodDialog(context)) return;
    std::optional<engine::EngineRequestTexts> request = MethodRequest(context);
    if (!request) return;

    os::FileReplacement newSystemRecord =
        WriteSystemRecordFile(state.system, state.systemRecord, state.paths.systemRecord);
    program::FreeReportLines(state);  // the engine gets their memory
    state.resultsValid = false;
    program::EngineRunSteps steps;
    steps.afterEngine = [&state] {
        state.outputWindowCounter.Reset();
        program::LoadReportLines(state);
    };
    steps.takeVerdict = [&context](std::string verdict) {
        TakeReductionVerdict(context, std::move(verdict));
    };
    engine::EngineRequest engineRequest = engine::RequestFromTexts(*request);
    engineRequest.newSystemRecord = &newSystemRecord;
    program::RunEngineCommand(context, engineRequest, true, steps);
}

}  // namespace input
