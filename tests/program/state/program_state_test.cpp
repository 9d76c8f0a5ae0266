/*
 * Checks that the full system's row count is the product of the ways of the matches within
 * matchCount.
 */
#include "program/state/program_state.h"

#include <gtest/gtest.h>

namespace program {
namespace {

TEST(FullSystemRows, AreTheProductOfTheWays) {
    ProgramState state{os::ProgramFiles("")};
    state.system.matchCount = 13;
    state.system.coverage.fill({'1', '0', '2'});
    CountFullSystemRows(state);
    // Thirteen three-way matches give 3^13 = 1594323, more than 16 bits hold.
    EXPECT_EQ(state.lastResult.fullSystemRowCount, 1594323);

    state.system.coverage[12] = {' ', ' ', ' '};
    CountFullSystemRows(state);
    EXPECT_EQ(state.lastResult.fullSystemRowCount, 0);

    state.system.matchCount = 3;
    state.system.coverage[1] = {'1', ' ', '2'};
    CountFullSystemRows(state);
    // 3 * 2 * 3 = 18; the blank thirteenth match now lies outside the count.
    EXPECT_EQ(state.lastResult.fullSystemRowCount, 18);
}

}  // namespace
}  // namespace program
