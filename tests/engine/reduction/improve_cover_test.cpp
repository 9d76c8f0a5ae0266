// The improvement run's search: from a covering it finds smaller coverings of the same
// distance, the sizes known to be smallest among them, never a larger one, the same rows for
// the same effort; Enter takes the best so far and Esc stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/reduction/greedy_cover.h"
#include "engine/reduction/improve_cover.h"
#include "reference/mixes.h"
#include "support/covering.h"
#include "support/run_fixture.h"

namespace {

// A quick effort: enough for the cases below, and the time never ends them (the fixture's
// clock stands still).
constexpr engine::ImprovementLimits kQuick{.stallMovesPerRow = 6000};

// The search from MINUS1 fast's or MINUS2's rows; `key`, where given, pressed at its third
// poll.
// Only the list of the rows found stays in the call's memory.
std::vector<std::uint16_t> Improved(testing_support::RunFixture& f, int radius,
                                    engine::ImprovementLimits limits = kQuick,
                                    std::uint16_t key = 0) {
    const engine::RowNumberList start = engine::GreedyCover(f.run, f.full, {.radius = radius});
    const std::vector<std::uint16_t> from(start.Used().begin(), start.Used().end());
    if (key != 0) f.folder.keyboard.Press(key, 3);
    const std::size_t free = f.folder.heap.FreeTotal();
    const engine::RowNumberList best = engine::ImproveCover(f.run, f.full, radius, from, limits);
    EXPECT_LE(best.count, from.size());
    if (!f.run.Stopped()) {
        EXPECT_LE(free - f.folder.heap.FreeTotal(), 2 * from.size() + 64);
    }
    return {best.Used().begin(), best.Used().end()};
}

TEST(ImproveCover, ReachesTheSmallestKnownSizesWithCoverings) {
    struct Case {
        const char* mix;
        int radius;
        std::size_t rows;  // the smallest there is
    };
    const Case cases[] = {
        {"33333", 1, 27},  {"33333", 2, 8},  {"3333", 1, 9},
        {"222233", 1, 20}, {"33332", 1, 18}, {"3333", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mix) + " radius " + std::to_string(c.radius));
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord(c.mix));
        const std::vector<std::uint16_t> rows = Improved(f, c.radius);
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
        EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
        EXPECT_TRUE(testing_support::IsCovering(f.full, rows, c.radius));
        EXPECT_FALSE(f.run.Stopped());
    }
}

TEST(ImproveCover, GivesTheSameRowsForTheSameEffort) {
    std::vector<std::uint16_t> first;
    for (int run = 0; run < 2; ++run) {
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord("333333"));
        const std::vector<std::uint16_t> rows = Improved(f, 1, {.stallMovesPerRow = 200});
        EXPECT_TRUE(testing_support::IsCovering(f.full, rows, 1));
        if (run == 0) first = rows;
        EXPECT_EQ(rows, first);
    }
    EXPECT_LT(first.size(), 90u);  // MINUS1 fast: 90
}

TEST(ImproveCover, EndsAtTheSphereBoundWithAPerfectCovering) {
    // Seven two-way matches: the Hamming code's 16 rows meet the bound, so the search ends
    // there whatever effort it was given.
    testing_support::RunFixture f;
    f.System(reference::MixSystemRecord("2222222"));
    EXPECT_EQ(engine::SphereBound(f.full, 1), 16u);
    EXPECT_EQ(Improved(f, 1, {.stallMovesPerRow = 4'000'000'000u}).size(), 16u);
}

TEST(ImproveCover, EnterTakesTheBestSoFarAndEscStops) {
    testing_support::RunFixture f;
    f.System(reference::MixSystemRecord("3333333"));
    const std::vector<std::uint16_t> rows =
        Improved(f, 1, {.stallMovesPerRow = 4'000'000'000u}, os::kKeyEnter);
    EXPECT_FALSE(f.run.Stopped());
    EXPECT_TRUE(testing_support::IsCovering(f.full, rows, 1));

    testing_support::RunFixture g;
    g.System(reference::MixSystemRecord("3333333"));
    EXPECT_EQ(Improved(g, 1, {.stallMovesPerRow = 4'000'000'000u}, os::kKeyEsc).size(), 0u);
    EXPECT_TRUE(g.run.Stopped());
}

}  // namespace
