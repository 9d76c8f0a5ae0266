/*
 * Checks the figures CountCoverage returns for a table of small systems. The loop turns
 * three-character strings into MatchCoverage entries, makes one call per case and compares the
 * result with the expected counts. A space marks an uncovered outcome, so a match has as many ways
 * as non-blank characters.
 */
#include "engine/system/coverage_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(CountCoverage, CountsTheWaysTheMultiWayMatchesAndTheRows) {
    struct Case {
        std::vector<std::string> matches;
        char drawCharacter;
        std::vector<std::uint16_t> ways;
        std::uint16_t maxWays, multiWay, twoWay, threeWay;
        std::array<std::uint16_t, 3> outcomes;
        std::uint32_t rows;
    };
    // Rows are the product of the ways: 2, 2, 3 and 2 give 24, no matches give 1, and one blank
    // match gives 0. Single-way matches add nothing to the outcome counts. Thirteen three-way
    // matches exceed 16 bits, hence the wider rows field.
    const Case cases[] = {
        {{}, '0', {}, 0, 0, 0, 0, {0, 0, 0}, 1},
        {{" 0 ", "1  "}, '0', {1, 1}, 1, 0, 0, 0, {0, 0, 0}, 1},
        {{"1 2", "10 ", "102", " 02"}, '0', {2, 2, 3, 2}, 3, 4, 3, 1, {3, 3, 3}, 24},
        // A draw column that is not the draw character is a way but no draw.
        {{"1X ", " 02", "1X2"}, 'X', {2, 2, 3}, 3, 3, 2, 1, {2, 2, 2}, 12},
        {{"1 2", "   ", "102"}, '0', {2, 0, 3}, 3, 2, 1, 1, {2, 1, 2}, 0},
        {std::vector<std::string>(13, "102"),
         '0',
         std::vector<std::uint16_t>(13, 3),
         3,
         13,
         0,
         13,
         {13, 13, 13},
         1594323},
    };
    for (const Case& c : cases) {
        std::vector<MatchCoverage> matches;
        for (const std::string& m : c.matches) matches.push_back({m[0], m[1], m[2]});
        const CoverageCounts counts = CountCoverage(matches, c.drawCharacter);
        const std::string name = std::to_string(c.matches.size()) + " matches, " +
                                 (c.matches.empty() ? "" : c.matches.front());
        // Compares just the entries the case lists; what follows them in counts.ways goes
        // unchecked.
        EXPECT_TRUE(std::equal(c.ways.begin(), c.ways.end(), counts.ways.begin())) << name;
        EXPECT_EQ(counts.maxWays, c.maxWays) << name;
        EXPECT_EQ(counts.multiWayCount, c.multiWay) << name;
        EXPECT_EQ(counts.twoWayCount, c.twoWay) << name;
        EXPECT_EQ(counts.threeWayCount, c.threeWay) << name;
        EXPECT_EQ(counts.multiWayOutcomeCounts, c.outcomes) << name;
        EXPECT_EQ(counts.rows, c.rows) << name;
    }
}

}  // namespace
}  // namespace engine
