/*
 * Runs the engine's reductions and the plain reference procedures on the same system and expects
 * equal row lists. Each engine run gets a MixCall of its own, so that nothing an earlier reduction
 * left in the run reaches the next. ChosenRows copies the engine's list into a vector that gtest
 * can compare.
 */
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

MixCall::MixCall(const std::string& mix) {
    f.System(reference::MixSystemRecord(mix));
}

std::vector<std::uint16_t> MixCall::ChosenRows(const engine::RowNumberList& list) {
    EXPECT_FALSE(f.run.Stopped()) << f.folder.Message();
    // EXPECT_FALSE only records the failure and goes on, so the stopped run is left here before
    // its list is read.
    if (f.run.Stopped()) return {};
    return {list.Used().begin(), list.Used().end()};
}

void CompareGreedy(const std::string& mix, int radius) {
    const engine::FullSystem system = reference::MixSystem(mix);
    const reference::Neighbourhoods neighbourhoods = radius == 1
                                                         ? reference::Minus1Neighbourhoods(system)
                                                         : reference::Minus2Neighbourhoods(system);
    reference::Rows literal =
        reference::GreedyCoverChoices(neighbourhoods, engine::NeighbourhoodSize(system, radius));

    MixCall chosen(mix);
    EXPECT_EQ(
        chosen.ChosenRows(engine::GreedyCover(chosen.f.run, chosen.f.full, {.radius = radius})),
        literal);

    MixCall reduced(mix);
    const reference::Rows kept =
        reduced.ChosenRows(radius == 1 ? engine::ReduceMinus1(reduced.f.run, reduced.f.full, false)
                                       : engine::ReduceMinus2(reduced.f.run, reduced.f.full));
    // Sorted only now: the comparison above needs the order of choice, while the reduction returns
    // ascending rows.
    std::sort(literal.begin(), literal.end());
    EXPECT_EQ(kept, literal);
    EXPECT_TRUE(IsCovering(system, kept, radius));
}

void CompareSelections(const std::string& mix) {
    const engine::FullSystem system = reference::MixSystem(mix);
    const int m = system.multiWayCount;
    // For a multi-way count of 5 the third case is {2, -1, 3}, whose fixed counts use up all 5;
    // the last case asks for 6, one more than there are.
    const int counts[][3] = {{-1, -1, -1}, {1, 1, 1}, {m / 2, -1, m - m / 2}, {-1, m, 0},
                             {0, -1, -1},  {m, 0, 0}, {m + 1, -1, -1}};
    auto count = [](int value) { return static_cast<std::int16_t>(value); };
    for (const auto& [home, draws, away] : counts) {
        MixCall call(mix);
        EXPECT_EQ(call.ChosenRows(engine::SelectPermutation(
                      call.f.run, call.f.full, {count(home), count(draws), count(away)})),
                  reference::PermutationRows(system, home, draws, away))
            << home << "/" << draws << "/" << away;
    }
    // With a small m some classes come twice, at m = 2 the classes 1 and 2; that only repeats a
    // comparison.
    for (int k : {-1, 0, 1, 2, m - 1, m, m + 1}) {
        MixCall call(mix);
        EXPECT_EQ(call.ChosenRows(engine::SelectBasicTips(call.f.run, call.f.full, count(k))),
                  reference::BasicTipRows(system, k))
            << "class " << k;
    }
}

}  // namespace testing_support
