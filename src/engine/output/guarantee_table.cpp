#include "engine/output/guarantee_table.h"

#include <algorithm>

namespace engine {
namespace {

// The wins of one outcome in 64 bits, 16 for each class, class 1 in the highest: packed
// values compare as the wins do class by class, and one more wrong match is a shift by 16.
using PackedWins = std::uint64_t;
constexpr int kClassBits = 16;
constexpr int kClass1Shift = kClassBits * (kMaxPrizeClasses - 1);

ClassWins Unpack(PackedWins packed) {
    ClassWins wins{};
    for (int c = 0; c < kMaxPrizeClasses; ++c)
        wins[c] = static_cast<std::uint16_t>(packed >> (kClass1Shift - kClassBits * c));
    return wins;
}

// Counts for every outcome the kept rows within three wrong matches, taking in one
// multi-way match at a time: before match k, an entry holds the rows that agree with it
// from match k on, by their wrong matches before k. Taking k in, each entry gains, one
// wrong match further, those of the entries with another alternative at k. Outcomes times
// multi-way matches, however many rows are kept. No class overflows: each counts rows.
void CountWins(const FullSystem& full, std::span<PackedWins> wins) {
    for (int k = 0; k < full.multiWayCount; ++k) {
        const std::uint32_t step = full.placeValue[k];
        const std::uint32_t ways = full.multiWayWays[k];
        for (std::uint32_t start = 0; start < full.fullSize; start += step * ways)
            for (std::uint32_t first = start; first < start + step; ++first) {
                PackedWins all = 0;
                for (std::uint32_t a = 0; a < ways; ++a) all += wins[first + a * step];
                for (std::uint32_t a = 0; a < ways; ++a) {
                    PackedWins& own = wins[first + a * step];
                    own += (all - own) >> kClassBits;
                }
            }
    }
}

// The class figures and the guaranteed class of the outcomes' wins.
void SumUp(std::span<const PackedWins> wins, GuaranteeTable& table) {
    for (int c = 0; c < table.classes; ++c) table.byClass[c].least = UINT16_MAX;
    int worstBest = 1;
    bool everyOutcomeWins = true;
    for (PackedWins packed : wins) {
        const ClassWins outcome = Unpack(packed);
        int best = 0;
        for (int c = 0; c < table.classes; ++c) {
            ClassFigures& figures = table.byClass[c];
            const std::uint16_t won = outcome[c];
            figures.outcomesWon += won > 0;
            figures.least = std::min(figures.least, won);
            figures.most = std::max(figures.most, won);
            figures.rowsWon += won;
            if (best == 0 && won > 0) best = c + 1;
        }
        everyOutcomeWins = everyOutcomeWins && best > 0;
        worstBest = std::max(worstBest, best);
    }
    table.guaranteedClass = everyOutcomeWins ? worstBest : 0;
}

// The win plan of the outcomes' wins, which it sorts.
std::span<const WinPlanLine> WinPlan(EngineCall& run, std::span<PackedWins> wins) {
    std::sort(wins.begin(), wins.end());
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < wins.size(); ++i) distinct += i == 0 || wins[i] != wins[i - 1];
    std::span<WinPlanLine> plan = run.AllocateChecked<WinPlanLine>(distinct);
    if (run.Stopped()) return {};
    std::size_t line = 0;
    for (std::size_t i = 0; i < wins.size(); ++i) {
        if (i > 0 && wins[i] != wins[i - 1]) ++line;
        plan[line].wins = Unpack(wins[i]);
        ++plan[line].outcomes;
    }
    std::sort(plan.begin(), plan.end(), [](const WinPlanLine& a, const WinPlanLine& b) {
        return a.outcomes != b.outcomes ? a.outcomes > b.outcomes : a.wins > b.wins;
    });
    return plan;
}

}  // namespace

GuaranteeTable ComputeGuaranteeTable(EngineCall& run, const FullSystem& full,
                                     std::span<const std::uint16_t> rows) {
    std::span<PackedWins> wins = run.AllocateChecked<PackedWins>(full.fullSize);
    if (run.Stopped()) return {};
    for (std::uint16_t row : rows)
        if (row >= 1 && row <= full.fullSize) wins[row - 1u] += PackedWins{1} << kClass1Shift;
    CountWins(full, wins);
    GuaranteeTable table;
    table.outcomes = full.fullSize;
    // The counts hold no wins beyond these classes: a row is wrong only in multi-way matches.
    table.classes = PrizeClasses(full.matchCount);
    SumUp(wins, table);
    table.plan = WinPlan(run, wins);
    run.RefreshMemoryView();
    if (run.Stopped()) return {};
    return table;
}

}  // namespace engine
