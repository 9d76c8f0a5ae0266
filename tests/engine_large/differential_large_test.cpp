// The engine's reductions against the literal procedures on larger systems from a fixed
// seed, up to the largest each method admits.
#include <gtest/gtest.h>

#include <string>

#include "reference/mixes.h"
#include "support/literal_comparison.h"

using testing_support::CompareGreedy;
using testing_support::CompareSelections;

namespace {

// MINUS1 takes systems up to a neighbourhood of 17 rows, the others up to the row limit.
constexpr std::uint32_t kLargestMinus1 = 27648;
constexpr std::uint32_t kLargest = 59049;
// The literal MINUS2 grows with the rows times the square of its neighbourhood; above this it
// takes too long for the test suite.
constexpr std::uint32_t kLiteralMinus2Rows = 4096;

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
