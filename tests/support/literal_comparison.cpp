#include "support/literal_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/reduction/greedy_cover.h"
#include "engine/reduction/reductions.h"
#include "engine/reduction/selections.h"
#include "engine/system/neighbourhoods.h"
#include "reference/literal_procedures.h"
#include "reference/mixes.h"
#include "support/covering.h"

namespace testing_support {

MixCall::MixCall(const std::string& mix, engine::EngineRequest request) {
    f.request = std::move(request);
    f.run.record = reference::MixSystemRecord(mix);
    f.run.full = engine::BuildFullSystem(f.run.record);
}

std::vector<std::uint16_t> MixCall::ChosenRows() {
    EXPECT_FALSE(f.run.Stopped()) << f.folder.Message();
    if (f.run.Stopped()) return {};
    return {f.run.rowList.Used().begin(), f.run.rowList.Used().end()};
}

void CompareGreedy(const std::string& mix, int radius) {
    const engine::FullSystem system = reference::MixSystem(mix);
    const reference::Neighbourhoods neighbourhoods = radius == 1
                                                         ? reference::Minus1Neighbourhoods(system)
                                                         : reference::Minus2Neighbourhoods(system);
    reference::Rows literal =
        reference::GreedyCoverChoices(neighbourhoods, engine::NeighbourhoodSize(system, radius));

    MixCall chosen(mix);
    engine::GreedyCover(chosen.f.run, {.radius = radius});
    EXPECT_EQ(chosen.ChosenRows(), literal);

    MixCall reduced(mix);
    if (radius == 1)
        engine::ReduceMinus1(reduced.f.run, false);
    else
        engine::ReduceMinus2(reduced.f.run);
    const reference::Rows kept = reduced.ChosenRows();
    std::sort(literal.begin(), literal.end());
    EXPECT_EQ(kept, literal);
    EXPECT_TRUE(IsCovering(system, kept, radius));
}

void CompareSelections(const std::string& mix) {
    const engine::FullSystem system = reference::MixSystem(mix);
    const int m = system.multiWayCount;
    const int counts[][3] = {{-1, -1, -1}, {1, 1, 1}, {m / 2, -1, m - m / 2}, {-1, m, 0},
                             {0, -1, -1},  {m, 0, 0}, {m + 1, -1, -1}};
    auto count = [](int value) { return static_cast<std::int16_t>(value); };
    for (const auto& [home, draws, away] : counts) {
        MixCall call(mix, {.permutationCounts = {count(home), count(draws), count(away)}});
        engine::SelectPermutation(call.f.run);
        EXPECT_EQ(call.ChosenRows(), reference::PermutationRows(system, home, draws, away))
            << home << "/" << draws << "/" << away;
    }
    for (int k : {-1, 0, 1, 2, m - 1, m, m + 1}) {
        MixCall call(mix, {.basicTipClass = count(k)});
        engine::SelectBasicTips(call.f.run);
        EXPECT_EQ(call.ChosenRows(), reference::BasicTipRows(system, k)) << "class " << k;
    }
}

}  // namespace testing_support
