// The completion search with rows kept apart (in one match or in several), off forks or off
// lines: what it completes is a covering that holds no such pair, fork or line, and chosen
// rows that hold one are never completed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/reduction/cover_search.h"
#include "engine/reduction/row_symmetries.h"
#include "reference/mixes.h"
#include "support/covering.h"
#include "support/neighbourhood_lists.h"
#include "support/run_fixture.h"

namespace {

// The matches in which two rows differ.
std::vector<std::uint32_t> Differing(const engine::FullSystem& system, std::uint16_t a,
                                     std::uint16_t b) {
    const engine::MultiWayRow x = engine::RowToText(system, a);
    const engine::MultiWayRow y = engine::RowToText(system, b);
    std::vector<std::uint32_t> matches;
    for (std::uint32_t k = 0; k < x.length; ++k)
        if (x.chars[k] != y.chars[k]) matches.push_back(k);
    return matches;
}

// Rows kept apart where they differ in one match alone of `ways` alternatives
// (otherWays 0), off forks whose ends' matches have `ways` and `otherWays` alternatives, or
// off lines: three rows that differ in one three-way match alone; or, where `apart` names
// how many two-way and three-way matches, kept apart where they differ in just so many.
struct Rule {
    std::uint32_t ways;
    std::uint32_t otherWays;
    bool line = false;
    std::array<std::uint32_t, 2> apart{};
};

// In how many two-way and how many three-way matches two rows differ.
std::array<std::uint32_t, 2> DifferingKinds(const engine::FullSystem& system, std::uint16_t a,
                                            std::uint16_t b) {
    std::array<std::uint32_t, 2> kinds{};
    for (std::uint32_t k : Differing(system, a, b)) ++kinds[system.multiWayWays[k] - 2];
    return kinds;
}

// The match in which the rows alone differ, if its ways are among `ways`; -1 otherwise.
int SoleMatchOf(const engine::FullSystem& system, std::uint16_t a, std::uint16_t b,
                std::vector<std::uint32_t> ways) {
    const auto matches = Differing(system, a, b);
    if (matches.size() != 1) return -1;
    const std::uint32_t own = system.multiWayWays[matches[0]];
    return std::find(ways.begin(), ways.end(), own) != ways.end() ? static_cast<int>(matches[0])
                                                                  : -1;
}

bool Breaks(const engine::FullSystem& system, const Rule& rule,
            const std::vector<std::uint16_t>& rows) {
    for (std::uint16_t middle : rows)
        for (std::uint16_t end : rows) {
            if (rule.ways == 0) {
                if (DifferingKinds(system, middle, end) == rule.apart) return true;
                continue;
            }
            if (rule.otherWays == 0) {
                if (SoleMatchOf(system, middle, end, {rule.ways}) >= 0) return true;
                continue;
            }
            const int k = SoleMatchOf(system, middle, end, {rule.ways});
            if (k < 0) continue;
            for (std::uint16_t other : rows) {
                const int j = SoleMatchOf(system, middle, other, {rule.otherWays});
                if (j >= 0 && (rule.line ? j == k && other != end : j != k)) return true;
            }
        }
    return false;
}

TEST(CoverSearch, KeepsPairsApartAndRowsOffForksAndLines) {
    const Rule rules[] = {{2, 0},
                          {3, 0},
                          {2, 2},
                          {2, 3},
                          {3, 3},
                          {3, 3, true},
                          {0, 0, false, {2, 0}},
                          {0, 0, false, {1, 1}},
                          {0, 0, false, {0, 2}},
                          {0, 0, false, {1, 2}}};
    for (const char* mix : {"2233", "3232"})
        for (const Rule& rule : rules) {
            SCOPED_TRACE(std::string(mix) + " " + std::to_string(rule.ways) + " " +
                         std::to_string(rule.otherWays) + (rule.line ? " line" : "") + " " +
                         std::to_string(rule.apart[0]) + std::to_string(rule.apart[1]));
            testing_support::RunFixture f;
            f.System(reference::MixSystemRecord(mix));
            const engine::FullSystem& system = f.full;
            const auto rows = static_cast<std::uint16_t>(system.fullSize);
            const std::vector<std::uint16_t> neighbourhoods =
                testing_support::NeighbourhoodLists(system);
            const engine::RowSymmetries symmetries(f.run, system, 1 << 20);
            engine::CoverSearch search(f.run, system, neighbourhoods, symmetries);
            ASSERT_TRUE(search.Ready());
            if (rule.ways == 0) {
                // Row 1 and the first row that differs from it so.
                std::uint16_t like = 2;
                while (DifferingKinds(system, 1, like) != rule.apart) ++like;
                search.KeepApartLike(1, like);
            } else if (rule.line)
                search.KeepOffLines();
            else if (rule.otherWays == 0)
                search.KeepApart(rule.ways);
            else
                search.KeepOffForks(rule.ways, rule.otherWays);

            // Every choice of row 1 and one or two more rows: completed, where it holds no
            // pair or fork, to a covering that holds none either.
            int completed = 0;
            const auto check = [&](const std::vector<std::uint16_t>& chosen) {
                SCOPED_TRACE(testing::PrintToString(chosen));
                for (std::uint16_t row : chosen) search.Choose(row);
                const bool completes = search.CanComplete(rows);
                std::vector<std::uint16_t> covering = chosen;
                for (std::uint16_t row : search.Completion()) covering.push_back(row);
                for (std::uint16_t row : chosen) search.Unchoose(row);
                if (Breaks(system, rule, chosen)) {
                    EXPECT_FALSE(completes);
                    return;
                }
                if (!completes) return;
                ++completed;
                EXPECT_TRUE(testing_support::IsCovering(system, covering, 1));
                EXPECT_FALSE(Breaks(system, rule, covering));
            };
            for (std::uint16_t x = 2; x <= rows; ++x) {
                check({1, x});
                for (std::uint16_t y = x + 1; y <= rows; ++y) check({1, x, y});
            }
            EXPECT_GT(completed, 0);
        }
}

}  // namespace
