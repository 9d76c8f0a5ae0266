// The maximum method on the benchmark suite: every order of each mix of two- and
// three-way matches up to 162 rows gives a covering of the smallest size, ascending; the
// first one in the enumeration order where the literal enumeration finishes, and where
// an earlier search of its own found it (144 and 256 rows among them), on one thread, two
// and eight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reduction/reductions.h"
#include "engine/reduction/smallest_cover.h"
#include "reference/literal_procedures.h"
#include "reference/mixes.h"
#include "support/run_fixture.h"

namespace {

using reference::Rows;

struct SuiteMix {
    const char* mix;  // the matches in one order; the suite holds every order
    std::uint16_t smallest;
};

// The smallest sizes, found by the engine's exhaustive search and, up to 48 rows, by the
// literal enumeration too. 81 and 128 rows have perfect coverings (every row covered
// once); the others are the smallest mixed binary and ternary coverings of radius one.
const SuiteMix kSuite[] = {
    {"333", 5},    {"22222", 7}, {"3322", 6},    {"32222", 8},  {"3332", 9},     {"222222", 12},
    {"33222", 12}, {"3333", 9},  {"322222", 16}, {"33322", 16}, {"2222222", 16}, {"33332", 18},
};

// The first coverings of some orders, as earlier searches found them (the first ones before
// symmetries and bounds): the rows must stay these.
struct KnownFirst {
    const char* mix;
    Rows rows;
};
const KnownFirst kKnownFirst[] = {
    {"3332", {1, 3, 6, 26, 28, 35, 47, 50, 52}},
    {"222222", {1, 2, 3, 16, 24, 29, 40, 45, 53, 58, 59, 60}},
    {"33222", {1, 2, 3, 16, 32, 33, 37, 44, 60, 69, 70, 71}},
    {"222223", {1, 2, 3, 4, 8, 24, 36, 40, 44, 60, 65, 67, 77, 79, 87, 94}},
    {"33322", {1, 4, 6, 7, 21, 36, 45, 56, 57, 62, 63, 84, 86, 87, 101, 108}},
    {"2222222", {1, 8, 26, 31, 43, 46, 52, 53, 76, 77, 83, 86, 98, 103, 121, 128}},
    {"23333", {1, 14, 27, 33, 43, 47, 62, 66, 76, 82, 95, 108, 114, 124, 128, 143, 147, 157}},
    // Four two-way and two three-way matches in every order, and eight two-way matches, as
    // the search found them before it pruned by the bound's slack and the whole group.
    {"222233",
     {1, 2, 15, 24, 34, 35, 45, 49, 59, 66, 81, 85, 95, 102, 114, 119, 125, 127, 133, 141}},
    {"222323",
     {1, 2, 12, 27, 34, 35, 46, 51, 60, 62, 82, 87, 96, 98, 113, 117, 125, 127, 138, 139}},
    {"222332", {1, 3, 12, 26, 35, 44, 53, 58, 65, 70, 83, 86, 88, 96, 99, 114, 117, 127, 138, 139}},
    {"223223",
     {1, 2, 18, 21, 34, 35, 48, 52, 56, 63, 84, 88, 92, 99, 113, 115, 123, 132, 137, 139}},
    {"223232",
     {1, 3, 18, 20, 35, 46, 50, 59, 65, 70, 84, 89, 93, 98, 100, 114, 115, 123, 132, 139}},
    {"223322", {1, 4, 6, 23, 35, 43, 50, 58, 65, 68, 79, 89, 92, 98, 106, 114, 117, 120, 123, 135}},
    {"232223",
     {1, 2, 22, 30, 33, 46, 60, 63, 65, 68, 83, 90, 93, 107, 109, 110, 123, 124, 127, 144}},
    {"232232",
     {1, 3, 20, 30, 34, 40, 47, 59, 65, 68, 84, 90, 93, 101, 103, 109, 120, 122, 124, 141}},
    {"232322", {1, 4, 6, 19, 35, 38, 46, 59, 65, 68, 79, 90, 93, 96, 101, 104, 111, 122, 130, 135}},
    {"233222",
     {1, 4, 10, 15, 30, 43, 46, 61, 64, 67, 83, 86, 93, 96, 103, 105, 108, 122, 127, 138}},
    {"322223",
     {1, 2, 22, 35, 42, 45, 54, 57, 70, 83, 85, 86, 108, 111, 113, 116, 123, 124, 127, 144}},
    {"322232",
     {1, 3, 20, 34, 42, 47, 54, 59, 68, 82, 85, 87, 108, 112, 113, 117, 122, 125, 127, 144}},
    {"322322", {1, 4, 6, 19, 31, 42, 45, 48, 59, 62, 70, 77, 80, 87, 107, 113, 116, 122, 130, 135}},
    {"323222",
     {1, 4, 10, 15, 35, 38, 45, 48, 54, 67, 70, 79, 81, 84, 109, 112, 115, 122, 127, 138}},
    {"332222",
     {1, 4, 14, 15, 21, 25, 40, 44, 54, 58, 67, 80, 83, 93, 103, 107, 114, 128, 130, 141}},
    {"22222222", {1,   2,   15,  16,  51,  52,  61,  62,  85,  86,  91,  92,  103, 104, 105, 106,
                  151, 152, 153, 154, 165, 166, 171, 172, 195, 196, 205, 206, 241, 242, 255, 256}},
};

// The literal enumeration finishes at once up to 36 rows; at 48 it takes seconds (one
// order is compared), far longer above.
constexpr std::uint32_t kLiteralRows = 36;

Rows SmallestCover(const std::string& mix) {
    testing_support::RunFixture f;
    f.System(reference::MixSystemRecord(mix));
    const engine::RowNumberList kept = engine::ReduceMinus1(f.run, f.full, true);
    EXPECT_FALSE(f.run.Stopped()) << f.folder.Message();
    if (f.run.Stopped()) return {};
    return Rows(kept.Used().begin(), kept.Used().end());
}

// The rows no kept row lies within distance one of.
Rows RowsLeftOut(const engine::FullSystem& system, const Rows& kept) {
    const reference::Neighbourhoods records = reference::Minus1Neighbourhoods(system);
    std::vector<char> reached(system.fullSize + 1, 0);
    for (std::uint16_t row : kept)
        for (std::uint16_t slot : records[row - 1]) reached[slot] = 1;
    Rows missing;
    for (std::uint32_t r = 1; r <= system.fullSize; ++r)
        if (!reached[r]) missing.push_back(static_cast<std::uint16_t>(r));
    return missing;
}

class MaximumMethodSuite : public testing::TestWithParam<SuiteMix> {};

TEST_P(MaximumMethodSuite, EveryOrderGivesACoveringOfTheSmallestSize) {
    std::string mix = GetParam().mix;
    std::sort(mix.begin(), mix.end());
    do {
        SCOPED_TRACE(mix);
        const engine::FullSystem system = reference::MixSystem(mix);
        const Rows kept = SmallestCover(mix);
        EXPECT_EQ(kept.size(), GetParam().smallest);
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
        EXPECT_EQ(RowsLeftOut(system, kept), Rows{});
        if (system.fullSize <= kLiteralRows) {
            EXPECT_EQ(kept, reference::MaximumMethod(system, UINT64_MAX).value());
        }
    } while (std::next_permutation(mix.begin(), mix.end()));
}

INSTANTIATE_TEST_SUITE_P(UpTo162Rows, MaximumMethodSuite, testing::ValuesIn(kSuite),
                         [](const testing::TestParamInfo<SuiteMix>& param) {
                             return std::string("mix_") + param.param.mix;
                         });

TEST(MaximumMethodSuite, FortyEightRowsGiveTheFirstCoveringOfTheLiteralEnumeration) {
    EXPECT_EQ(SmallestCover("32222"),
              reference::MaximumMethod(reference::MixSystem("32222"), UINT64_MAX).value());
}

TEST(MaximumMethodSuite, FirstCoveringsStayAsFoundOnAnyNumberOfThreads) {
    for (std::uint32_t threads : {1u, 2u, 8u})
        for (const KnownFirst& known : kKnownFirst) {
            SCOPED_TRACE(std::string(known.mix) + " on " + std::to_string(threads));
            testing_support::RunFixture f;
            f.System(reference::MixSystemRecord(known.mix));
            engine::SearchEffort effort;
            const engine::RowNumberList kept =
                engine::FindSmallestCover(f.run, f.full, effort, {.count = threads});
            ASSERT_FALSE(f.run.Stopped()) << f.folder.Message();
            EXPECT_EQ(Rows(kept.Used().begin(), kept.Used().end()), known.rows);
        }
}

}  // namespace
