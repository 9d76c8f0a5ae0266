// improve: the last result made smaller by the improvement run, as the screens make it; the
// best covering the search finds before its time is up is taken, and the report (or the kept
// rows) printed as reduce prints them.
#include "input/improve_result.h"
#include "shell/command_line.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/result_output.h"
#include "shell/verbs/verbs.h"

namespace shell {

int ImproveVerb(VerbRun& run) {
    program::ProgramState& state = run.state;
    std::chrono::seconds time = input::kDefaultImprovementTime;
    if (const std::string* seconds = run.arguments.Value("zeit")) {
        const std::optional<std::chrono::seconds> given = input::ImprovementTime(*seconds);
        if (!given)
            return RefuseVerbArguments(run.errors, "improve",
                                       "--zeit " + *seconds + ": 1 bis " +
                                           std::to_string(input::kMaxImprovementSeconds) +
                                           " Sekunden");
        time = *given;
    }
    ConsoleFrame frame(state, run.errors);
    if (!TakeOverValidResult(run, frame, input::kNoImprovementText)) return kRefusedStatus;
    std::string verdict;
    const engine::EngineOutcome outcome = input::RunChosenImprovement(
        state, frame, time, [&verdict](std::string shown) { verdict = std::move(shown); });
    if (!outcome.rowCount) {
        frame.ReportError(verdict);
        return FailureStatus(outcome);
    }
    const bool written = run.arguments.Has("rows") ? WriteKeptRows(state, frame, run.out)
                                                   : WriteReport(state, frame, run.out);
    return written ? 0 : kRefusedStatus;
}

}  // namespace shell
