// reduce: the system typed as in "EINGABEN", the method and its parameters as their dialogs
// take them, and the run as the screens make it, with autosave saving the accepted input
// before the method is set, as it does there.
#include <optional>
#include <string>
#include <variant>

#include "engine/call/engine_call.h"
#include "input/method_parameters.h"
#include "input/run_reduction.h"
#include "input/settings_file.h"
#include "shell/command_line.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/reduce_arguments.h"
#include "shell/verbs/result_output.h"
#include "shell/verbs/verbs.h"

namespace shell {
namespace {

int Refused(program::CommandFrame& frame, std::string_view text) {
    frame.ReportError(text);
    return kRefusedStatus;
}

}  // namespace

int ReduceVerb(VerbRun& run) {
    const VerbArguments& arguments = run.arguments;
    program::ProgramState& state = run.state;
    ConsoleFrame frame(state, run.errors);
    const auto refuseArguments = [&run](const std::string& what) {
        return RefuseVerbArguments(run.errors, "reduce", what);
    };

    const auto method = ReadReductionMethod(arguments, state.system.method);
    if (const std::string* refusal = std::get_if<std::string>(&method))
        return refuseArguments(*refusal);
    if (std::optional<std::string> refusal = TakeMatches(state.system, arguments))
        return refuseArguments(*refusal);
    if (std::optional<std::string_view> refusal = input::SystemRefusal(state))
        return Refused(frame, *refusal);
    program::EditedSystem chosen = state.system;
    chosen.method = std::get<engine::ReductionMethod>(method);
    if (std::optional<std::string_view> refusal = input::MethodRefusal(chosen))
        return Refused(frame, *refusal);
    if (std::optional<std::string> refusal = TakeMethodParameters(chosen, arguments))
        return refuseArguments(*refusal);

    run.takeOverResults();
    if (state.autosaveOption == program::kAutosaveOn)
        input::ProcessSettings(state, input::SettingsMode::kSave, false, nullptr);
    state.system = chosen;
    std::string verdict;
    const engine::EngineOutcome outcome =
        input::RunChosenReduction(state, frame, input::MethodRequest(state.system),
                                  [&verdict](std::string shown) { verdict = std::move(shown); });
    if (!state.lastResult.valid) {
        frame.ReportError(verdict);
        return FailureStatus(outcome);
    }
    const bool written = arguments.Has("rows") ? WriteKeptRows(state, frame, run.out)
                                               : WriteReport(state, frame, run.out);
    return written ? 0 : kRefusedStatus;
}

}  // namespace shell
