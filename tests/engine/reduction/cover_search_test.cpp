// The completion search with rows kept apart (in one match or in several) or off three rows
// like given ones: what it completes is a covering that holds no such pair or three rows, and
// chosen rows that hold them are never completed. On threads, it answers and completes as on
// one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/reduction/cover_search.h"
#include "engine/reduction/row_symmetries.h"
#include "engine/reduction/search_workers.h"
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

// Rows kept apart where they differ in one match alone of `ways` alternatives; or, where
// `apart` names how many two-way and three-way matches, kept apart where they differ in just
// so many; or (ways 0 and `apart` empty) kept off three rows like `like`.
struct Rule {
    std::uint32_t ways;
    std::array<std::uint32_t, 2> apart{};
    std::array<std::uint16_t, 3> like{};
};

// In how many two-way and how many three-way matches two rows differ.
std::array<std::uint32_t, 2> DifferingKinds(const engine::FullSystem& system, std::uint16_t a,
                                            std::uint16_t b) {
    std::array<std::uint32_t, 2> kinds{};
    for (std::uint32_t k : Differing(system, a, b)) ++kinds[system.multiWayWays[k] - 2];
    return kinds;
}

// What three rows look like whatever their order, the order of the matches of as many ways
// and the names of the alternatives: for each match its ways and which of the rows share an
// alternative, sorted, in the least of the six orders of the rows.
std::vector<std::array<int, 4>> LookOf(const engine::FullSystem& system,
                                       std::array<std::uint16_t, 3> rows) {
    std::vector<std::array<int, 4>> least;
    std::sort(rows.begin(), rows.end());
    do {
        std::array<engine::MultiWayRow, 3> text{};
        for (int i = 0; i < 3; ++i) text[i] = engine::RowToText(system, rows[i]);
        std::vector<std::array<int, 4>> look;
        for (std::uint32_t k = 0; k < system.multiWayCount; ++k) {
            const auto c = [&](int i) { return text[i].chars[k]; };
            look.push_back({static_cast<int>(system.multiWayWays[k]), c(0) == c(1), c(0) == c(2),
                            c(1) == c(2)});
        }
        std::sort(look.begin(), look.end());
        if (least.empty() || look < least) least = look;
    } while (std::next_permutation(rows.begin(), rows.end()));
    return least;
}

bool Breaks(const engine::FullSystem& system, const Rule& rule,
            const std::vector<std::uint16_t>& rows) {
    if (rule.like[0] != 0) {
        const auto look = LookOf(system, rule.like);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                for (std::size_t k = j + 1; k < rows.size(); ++k)
                    if (LookOf(system, {rows[i], rows[j], rows[k]}) == look) return true;
        return false;
    }
    for (std::uint16_t a : rows)
        for (std::uint16_t b : rows) {
            if (a == b) continue;
            if (rule.ways == 0 ? DifferingKinds(system, a, b) == rule.apart
                               : Differing(system, a, b).size() == 1 &&
                                     system.multiWayWays[Differing(system, a, b)[0]] == rule.ways)
                return true;
        }
    return false;
}

TEST(CoverSearch, KeepsPairsApartAndRowsOffThreeLikeGivenOnes) {
    // The three rows given make lines, forks and rows farther apart, as the mix has it.
    const Rule rules[] = {{2},
                          {3},
                          {0, {2, 0}},
                          {0, {1, 1}},
                          {0, {0, 2}},
                          {0, {1, 2}},
                          {0, {}, {1, 2, 3}},
                          {0, {}, {1, 2, 4}},
                          {0, {}, {1, 4, 7}},
                          {0, {}, {1, 5, 9}},
                          {0, {}, {2, 12, 31}}};
    for (const char* mix : {"2233", "3232"})
        for (const Rule& rule : rules) {
            SCOPED_TRACE(std::string(mix) + " " + std::to_string(rule.ways) + " " +
                         std::to_string(rule.apart[0]) + std::to_string(rule.apart[1]) + " " +
                         std::to_string(rule.like[0]) + "," + std::to_string(rule.like[1]) + "," +
                         std::to_string(rule.like[2]));
            testing_support::RunFixture f;
            f.System(reference::MixSystemRecord(mix));
            const engine::FullSystem& system = f.full;
            const auto rows = static_cast<std::uint16_t>(system.fullSize);
            const std::vector<std::uint16_t> neighbourhoods =
                testing_support::NeighbourhoodLists(system);
            const engine::RowSymmetries symmetries(f.run, system, 1 << 20);
            engine::CoverSearch search(f.run, system, neighbourhoods, symmetries);
            ASSERT_TRUE(search.Ready());
            if (rule.like[0] != 0) {
                search.KeepOffLike(rule.like[0], rule.like[1], rule.like[2]);
            } else if (rule.ways == 0) {
                // Row 1 and the first row that differs from it so.
                std::uint16_t like = 2;
                while (DifferingKinds(system, 1, like) != rule.apart) ++like;
                search.KeepApartLike(1, like);
            } else {
                search.KeepApart(rule.ways);
            }

            // Every choice of row 1 and one or two more rows: completed, where it holds no
            // pair or three rows kept off, to a covering that holds none either.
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

// A search that hands its subtrees to threads answers as the search on one thread does and
// gives the same completion, call after call: with the rules each learns at its first level
// alike too, the two stay alike. Row 1 and one or two more rows, completed to coverings of
// the smallest size and of one row fewer, every subtree handed over.
TEST(CoverSearch, OnThreadsAnswersAndCompletesAsOnOne) {
    testing_support::RunFixture f;
    f.System(reference::MixSystemRecord("33322"));
    const engine::FullSystem& system = f.full;
    const std::vector<std::uint16_t> neighbourhoods = testing_support::NeighbourhoodLists(system);
    const engine::RowSymmetries symmetries(f.run, system, 1 << 20);
    engine::CoverSearch alone(f.run, system, neighbourhoods, symmetries);
    engine::SearchWorkers workers(4);
    engine::CoverSearch split(f.run, system, neighbourhoods, symmetries,
                              {.count = 4, .nodesBeforeThreads = 0, .nodesAlone = 0}, &workers);
    ASSERT_TRUE(alone.Ready() && split.Ready());
    constexpr std::uint32_t kSmallest = 16;
    int completed = 0, refused = 0;
    const auto compare = [&](const std::vector<std::uint16_t>& chosen, std::uint32_t size) {
        SCOPED_TRACE(testing::PrintToString(chosen) + " of " + std::to_string(size));
        const auto left = static_cast<std::uint32_t>(size - chosen.size());
        for (std::uint16_t row : chosen) alone.Choose(row), split.Choose(row);
        const bool completes = alone.CanComplete(left);
        EXPECT_EQ(split.CanComplete(left), completes);
        const std::vector<std::uint16_t> completion(alone.Completion().begin(),
                                                    alone.Completion().end());
        EXPECT_EQ(std::vector<std::uint16_t>(split.Completion().begin(), split.Completion().end()),
                  completion);
        for (std::uint16_t row : chosen) alone.Unchoose(row), split.Unchoose(row);
        ++(completes ? completed : refused);
    };
    for (std::uint16_t x = 2; x <= system.fullSize; x += 5)
        for (std::uint32_t size : {kSmallest, kSmallest - 1}) {
            compare({1, x}, size);
            for (std::uint16_t y = x + 1; y <= system.fullSize; y += 17) compare({1, x, y}, size);
        }
    EXPECT_GT(completed, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(split.Splits(), 0u);
}

}  // namespace
