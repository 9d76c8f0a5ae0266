// The maximum method's search: the symmetries it prunes with, and its ending wherever the
// user stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/call/engine_call.h"
#include "engine/reduction/row_symmetries.h"
#include "engine/run/run_engine.h"
#include "engine/system/neighbourhoods.h"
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
// equal ways) where it fits, a smaller one where it does not; held as images or computed,
// whichever gives the larger group.
TEST(RowSymmetries, KeepRowOneAndEveryDistance) {
    struct Case {
        const char* mix;
        std::size_t maxImages;
        std::size_t maxComputed;
        std::uint32_t count;
    };
    const Case cases[] = {
        {"33322", 1 << 20, 0, 6 * 8 * 2}, {"2323", 1 << 20, 0, 2 * 2 * 4},
        {"1312", 1 << 20, 0, 2},          {"222222", 64 * 100, 0, 24},
        {"3333", 81 * 384, 0, 384},       {"3333", 81 * 383, 0, 96},
        {"222223", 96 * 10, 0, 4},        {"33", 1, 0, 1},
        {"3333", 81 * 383, 384, 384},     {"222222", 64 * 100, 720, 720},
        {"33322", 0, 1 << 16, 6 * 8 * 2}, {"222223", 96 * 10, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mix) + " " + std::to_string(c.maxImages) + " " +
                     std::to_string(c.maxComputed));
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord(c.mix));
        const engine::FullSystem& system = f.full;
        const engine::RowSymmetries symmetries(f.run, system, c.maxImages, c.maxComputed);
        ASSERT_EQ(symmetries.Count(), c.count);
        for (std::uint32_t s = 0; s < symmetries.Count(); ++s) {
            std::vector<std::uint16_t> images;
            for (std::uint32_t r = 1; r <= system.fullSize; ++r)
                images.push_back(symmetries.Image(s, static_cast<std::uint16_t>(r)));
            ASSERT_EQ(images[0], 1);
            std::vector<std::uint16_t> sorted = images;
            std::sort(sorted.begin(), sorted.end());
            for (std::uint32_t r = 1; r <= system.fullSize; ++r) ASSERT_EQ(sorted[r - 1], r);
            const engine::NeighbourhoodWalk walk(system, 1);
            for (std::uint32_t r = 1; r <= system.fullSize; ++r)
                walk.ForEach(static_cast<std::uint16_t>(r), [&](std::uint16_t member) {
                    ASSERT_EQ(Distance(system, images[r - 1], images[member - 1]),
                              Distance(system, static_cast<std::uint16_t>(r), member));
                });
        }
    }
}

// Every table the shrinking can leave is a group: the composition of any two of its
// symmetries is one of them. Each table is compared on row 1's neighbourhood, the rows one
// alternative away from row 1, which determines a symmetry that keeps row 1 in place; the
// budgets step down through every shape the shrinking passes on the way to one symmetry.
TEST(RowSymmetries, EveryShrunkTableIsAGroup) {
    for (const char* mix : {"33", "333", "3333", "2233", "22333", "222233", "2222333"}) {
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord(mix));
        const engine::FullSystem& system = f.full;
        std::vector<std::uint16_t> unitRows;
        engine::NeighbourhoodWalk(system, 1).ForEach(1, [&](std::uint16_t member) {
            if (member != 1) unitRows.push_back(member);
        });
        for (std::uint32_t count = 0, maxOrder = 1 << 20; count != 1; maxOrder = count - 1) {
            // As images, and computed: the same group, whichever way it is held.
            const engine::RowSymmetries symmetries(f.run, system, maxOrder * system.fullSize);
            const engine::RowSymmetries computed(f.run, system, 0, maxOrder);
            count = symmetries.Count();
            SCOPED_TRACE(std::string(mix) + " with " + std::to_string(count) + " symmetries");
            ASSERT_EQ(computed.Count(), count);
            for (std::uint32_t s = 0; s < count; ++s)
                for (std::uint16_t row : unitRows)
                    ASSERT_EQ(computed.Image(s, row), symmetries.Image(s, row));
            const auto onUnitRows = [&](auto image) {
                std::vector<std::uint16_t> images;
                for (std::uint16_t row : unitRows) images.push_back(image(row));
                return images;
            };
            std::set<std::vector<std::uint16_t>> table;
            for (std::uint32_t s = 0; s < count; ++s)
                table.insert(
                    onUnitRows([&](std::uint16_t row) { return symmetries.Image(s, row); }));
            ASSERT_EQ(table.size(), count);
            for (std::uint32_t s = 0; s < count; ++s)
                for (std::uint32_t t = 0; t < count; ++t)
                    ASSERT_TRUE(table.count(onUnitRows([&](std::uint16_t row) {
                        return symmetries.Image(s, symmetries.Image(t, row));
                    }))) << s
                         << " after " << t;
        }
    }
}

// Every symmetry of a system written out: a permutation of the alternatives of every
// match and an exchange of matches of equal ways, as the images of rows 1..fullSize.
std::vector<std::vector<std::uint16_t>> AllSymmetries(const engine::FullSystem& system) {
    const int m = system.multiWayCount;
    std::vector<std::vector<int>> digits(system.fullSize);
    for (std::uint32_t r = 0; r < system.fullSize; ++r)
        for (int k = 0; k < m; ++k)
            digits[r].push_back(
                static_cast<int>(r / system.placeValue[k] % system.multiWayWays[k]));
    std::vector<std::vector<std::uint16_t>> all;
    std::vector<int> target(m);
    for (int k = 0; k < m; ++k) target[k] = k;
    do {
        bool sameWays = true;
        for (int k = 0; k < m; ++k)
            sameWays = sameWays && system.multiWayWays[k] == system.multiWayWays[target[k]];
        if (!sameWays) continue;
        // Each match's alternatives permuted by the permutation with this rank (of 6).
        for (std::uint32_t ranks = 0; ranks < std::uint32_t{1} << (3 * m); ++ranks) {
            std::vector<std::array<int, 3>> relabel(m);
            bool valid = true;
            for (int k = 0; k < m; ++k) {
                std::array<int, 3> alternatives{0, 1, 2};
                const unsigned rank = ranks >> (3 * k) & 7;
                for (unsigned i = 0; i < rank; ++i)
                    std::next_permutation(alternatives.begin(), alternatives.end());
                valid = valid && rank < 6 && (system.multiWayWays[k] == 3 || alternatives[2] == 2);
                relabel[k] = alternatives;
            }
            if (!valid) continue;
            std::vector<std::uint16_t> images;
            for (const std::vector<int>& d : digits) {
                std::uint32_t image = 1;
                for (int k = 0; k < m; ++k)
                    image +=
                        static_cast<std::uint32_t>(relabel[k][d[k]]) * system.placeValue[target[k]];
                images.push_back(static_cast<std::uint16_t>(image));
            }
            all.push_back(images);
        }
    } while (std::next_permutation(target.begin(), target.end()));
    return all;
}

// The rows of the set as the symmetry with these images maps them.
std::vector<std::uint16_t> Mapped(const std::vector<std::uint16_t>& images,
                                  const std::vector<std::uint16_t>& set) {
    std::vector<std::uint16_t> mapped;
    for (std::uint16_t row : set) mapped.push_back(images[row - 1]);
    return mapped;
}

// MapsBelow against its definition over every symmetry, for every prefix of up to three
// rows of small systems whose whole group the search holds.
TEST(RowSymmetries, MapPrefixesBelowThemselvesAsEverySymmetryDoes) {
    for (const char* mix : {"2222", "332", "323"}) {
        SCOPED_TRACE(mix);
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord(mix));
        const engine::FullSystem& system = f.full;
        const auto all = AllSymmetries(system);
        engine::RowSymmetries symmetries(f.run, system, 1 << 20);
        ASSERT_EQ(all.size(), symmetries.Count() * system.fullSize);
        const auto below = [&](const std::vector<std::uint16_t>& prefix) {
            for (const std::vector<std::uint16_t>& images : all) {
                std::vector<std::uint16_t> image = Mapped(images, prefix);
                std::sort(image.begin(), image.end());
                // Ascending, the image and the prefix first differ where the image holds a
                // row below the prefix's last that the prefix does not.
                const auto [atImage, atPrefix] =
                    std::mismatch(image.begin(), image.end(), prefix.begin(), prefix.end());
                if (atImage != image.end() && *atImage < *atPrefix &&
                    !std::binary_search(prefix.begin(), prefix.end(), *atImage))
                    return true;
            }
            return false;
        };
        int mapped = 0;
        const auto check = [&](const std::vector<std::uint16_t>& prefix) {
            SCOPED_TRACE(testing::PrintToString(prefix));
            const bool expected = below(prefix);
            mapped += expected;
            EXPECT_EQ(symmetries.MapsBelow(prefix), expected);
        };
        const auto rows = static_cast<std::uint16_t>(system.fullSize);
        for (std::uint16_t a = 1; a <= rows; ++a) {
            check({a});
            for (std::uint16_t b = a + 1; b <= rows; ++b) {
                check({a, b});
                for (std::uint16_t c = b + 1; c <= rows; ++c) check({a, b, c});
            }
        }
        EXPECT_GT(mapped, 0);
    }
}

// ImageHolding against its definition over every symmetry: some symmetry maps the set onto
// rows holding row 1 and another row, for every other row and sets of up to three rows of
// small systems, its image then the set's rows mapped.
TEST(RowSymmetries, FindAnImageHoldingTheRequiredRowsWhereOneExists) {
    for (const char* mix : {"2222", "332"}) {
        SCOPED_TRACE(mix);
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord(mix));
        const engine::FullSystem& system = f.full;
        const auto all = AllSymmetries(system);
        engine::RowSymmetries symmetries(f.run, system, 1 << 20);
        const auto rows = static_cast<std::uint16_t>(system.fullSize);
        int held = 0;
        const auto check = [&](const std::vector<std::uint16_t>& set) {
            for (std::uint16_t x = 2; x <= rows; ++x) {
                SCOPED_TRACE(testing::PrintToString(set) + " " + std::to_string(x));
                const auto holds = [&](const std::vector<std::uint16_t>& image) {
                    return std::count(image.begin(), image.end(), 1) == 1 &&
                           std::count(image.begin(), image.end(), x) == 1;
                };
                bool expected = false;
                for (const std::vector<std::uint16_t>& images : all) {
                    expected = expected || holds(Mapped(images, set));
                }
                held += expected;
                const std::vector<std::uint16_t> required = {1, x};
                std::vector<std::uint16_t> image(set.size());
                ASSERT_EQ(symmetries.ImageHolding(set, required, image), expected);
                if (!expected) continue;
                EXPECT_TRUE(holds(image));
                std::vector<std::uint16_t> sorted = image;
                std::sort(sorted.begin(), sorted.end());
                bool isImage = false;
                for (const std::vector<std::uint16_t>& images : all) {
                    std::vector<std::uint16_t> mapped = Mapped(images, set);
                    std::sort(mapped.begin(), mapped.end());
                    isImage = isImage || mapped == sorted;
                }
                EXPECT_TRUE(isImage);
            }
        };
        for (std::uint16_t a = 1; a <= rows; ++a)
            for (std::uint16_t b = a + 1; b <= rows; ++b) {
                check({a, b});
                for (std::uint16_t c = b + 1; c <= rows; ++c) check({a, b, c});
            }
        EXPECT_GT(held, 0);
    }
}

// The search display follows the sizes from the first one tried, shown at once, to the
// covering's, at most every 250 ms of the steady clock (here 100 ms a reading, one reading
// an abort point), with the time since the search began.
TEST(MaximumSearch, ShowsItsStateFromTheAbortPointsAFewTimesASecond) {
    struct StepClock : os::Clock {
        os::DateTime Now() override { return {}; }
        std::chrono::milliseconds Steady() override {
            return std::chrono::milliseconds(100) * ++readings;
        }
        int readings = 0;
    } clock;
    struct Shown {
        engine::SearchState state;
        int reading;
    };
    struct Recorder : engine::SearchDisplay {
        explicit Recorder(const StepClock& c) : clock(c) {}
        void ShowSearch(const engine::SearchState& state) override {
            shown.push_back({state, clock.readings});
        }
        const StepClock& clock;
        std::vector<Shown> shown;
    } display(clock);
    testing_support::EngineFolder f;
    f.WriteSystemRecord(
        reference::MixSystemRecord("33222", engine::ReductionMethod::kMinus1Maximum));
    engine::EngineServices services{f.files, f.keyboard, f.speaker, clock, f.heap, f.printer};
    engine::EngineRequest request = testing_support::ComputeRequest();
    request.searchView = &display;
    engine::RunEngine(request, services);
    ASSERT_EQ(f.Message().substr(0, 6), "    12");

    ASSERT_GT(display.shown.size(), 3u);
    const Shown& first = display.shown.front();
    EXPECT_EQ(first.state, (engine::SearchState{9, 9, std::chrono::seconds(0)}));
    EXPECT_EQ(display.shown.back().state.size, 12u);
    for (std::size_t i = 1; i < display.shown.size(); ++i) {
        const Shown& earlier = display.shown[i - 1];
        const Shown& now = display.shown[i];
        SCOPED_TRACE(i);
        EXPECT_GE(now.reading - earlier.reading, 3);
        EXPECT_GE(now.state.size, earlier.state.size);
        EXPECT_EQ(now.state.firstSize, 9u);
        EXPECT_EQ(now.state.elapsed.count(), (now.reading - first.reading) / 10);
    }
}

// Esc after every number of polls up to the end of a whole search (neighbourhoods, every size
// ruled out, every entry of the first covering): the call ends with the abort message,
// the earlier row file untouched and all its memory given back.
TEST(MaximumSearch, StopsWhereverEscIsPressed) {
    const std::string earlierRows = testing_support::Words({1, 7});
    unsigned polls = 0;
    {
        testing_support::EngineFolder f;
        f.WriteSystemRecord(
            reference::MixSystemRecord("33222", engine::ReductionMethod::kMinus1Maximum));
        engine::RunEngine(testing_support::ComputeRequest(), f.services);
        ASSERT_EQ(f.Message().substr(0, 6), "    12");
        polls = f.keyboard.Polls();
    }
    ASSERT_GT(polls, 100u);
    for (unsigned after = 0; after < polls; after += 1 + after / 8) {
        SCOPED_TRACE(after);
        testing_support::EngineFolder f;
        f.Write("VELTS.TRD", earlierRows);
        f.WriteSystemRecord(
            reference::MixSystemRecord("33222", engine::ReductionMethod::kMinus1Maximum));
        f.keyboard.Press(os::kKeyEsc, after);
        engine::RunEngine(testing_support::ComputeRequest(), f.services);
        EXPECT_EQ(f.Message(), "Benutzerabbruch !");
        EXPECT_EQ(f.Read("VELTS.TRD"), earlierRows);
        EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    }
}

}  // namespace
