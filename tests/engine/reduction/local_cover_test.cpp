// The local search for a covering: every size it reaches holds a covering of distinct rows;
// it reaches the smallest sizes, stops above them when asked for less, and Esc ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/reduction/local_cover.h"
#include "engine/system/neighbourhoods.h"
#include "reference/literal_procedures.h"
#include "reference/mixes.h"
#include "support/run_fixture.h"

namespace {

struct Case {
    const char* mix;
    std::uint32_t size;     // asked for
    std::uint32_t reached;  // the smallest size there is where that is below it
};

std::vector<std::uint16_t> Neighbourhoods(const engine::FullSystem& system) {
    std::vector<std::uint16_t> neighbourhoods;
    const engine::NeighbourhoodWalk walk(system, 1);
    for (std::uint32_t r = 1; r <= system.fullSize; ++r)
        walk.ForEach(static_cast<std::uint16_t>(r),
                     [&](std::uint16_t member) { neighbourhoods.push_back(member); });
    return neighbourhoods;
}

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
        const std::vector<std::uint16_t> neighbourhoods = Neighbourhoods(f.full);
        std::vector<std::uint16_t> cover(f.full.fullSize);
        const std::uint32_t reached =
            engine::FindCoverLocally(f.run, f.full, neighbourhoods, c.size, 20000, cover);
        ASSERT_EQ(reached, c.reached);
        EXPECT_FALSE(f.run.Stopped());
        EXPECT_EQ(f.folder.heap.FreeTotal(), f.folder.heap.Total());
        cover.resize(reached);
        const reference::Neighbourhoods records = reference::Minus1Neighbourhoods(f.full);
        std::vector<char> covered(f.full.fullSize + 1, 0);
        for (std::uint16_t row : cover)
            for (std::uint16_t slot : records[row - 1]) covered[slot] = 1;
        EXPECT_EQ(std::count(covered.begin() + 1, covered.end(), 1), f.full.fullSize);
        std::sort(cover.begin(), cover.end());
        EXPECT_EQ(std::adjacent_find(cover.begin(), cover.end()), cover.end());
    }
}

TEST(LocalCover, StopsWhenEscIsPressed) {
    testing_support::RunFixture f;
    f.System(reference::MixSystemRecord("3333"));
    const std::vector<std::uint16_t> neighbourhoods = Neighbourhoods(f.full);
    std::vector<std::uint16_t> cover(f.full.fullSize);
    f.folder.keyboard.Press(os::kKeyEsc, 3);
    EXPECT_EQ(engine::FindCoverLocally(f.run, f.full, neighbourhoods, 8, 20000, cover), 0u);
    EXPECT_TRUE(f.run.Stopped());
}

}  // namespace
