// Coverings made of whole classes of a map onto a smaller group: the perfect codes are such
// kernels, so the search finds them; every covering it gives is one (judged independently)
// and smaller than asked; none below the smallest there is.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/reduction/class_cover.h"
#include "reference/mixes.h"
#include "support/covering.h"
#include "support/run_fixture.h"

namespace {

struct Case {
    const char* mix;
    int radius;
    std::uint32_t below;
    std::size_t rows;  // what the search reaches; 0: it finds nothing
};

// The search on the mix below the size, its rows checked as a covering.
std::vector<std::uint16_t> Found(const Case& c) {
    testing_support::RunFixture f;
    f.System(reference::MixSystemRecord(c.mix));
    engine::Xorshift64 random;
    const engine::RowNumberList found = engine::FindClassCover(
        f.run, f.full, c.radius, c.below, random, std::chrono::milliseconds::max());
    EXPECT_FALSE(f.run.Stopped());
    const std::vector<std::uint16_t> rows(found.Used().begin(), found.Used().end());
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
    if (!rows.empty()) {
        EXPECT_TRUE(testing_support::IsCovering(f.full, rows, c.radius));
    }
    return rows;
}

TEST(ClassCover, FindsThePerfectCodesAndNothingBelowTheSmallest) {
    const Case cases[] = {
        {"3333", 1, 81, 9},       // the ternary Hamming code
        {"2222222", 1, 128, 16},  // the binary one
        {"3333", 2, 81, 3},       // three rows that differ in every match
        {"3333", 1, 9, 0},        // nine rows are the fewest there are
        {"2222222", 1, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mix) + " below " + std::to_string(c.below));
        EXPECT_EQ(Found(c).size(), c.rows);
    }
}

TEST(ClassCover, GivesCoveringsOfMixedSystemsSmallerThanAsked) {
    // 72, 144 and 486 rows of two- and three-way matches.
    const Case cases[] = {{"33222", 1, 72, 0}, {"222233", 1, 144, 0}, {"322233", 2, 216, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mix);
        const std::vector<std::uint16_t> rows = Found(c);
        EXPECT_FALSE(rows.empty());
        EXPECT_LT(rows.size(), c.below);
    }
}

}  // namespace
