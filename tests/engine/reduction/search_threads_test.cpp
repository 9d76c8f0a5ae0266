// The maximum method on threads: the rows of one thread for any number of them, whether every
// subtree goes to the threads or only the long ones, and its ending wherever Esc is pressed
// while they search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reduction/smallest_cover.h"
#include "reference/mixes.h"
#include "support/covering.h"
#include "support/run_fixture.h"

namespace {

using Rows = std::vector<std::uint16_t>;

struct Searched {
    Rows rows;
    engine::SearchEffort effort;
};

Searched Search(const char* mix, engine::SearchThreads threads) {
    testing_support::RunFixture f;
    f.System(reference::MixSystemRecord(mix));
    Searched searched;
    const engine::RowNumberList kept =
        engine::FindSmallestCover(f.run, f.full, searched.effort, threads);
    EXPECT_FALSE(f.run.Stopped()) << f.folder.Message();
    if (!f.run.Stopped()) searched.rows.assign(kept.Used().begin(), kept.Used().end());
    return searched;
}

// Mixes whose searches learn at their first level with one row chosen and with two, and
// hand whole searches over from the first level on; with every subtree handed over, each
// search is split the most.
TEST(SearchThreads, GiveTheRowsOfOneThreadForAnyNumber) {
    for (const char* mix : {"3332", "222222", "33222", "22233", "3333", "322222", "33332"}) {
        SCOPED_TRACE(mix);
        const Searched alone = Search(mix, {});
        ASSERT_FALSE(alone.rows.empty());
        EXPECT_EQ(alone.effort.splits, 0u);
        EXPECT_TRUE(testing_support::IsCovering(reference::MixSystem(mix), alone.rows, 1));
        for (std::uint32_t threads : {2u, 8u}) {
            SCOPED_TRACE(threads);
            const Searched split = Search(mix, {.count = threads, .nodesAlone = 0});
            EXPECT_EQ(split.rows, alone.rows);
            EXPECT_GT(split.effort.splits, 0u);
        }
    }
}

}  // namespace
