// compare: the methods tried on the system typed as in "EINGABEN", as "AUSWAHL" compares
// them, the permutation for the counts of --perm (checked as its picture checks them); no
// file of the last result changes, and the settings are not saved.
#include <optional>
#include <string>

#include "engine/call/engine_call.h"
#include "input/method_comparison.h"
#include "input/run_reduction.h"
#include "platform/os/cp437.h"
#include "shell/command_line.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/reduce_arguments.h"
#include "shell/verbs/verbs.h"

namespace shell {

int CompareVerb(VerbRun& run) {
    program::ProgramState& state = run.state;
    ConsoleFrame frame(state, run.errors);
    if (std::optional<std::string> refusal = TakeMatches(state.system, run.arguments))
        return RefuseVerbArguments(run.errors, "compare", *refusal);
    if (run.arguments.Has("perm")) {
        program::EditedSystem permutation = state.system;
        permutation.method = engine::ReductionMethod::kPermutation;
        if (std::optional<std::string> refusal = TakeMethodParameters(permutation, run.arguments))
            return RefuseVerbArguments(run.errors, "compare", *refusal);
        state.system.permutationCounts = permutation.permutationCounts;
    }
    if (std::optional<std::string_view> refusal = input::SystemRefusal(state)) {
        frame.ReportError(*refusal);
        return kRefusedStatus;
    }
    int status = kRefusedStatus;
    input::CompareMethods(
        state, frame,
        [&](const std::vector<std::string>& lines) {
            for (const std::string& line : lines)
                std::fputs((cp437::ToUtf8(line) + "\n").c_str(), run.out);
            status = 0;
        },
        [&](const engine::EngineOutcome& outcome) {
            frame.ReportError(outcome.Text());
            status = FailureStatus(outcome);
        });
    return status;
}

}  // namespace shell
