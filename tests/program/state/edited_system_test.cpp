/*
 * Checks how an edited system derives its multi-way figures from the coverage table and returns
 * one match's coverage as text. WithCoverage builds the input. Each derivation test then calls
 * DeriveMultiWayData before reading any figure, because the figures are stored fields that do not
 * follow later changes to coverage or matchCount.
 */
#include "program/state/edited_system.h"

#include <gtest/gtest.h>

namespace {

// Each string needs at least three characters, one per column, blank where not covered. Matches
// beyond the list keep their default coverage.
program::EditedSystem WithCoverage(std::initializer_list<std::string_view> matches,
                                   char draw = '0') {
    program::EditedSystem system;
    system.drawCharacter = draw;
    system.matchCount = static_cast<std::uint16_t>(matches.size());
    int m = 0;
    for (std::string_view c : matches) system.coverage[m++] = {c[0], c[1], c[2]};
    return system;
}

}  // namespace

TEST(EditedSystem, DefaultSystemHasNoMultiWayMatch) {
    program::EditedSystem system;
    // Stale values show that the derivation resets the fields rather than adding to them.
    system.maxWays = 7;
    system.multiWayCount = 7;
    system.DeriveMultiWayData();
    EXPECT_EQ(system.maxWays, 1);
    EXPECT_EQ(system.multiWayCount, 0);
    EXPECT_EQ(system.multiWayOutcomeCounts, (std::array<std::uint16_t, 3>{0, 0, 0}));
}

TEST(EditedSystem, OutcomeCountsLookOnlyAtMultiWayMatchesWithinTheCount) {
    program::EditedSystem system = WithCoverage({"1 2", "10 ", " 02", "1  ", "102", "102"});
    system.matchCount = 4;  // matches 5 and 6 are kept but ignored
    system.DeriveMultiWayData();
    EXPECT_EQ(system.maxWays, 2);
    EXPECT_EQ(system.multiWayCount, 3);
    EXPECT_EQ(system.multiWayOutcomeCounts, (std::array<std::uint16_t, 3>{2, 2, 2}));

    system.matchCount = 6;
    system.DeriveMultiWayData();
    EXPECT_EQ(system.maxWays, 3);
    EXPECT_EQ(system.multiWayCount, 5);
    EXPECT_EQ(system.multiWayOutcomeCounts, (std::array<std::uint16_t, 3>{4, 4, 4}));
}

// The X makes both matches two-way, but with '0' as draw character the draw count stays 0.
TEST(EditedSystem, AForeignDrawColumnIsAWayButNotADraw) {
    program::EditedSystem system = WithCoverage({"1X ", " X2"}, '0');
    system.DeriveMultiWayData();
    EXPECT_EQ(system.multiWayCount, 2);
    EXPECT_EQ(system.multiWayOutcomeCounts, (std::array<std::uint16_t, 3>{1, 0, 1}));
}

TEST(EditedSystem, MatchCoverageTextKeepsTheBlanks) {
    program::EditedSystem system = WithCoverage({"1 2", " 0 ", "1X2"});
    EXPECT_EQ(system.MatchCoverageText(1), "1 2");
    EXPECT_EQ(system.MatchCoverageText(2), " 0 ");
    EXPECT_EQ(system.MatchCoverageText(3), "1X2");
    // Match 13 was never set, so this is the default coverage.
    EXPECT_EQ(system.MatchCoverageText(13), " 0 ");
}
