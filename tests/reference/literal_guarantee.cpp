#include <algorithm>
#include <map>

#include "reference/literal_procedures.h"

namespace reference {

LiteralGuarantee GuaranteeOverEveryOutcome(const engine::FullSystem& system, const Rows& kept) {
    LiteralGuarantee table;
    table.classes = std::min(system.matchCount + 1, engine::kMaxPrizeClasses);
    for (auto& figures : table.byClass) figures.least = UINT16_MAX;
    for (int c = table.classes; c < engine::kMaxPrizeClasses; ++c) table.byClass[c].least = 0;
    std::map<engine::ClassWins, std::uint32_t> combinations;
    int worstBest = 1;
    bool everyOutcomeWins = true;
    for (std::uint32_t outcome = 1; outcome <= system.fullSize; ++outcome) {
        const std::string outcomeText(
            engine::RowToText(system, static_cast<std::uint16_t>(outcome)).View());
        engine::ClassWins wins{};
        for (std::uint16_t row : kept) {
            const std::string rowText(engine::RowToText(system, row).View());
            int wrong = 0;
            for (std::size_t k = 0; k < rowText.size(); ++k) wrong += rowText[k] != outcomeText[k];
            if (wrong < table.classes) ++wins[wrong];
        }
        int best = 0;
        for (int c = 0; c < table.classes; ++c) {
            engine::ClassFigures& figures = table.byClass[c];
            if (wins[c] > 0) ++figures.outcomesWon;
            figures.least = std::min(figures.least, wins[c]);
            figures.most = std::max(figures.most, wins[c]);
            figures.rowsWon += wins[c];
            if (best == 0 && wins[c] > 0) best = c + 1;
        }
        if (best == 0) everyOutcomeWins = false;
        worstBest = std::max(worstBest, best);
        ++combinations[wins];
    }
    table.guaranteedClass = everyOutcomeWins ? worstBest : 0;
    for (const auto& [wins, outcomes] : combinations) table.plan.push_back({wins, outcomes});
    std::stable_sort(table.plan.begin(), table.plan.end(),
                     [](const engine::WinPlanLine& a, const engine::WinPlanLine& b) {
                         return a.outcomes > b.outcomes;
                     });
    // Among equally frequent ones the better wins first: the map gave them ascending.
    for (auto first = table.plan.begin(); first != table.plan.end();) {
        auto last = std::find_if(first, table.plan.end(), [&](const engine::WinPlanLine& line) {
            return line.outcomes != first->outcomes;
        });
        std::reverse(first, last);
        first = last;
    }
    return table;
}

}  // namespace reference
