// The engine's reductions against the literal procedures on every small system: the same
// rows in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reduction/reductions.h"
#include "reference/literal_procedures.h"
#include "reference/mixes.h"
#include "support/covering.h"
#include "support/literal_comparison.h"

using testing_support::CompareGreedy;
using testing_support::CompareSelections;
using testing_support::MixCall;

namespace {

// The literal maximum method finishes quickly up to this many rows (48 take it seconds).
constexpr std::uint32_t kLiteralMaximumRows = 36;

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
    MixCall call(GetParam());
    EXPECT_EQ(call.ChosenRows(engine::ReduceMinus1(call.f.run, call.f.full, true)), *literal);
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
        std::uint16_t size;
    };
    const Case cases[] = {{"3333", 9},   {"2222222", 16}, {"222222", 12},
                          {"33222", 12}, {"32222", 8},    {"3332", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mix);
        MixCall call(c.mix);
        const std::vector<std::uint16_t> kept =
            call.ChosenRows(engine::ReduceMinus1(call.f.run, call.f.full, true));
        EXPECT_EQ(kept.size(), c.size);
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
        EXPECT_TRUE(testing_support::IsCovering(call.f.full, kept, 1));
    }
}

}  // namespace
