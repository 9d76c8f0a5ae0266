// guarantee: the guarantee table of the last result, made and refused as the guarantee
// command makes and refuses it.
#include <string>
#include <vector>

#include "platform/os/cp437.h"
#include "program/run/engine_run.h"
#include "results/guarantee_request.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/verbs.h"

namespace shell {
namespace {

// Keeps its own copy of each line, so that the table can be held back until the verdict is known.
class CollectedLines : public engine::LineSink {
public:
    void Append(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

}  // namespace

int GuaranteeVerb(VerbRun& run) {
    ConsoleFrame frame(run.state, run.errors);
    if (!TakeOverValidResult(run, frame, results::kNoGuaranteeText)) return kRefusedStatus;
    CollectedLines table;
    bool made = false;
    program::EngineRunSteps steps;
    steps.takeOutcome = [&](const engine::EngineOutcome& outcome) {
        made = outcome.Succeeded();
        if (!made) return frame.ReportError(outcome.Text());
        for (const std::string& line : table.lines)
            std::fputs((cp437::ToUtf8(line) + "\n").c_str(), run.out);
    };
    program::RunEngineCall(frame, run.state.files,
                           results::GuaranteeRequest(table, run.state.stakeCents), steps);
    return made ? 0 : kRefusedStatus;
}

}  // namespace shell
