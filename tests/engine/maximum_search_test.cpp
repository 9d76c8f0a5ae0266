// The maximum method's search: the symmetries it prunes with, and its ending wherever the
// user stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine_call.h"
#include "engine/row_symmetries.h"
#include "engine/run_engine.h"
#include "engine/spheres.h"
#include "reference/mixes.h"
#include "support/engine_folder.h"
#include "support/run_fixture.h"

namespace {

int Distance(const engine::FullSystem& system, std::uint16_t a, std::uint16_t b) {
    const engine::MultiWayRow x = engine::RowToText(system, a);
    const engine::MultiWayRow y = engine::RowToText(system, b);
    int differing = 0;
    for (int k = 0; k < x.length; ++k) differing += x.chars[k] != y.chars[k];
    return differing;
}

// Each symmetry is a permutation of the rows that keeps row 1 and every distance, and the
// group is the whole one (relabellings of three-way matches times exchanges of matches of
// equal ways) where it fits, a smaller one where it does not.
TEST(RowSymmetries, KeepRowOneAndEveryDistance) {
    struct Case {
        const char* mix;
        std::size_t maxImages;
        std::uint32_t count;
    };
    const Case cases[] = {
        {"33322", 1 << 20, 6 * 8 * 2}, {"2323", 1 << 20, 2 * 2 * 4},
        {"1312", 1 << 20, 2},          {"22222222", 1 << 20, 720},
        {"3333", 81 * 384, 384},       {"3333", 81 * 383, 96},
        {"222223", 96 * 10, 4},        {"33", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mix) + " " + std::to_string(c.maxImages));
        testing_support::RunFixture f;
        f.run.record = reference::MixSystemRecord(c.mix);
        f.run.full = engine::BuildFullSystem(f.run.record);
        const engine::FullSystem& system = f.run.full;
        const engine::RowSymmetries symmetries(f.run, c.maxImages);
        ASSERT_EQ(symmetries.Count(), c.count);
        for (std::uint32_t s = 0; s < symmetries.Count(); ++s) {
            std::vector<std::uint16_t> images;
            for (std::uint32_t r = 1; r <= system.fullSize; ++r)
                images.push_back(symmetries.Image(s, static_cast<std::uint16_t>(r)));
            ASSERT_EQ(images[0], 1);
            std::vector<std::uint16_t> sorted = images;
            std::sort(sorted.begin(), sorted.end());
            for (std::uint32_t r = 1; r <= system.fullSize; ++r) ASSERT_EQ(sorted[r - 1], r);
            const engine::SphereWalk walk(system, 1);
            for (std::uint32_t r = 1; r <= system.fullSize; ++r)
                walk.ForEach(static_cast<std::uint16_t>(r), [&](std::uint16_t member) {
                    ASSERT_EQ(Distance(system, images[r - 1], images[member - 1]),
                              Distance(system, static_cast<std::uint16_t>(r), member));
                });
        }
    }
}

// Esc after every number of polls up to the end of a whole search (spheres, every size
// ruled out, every entry of the first covering): the call ends with the abort message,
// the earlier row file untouched and all its memory given back.
TEST(MaximumSearch, StopsWhereverEscIsPressed) {
    const std::string earlierRows = testing_support::Words({1, 7});
    unsigned polls = 0;
    {
        testing_support::EngineFolder f;
        f.WriteSystemRecord(reference::MixSystemRecord("33222", reference::kMaximum));
        engine::RunEngine(testing_support::MakeRequest(), f.services);
        ASSERT_EQ(f.Message().substr(0, 6), "    12");
        polls = f.keyboard.Polls();
    }
    ASSERT_GT(polls, 100u);
    for (unsigned after = 0; after < polls; after += 1 + after / 8) {
        SCOPED_TRACE(after);
        testing_support::EngineFolder f;
        f.Write("VELTS.TRD", earlierRows);
        f.WriteSystemRecord(reference::MixSystemRecord("33222", reference::kMaximum));
        f.keyboard.Press(os::kKeyEsc, after);
        engine::RunEngine(testing_support::MakeRequest(), f.services);
        EXPECT_EQ(f.Message(), "Benutzerabbruch !");
        EXPECT_EQ(f.Read("VELTS.TRD"), earlierRows);
        EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    }
}

}  // namespace
