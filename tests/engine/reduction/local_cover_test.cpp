// The local search for a covering: every size it reaches holds a covering of distinct rows;
// it reaches the smallest sizes, stops above them when asked for less, and Esc ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/reduction/local_cover.h"
#include "reference/mixes.h"
#include "support/covering.h"
#include "support/neighbourhood_lists.h"
#include "support/run_fixture.h"

namespace {

struct Case {
    const char* mix;
    std::uint32_t size;     // asked for
    std::uint32_t reached;  // the smallest size there is where that is below it
};

TEST(LocalCover, ReachesTheSmallestSizesWithCoverings) {
    // The smallest sizes, the perfect coverings of 81 and 128 rows among them, and below them.
    const Case cases[] = {
        {"333", 5, 5},      {"333", 4, 5},      {"22222", 7, 7},     {"3322", 6, 6},
        {"322222", 16, 16}, {"3333", 9, 9},     {"2222222", 16, 16}, {"33332", 18, 18},
        {"222233", 20, 20}, {"322322", 20, 20}, {"3333", 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mix) + " " + std::to_string(c.size));
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord(c.mix));
        const std::vector<std::uint16_t> neighbourhoods =
            testing_support::NeighbourhoodLists(f.full);
        std::vector<std::uint16_t> cover(f.full.fullSize);
        const std::uint32_t reached =
            engine::FindCoverLocally(f.run, f.full, neighbourhoods, c.size, 20000, cover);
        ASSERT_EQ(reached, c.reached);
        EXPECT_FALSE(f.run.Stopped());
        EXPECT_EQ(f.folder.heap.FreeTotal(), f.folder.heap.Total());
        cover.resize(reached);
        EXPECT_TRUE(testing_support::IsCovering(f.full, cover, 1));
        std::sort(cover.begin(), cover.end());
        EXPECT_EQ(std::adjacent_find(cover.begin(), cover.end()), cover.end());
    }
}

TEST(LocalCover, StopsWhenEscIsPressed) {
    testing_support::RunFixture f;
    f.System(reference::MixSystemRecord("3333"));
    const std::vector<std::uint16_t> neighbourhoods = testing_support::NeighbourhoodLists(f.full);
    std::vector<std::uint16_t> cover(f.full.fullSize);
    f.folder.keyboard.Press(os::kKeyEsc, 3);
    EXPECT_EQ(engine::FindCoverLocally(f.run, f.full, neighbourhoods, 8, 20000, cover), 0u);
    EXPECT_TRUE(f.run.Stopped());
}

}  // namespace
