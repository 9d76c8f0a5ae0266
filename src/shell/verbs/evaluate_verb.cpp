// evaluate: the winners of the last result counted as the winner command counts them, for
// a winning row of one outcome per match, and with --quoten what they pay.
#include "engine/output/prize_classes.h"
#include "platform/os/cp437.h"
#include "results/determine_winners.h"
#include "results/winner_dialogs.h"
#include "results/winning_row.h"
#include "shell/command_line.h"
#include "shell/verbs/console_frame.h"
#include "shell/verbs/verbs.h"

namespace shell {

int EvaluateVerb(VerbRun& run) {
    program::ProgramState& state = run.state;
    ConsoleFrame frame(state, run.errors);
    if (!TakeOverValidResult(run, frame, results::kNoWinnersText)) return kRefusedStatus;
    // The dialog completes a short row; typed on the command line it is a mistake.
    const std::string& typed = run.arguments.words.front();
    std::string winningRow = typed;
    const program::EditedSystem reduced = results::WinningRowSystem(state);
    if (winningRow.size() != reduced.matchCount ||
        !results::NormalizeWinningRow(winningRow, reduced))
        return RefuseVerbArguments(run.errors, "evaluate",
                                   "\"" + typed + "\": die REIHE hat " +
                                       std::to_string(reduced.matchCount) +
                                       " Zeichen aus 1, 0, x, X, 2, eines je Spiel");
    const int classes = engine::PrizeClasses(reduced.matchCount);
    results::Quotas quotas{};
    if (const std::string* list = run.arguments.Value("quoten")) {
        std::variant<results::Quotas, std::string> read = results::ReadQuotaList(*list, classes);
        if (const std::string* wrong = std::get_if<std::string>(&read))
            return RefuseVerbArguments(run.errors, "evaluate", "--quoten " + *list + ": " + *wrong);
        quotas = std::get<results::Quotas>(read);
    }
    bool counted = false;
    results::CountWinners(
        state, frame, winningRow,
        [&] {
            counted = results::ReadWinnerCounts(state, frame);
            if (!counted) return;
            const program::LastResult& last = state.lastResult;
            std::optional<results::Winnings> winnings;
            if (results::AnyQuota(quotas))
                winnings = results::CountWinnings(last.winnerCounts, quotas, classes,
                                                  last.reducedRowCount, state.stakeCents);
            for (const std::string& line :
                 results::WinnerLines(last.winnerCounts, classes, winnings, last.reducedRowCount))
                std::fputs((cp437::ToUtf8(line) + "\n").c_str(), run.out);
        },
        [&frame](const std::string& verdict) { frame.ReportError(verdict); });
    return counted ? 0 : kRefusedStatus;
}

}  // namespace shell
