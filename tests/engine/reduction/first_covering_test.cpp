// The probe of the maximum method: the search of one row more than a size still to be ruled
// out, stopped once the entry of its first refusal takes a row. What it reports must hold
// of every covering of its size, as an independent exact search of the coverings shows.
#include "engine/reduction/first_covering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "reference/mixes.h"
#include "support/covering.h"
#include "support/neighbourhood_lists.h"
#include "support/run_fixture.h"

namespace {

using Rows = std::vector<std::uint16_t>;

// Whether some covering of at most `size` rows holds all of `held`: covering the lowest row
// still uncovered by one of its neighbourhood, depth first.
bool SomeCoveringHolds(const engine::FullSystem& system, const Rows& neighbourhoods,
                       std::uint32_t size, const Rows& held) {
    const std::uint32_t n = system.neighbourhoodSize;
    std::vector<int> covers(system.fullSize + 1, 0);
    const auto add = [&](std::uint16_t row, int by) {
        for (std::uint32_t i = 0; i < n; ++i) covers[neighbourhoods[(row - 1u) * n + i]] += by;
    };
    for (std::uint16_t row : held) add(row, 1);
    const auto search = [&](const auto& self, std::uint32_t left) -> bool {
        std::uint32_t lowest = 1;
        while (lowest <= system.fullSize && covers[lowest] > 0) ++lowest;
        if (lowest > system.fullSize) return true;
        if (left == 0) return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint16_t row = neighbourhoods[(lowest - 1) * n + i];
            add(row, 1);
            const bool found = self(self, left - 1);
            add(row, -1);
            if (found) return true;
        }
        return false;
    };
    return held.size() <= size && search(search, size - static_cast<std::uint32_t>(held.size()));
}

struct ProbeCase {
    const char* mix;
    std::uint32_t size;  // one row more than a size still to be ruled out
};

// The smallest sizes and one row more, where the probe of the size below would run.
TEST(Probe, ItsRefusalsHoldForEveryCoveringOfItsSize) {
    const ProbeCase cases[] = {{"333", 5},   {"333", 6},   {"3322", 6},  {"3322", 7}, {"22222", 7},
                               {"22222", 8}, {"32222", 8}, {"32222", 9}, {"3332", 9}, {"3332", 10}};
    int opened = 0;
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(std::string(c.mix) + " " + std::to_string(c.size));
        testing_support::RunFixture f;
        f.System(reference::MixSystemRecord(c.mix));
        const engine::FullSystem& system = f.full;
        const Rows neighbourhoods = testing_support::NeighbourhoodLists(system);
        engine::RowSymmetries symmetries(f.run, system, 1 << 20);
        engine::CoverSearch search(f.run, system, neighbourhoods, symmetries);
        ASSERT_TRUE(search.Ready());
        Rows chosen(c.size), known(c.size), covering(c.size), image(c.size);
        Rows refusedRows(system.fullSize);
        engine::Probe probe{.stop = true, .refusedRows = refusedRows};
        const engine::Outcome outcome = engine::FindFirst(
            {f.run, system, search, symmetries, chosen, known, covering, image, {}, probe});

        // A covering of the size exists, so the probe finds one or stops at a row taken.
        ASSERT_NE(outcome, engine::Outcome::kNone);
        if (outcome == engine::Outcome::kFound) {
            EXPECT_TRUE(testing_support::IsCovering(system, chosen, 1));
        }
        const std::uint32_t e = probe.refused;
        if (e == 0) continue;
        // Until the first refusal every entry took the first row it tried: rows 1..e.
        for (std::uint32_t i = 0; i < e; ++i) EXPECT_EQ(chosen[i], i + 1);
        Rows prefix(chosen.begin(), chosen.begin() + e);
        const auto holds = [&](std::uint16_t row) {
            Rows held = prefix;
            held.push_back(row);
            return SomeCoveringHolds(system, neighbourhoods, c.size, held);
        };
        // No covering of the size holds rows 1..e and a refused row.
        const Rows refused(refusedRows.begin(), refusedRows.begin() + probe.refusedCount);
        EXPECT_FALSE(refused.empty());
        for (std::uint16_t row : refused) {
            SCOPED_TRACE(row);
            EXPECT_GT(row, e);
            EXPECT_FALSE(holds(row));
        }
        if (outcome != engine::Outcome::kOpen) continue;
        // Stopped where the entry took a row: some covering holds it, none any row between.
        ++opened;
        EXPECT_GE(e, 2u);
        EXPECT_EQ(chosen[e], probe.taken);
        EXPECT_TRUE(holds(static_cast<std::uint16_t>(probe.taken)));
        EXPECT_TRUE(std::is_sorted(refused.begin(), refused.end()));
        for (std::uint32_t x = e + 1; x < probe.taken; ++x) {
            SCOPED_TRACE(x);
            EXPECT_FALSE(holds(static_cast<std::uint16_t>(x)));
        }
    }
    EXPECT_GT(opened, 0);  // the cases reach the probe's stop
}

}  // namespace
