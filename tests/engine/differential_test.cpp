// The engine's reductions against the literal procedures: the same rows in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/greedy_cover.h"
#include "engine/maximum_method.h"
#include "engine/reductions.h"
#include "engine/spheres.h"
#include "reference/literal_procedures.h"
#include "reference/mixes.h"
#include "support/run_fixture.h"

namespace {

using reference::Rows;

// The largest systems each method admits: MINUS1 up to a sphere of 17 rows, the others up
// to the row limit.
constexpr std::uint32_t kLargestMinus1 = 27648;
constexpr std::uint32_t kLargest = 59049;
// The literal MINUS2 grows with the rows times the square of its sphere; above this it
// takes too long for the test suite.
constexpr std::uint32_t kLiteralMinus2Rows = 4096;
// The literal maximum method finishes quickly up to this many rows (48 take it seconds).
constexpr std::uint32_t kLiteralMaximumRows = 36;

// A call's state with the system of the mix; the request carries the selection parameters.
struct Call {
    explicit Call(const std::string& mix, engine::EngineRequest request = {}) {
        f.request = std::move(request);
        f.run.record = reference::MixSystemRecord(mix);
        f.run.full = engine::BuildFullSystem(f.run.record);
    }
    Rows ChosenRows() {
        EXPECT_FALSE(f.run.Stopped()) << f.folder.Message();
        if (f.run.Stopped()) return {};
        return reference::Rows(f.run.rowList.Used().begin(), f.run.rowList.Used().end());
    }
    testing_support::RunFixture f;
};

Rows Sorted(Rows rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Every row of the full system lies within the radius of a kept row.
void ExpectCovering(const engine::FullSystem& system, const Rows& kept, int radius) {
    const reference::Neighbourhoods spheres = radius == 1 ? reference::Minus1Neighbourhoods(system)
                                                          : reference::Minus2Neighbourhoods(system);
    std::vector<bool> covered(system.fullSize + 1);
    for (std::uint16_t row : kept)
        for (std::uint16_t member : spheres[row - 1]) covered[member] = true;
    for (std::uint32_t r = 1; r <= system.fullSize; ++r)
        ASSERT_TRUE(covered[r]) << "row " << r << " is not covered";
}

void CompareGreedy(const std::string& mix, int radius) {
    const engine::FullSystem system = reference::MixSystem(mix);
    const reference::Neighbourhoods spheres = radius == 1 ? reference::Minus1Neighbourhoods(system)
                                                          : reference::Minus2Neighbourhoods(system);
    const Rows literal =
        reference::GreedyCoverChoices(spheres, engine::SphereMemberCount(system, radius));

    Call chosen(mix);
    engine::GreedyCover(chosen.f.run, {.radius = radius});
    EXPECT_EQ(chosen.ChosenRows(), literal);

    Call reduced(mix);
    if (radius == 1)
        engine::ReduceMinus1(reduced.f.run, false);
    else
        engine::ReduceMinus2(reduced.f.run);
    const Rows kept = reduced.ChosenRows();
    EXPECT_EQ(kept, Sorted(literal));
    ExpectCovering(system, kept, radius);
}

void CompareSelections(const std::string& mix) {
    const engine::FullSystem system = reference::MixSystem(mix);
    const int m = system.multiWayCount;
    const int counts[][3] = {{-1, -1, -1}, {1, 1, 1}, {m / 2, -1, m - m / 2}, {-1, m, 0},
                             {0, -1, -1},  {m, 0, 0}, {m + 1, -1, -1}};
    for (const auto& [home, draws, away] : counts) {
        Call call(mix, testing_support::MakeRequest("1", std::to_string(home),
                                                    std::to_string(draws), std::to_string(away)));
        engine::SelectPermutation(call.f.run);
        EXPECT_EQ(call.ChosenRows(), reference::PermutationRows(system, home, draws, away))
            << home << "/" << draws << "/" << away;
    }
    for (int k : {-1, 0, 1, 2, m - 1, m, m + 1}) {
        Call call(mix, testing_support::MakeRequest("1", std::to_string(k)));
        engine::SelectBasicTips(call.f.run);
        EXPECT_EQ(call.ChosenRows(), reference::BasicTipRows(system, k)) << "class " << k;
    }
}

// Every mix of up to six multi-way matches, in every order.
class SmallSystems : public testing::TestWithParam<std::string> {};

TEST_P(SmallSystems, MinusOneFastChoosesAsTheLiteralProcedure) {
    CompareGreedy(GetParam(), 1);
}
TEST_P(SmallSystems, MinusTwoChoosesAsTheLiteralProcedure) {
    CompareGreedy(GetParam(), 2);
}
TEST_P(SmallSystems, SelectionsKeepWhatTheLiteralScanKeeps) {
    CompareSelections(GetParam());
}

INSTANTIATE_TEST_SUITE_P(UpToSixMultiWayMatches, SmallSystems,
                         testing::ValuesIn(reference::AllMixes(6)));

// Every system whose literal enumeration finishes quickly.
class MaximumMethodSystems : public testing::TestWithParam<std::string> {};

TEST_P(MaximumMethodSystems, FindsTheFirstSmallestCoveringOfTheLiteralEnumeration) {
    const engine::FullSystem system = reference::MixSystem(GetParam());
    const auto literal = reference::MaximumMethod(system, UINT64_MAX);
    Call call(GetParam());
    engine::ReduceMinus1(call.f.run, true);
    EXPECT_EQ(call.ChosenRows(), *literal);
}

INSTANTIATE_TEST_SUITE_P(UpTo36Rows, MaximumMethodSystems, testing::ValuesIn([] {
                             std::vector<std::string> mixes;
                             for (const std::string& mix : reference::AllMixes(6))
                                 if (reference::MixSystem(mix).fullSize <= kLiteralMaximumRows)
                                     mixes.push_back(mix);
                             mixes.push_back("1312");  // single-way matches change nothing
                             return mixes;
                         }()));

// Beyond the enumeration: a covering, of the smallest size where that size is known (the
// perfect codes of 81 and 128 rows, and 12 rows for six two-way matches).
TEST(MaximumMethod, CoversLargerSystemsWithTheSmallestKnownSizes) {
    struct Case {
        const char* mix;
        std::uint16_t size;  // 0: not known
    };
    const Case cases[] = {{"3333", 9},  {"2222222", 16}, {"222222", 12},
                          {"33222", 0}, {"32222", 0},    {"3332", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mix);
        Call call(c.mix);
        engine::ReduceMinus1(call.f.run, true);
        const Rows kept = call.ChosenRows();
        if (c.size) {
            EXPECT_EQ(kept.size(), c.size);
        }
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
        ExpectCovering(call.f.run.full, kept, 1);
    }
}

// Larger systems from a fixed seed, up to the largest each method admits.
class LargeMinus1Systems : public testing::TestWithParam<std::string> {};
TEST_P(LargeMinus1Systems, FastMethodChoosesAsTheLiteralProcedure) {
    CompareGreedy(GetParam(), 1);
}
INSTANTIATE_TEST_SUITE_P(Sampled, LargeMinus1Systems, testing::ValuesIn([] {
                             auto mixes = reference::SampledMixes(1, 12, 729, kLargestMinus1, 17);
                             mixes.push_back("3332222222222");
                             return mixes;
                         }()));

class LargeMinus2Systems : public testing::TestWithParam<std::string> {};
TEST_P(LargeMinus2Systems, ChoosesAsTheLiteralProcedure) {
    CompareGreedy(GetParam(), 2);
}
INSTANTIATE_TEST_SUITE_P(Sampled, LargeMinus2Systems,
                         testing::ValuesIn(reference::SampledMixes(2, 8, 729, kLiteralMinus2Rows)));

class LargeSelectionSystems : public testing::TestWithParam<std::string> {};
TEST_P(LargeSelectionSystems, KeepWhatTheLiteralScanKeeps) {
    CompareSelections(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Sampled, LargeSelectionSystems, testing::ValuesIn([] {
                             auto mixes = reference::SampledMixes(3, 6, 729, kLargest);
                             mixes.push_back("3333333333");
                             return mixes;
                         }()));

}  // namespace
