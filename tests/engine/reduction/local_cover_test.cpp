// The local search for a covering: what it finds is a covering of the size asked for, with
// distinct rows; below the smallest size it finds none, and Esc ends it.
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
    std::uint32_t size;
    bool found;
};

std::vector<std::uint16_t> Neighbourhoods(const engine::FullSystem& system) {
    std::vector<std::uint16_t> neighbourhoods;
    const engine::NeighbourhoodWalk walk(system, 1);
    for (std::uint32_t r = 1; r <= system.fullSize; ++r)
        walk.ForEach(static_cast<std::uint16_t>(r),
                     [&](std::uint16_t member) { neighbourhoods.push_back(member); });
    return neighbourhoods;
}

TEST(LocalCover, FindsCoveringsOfTheSmallestSizesAndNoneBelow) {
    // The smallest sizes, the perfect coverings of 81 and 128 rows among them, and one below.
    const Case cases[] = {
        {"333", 5, true},     {"333", 4, false},    {"22222", 7, true},    {"3322", 6, true},
        {"322222", 16, true}, {"3333", 9, true},    {"2222222", 16, true}, {"33332", 18, true},
        {"222233", 20, true}, {"322322", 20, true}, {"3333", 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mix) + " " + std::to_string(c.size));
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord(c.mix));
        const std::vector<std::uint16_t> neighbourhoods = Neighbourhoods(f.full);
        std::vector<std::uint16_t> cover(c.size);
        ASSERT_EQ(engine::FindCoverLocally(f.run, f.full, neighbourhoods, c.size, cover), c.found);
        EXPECT_FALSE(f.run.Stopped());
        EXPECT_EQ(f.folder.heap.FreeTotal(), f.folder.heap.Total());
        if (!c.found) continue;
        const reference::Neighbourhoods records = reference::Minus1Neighbourhoods(f.full);
        std::vector<char> reached(f.full.fullSize + 1, 0);
        for (std::uint16_t row : cover)
            for (std::uint16_t slot : records[row - 1]) reached[slot] = 1;
        EXPECT_EQ(std::count(reached.begin() + 1, reached.end(), 1), f.full.fullSize);
        std::sort(cover.begin(), cover.end());
        EXPECT_EQ(std::adjacent_find(cover.begin(), cover.end()), cover.end());
    }
}

TEST(LocalCover, StopsWhenEscIsPressed) {
    testing_support::RunFixture f;
    f.System(reference::MixSystemRecord("3333"));
    const std::vector<std::uint16_t> neighbourhoods = Neighbourhoods(f.full);
    std::vector<std::uint16_t> cover(8);
    f.folder.keyboard.Press(os::kKeyEsc, 3);
    EXPECT_FALSE(engine::FindCoverLocally(f.run, f.full, neighbourhoods, 8, cover));
    EXPECT_TRUE(f.run.Stopped());
}

}  // namespace
