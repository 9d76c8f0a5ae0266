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
            const Searched split =
                Search(mix, {.count = threads, .nodesBeforeThreads = 0, .nodesAlone = 0});
            EXPECT_EQ(split.rows, alone.rows);
            EXPECT_GT(split.effort.splits, 0u);
        }
    }
}

// Esc at points through a search on four threads, some of them while the threads search:
// the call ends with the abort message and gives back all its memory, the threads ended
// before their lists went (the sanitizer builds would see them read freed memory).
TEST(SearchThreads, EndWhereverEscIsPressed) {
    const engine::SearchThreads threads{.count = 4, .nodesAlone = 500};
    unsigned polls = 0;
    {
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord("222233"));
        engine::SearchEffort effort;
        engine::FindSmallestCover(f.run, f.full, effort, threads);
        ASSERT_FALSE(f.run.Stopped());
        ASSERT_GT(effort.splits, 0u);
        polls = f.folder.keyboard.Polls();
    }
    for (unsigned after : {0u, polls / 8, polls / 4, polls / 2, polls * 3 / 4}) {
        SCOPED_TRACE(after);
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord("222233"));
        f.folder.keyboard.Press(os::kKeyEsc, after);
        engine::SearchEffort effort;
        const engine::RowNumberList kept =
            engine::FindSmallestCover(f.run, f.full, effort, threads);
        EXPECT_TRUE(f.run.Stopped());
        EXPECT_EQ(kept.count, 0);
        EXPECT_EQ(f.folder.Message(), "Benutzerabbruch !");
        EXPECT_EQ(f.folder.heap.FreeTotal(), f.folder.heap.Total());
    }
}

}  // namespace
