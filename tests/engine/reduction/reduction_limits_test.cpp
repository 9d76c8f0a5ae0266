// What bounds a reduction: the user's abort key and the memory budget.
#include <gtest/gtest.h>

#include <string>

#include "engine/call/engine_call.h"
#include "engine/run/run_engine.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/largest_systems.h"

using testing_support::EngineFolder;
using testing_support::kLimitRequest;
using testing_support::MethodSystem;
using testing_support::PrepareSystem;
using enum engine::ReductionMethod;

namespace {

// The two tests on small mixes loop over this table, while the Esc test takes its mixes from
// kLargestSystems. A method added to the engine needs an entry here to be exercised by them.
constexpr engine::ReductionMethod kEveryMethod[] = {kMinus1Fast, kMinus1Maximum, kMinus2,
                                                    kPermutation, kBasicTip};

// At the first poll and far into each run. The maximum method polls 729 times while it
// sets up this system, then seldom in its search: here Esc comes early in the search, and
// the large suite presses it far into the search, which is long under the sanitizers.
TEST(ReductionLimits, EscStopsEveryMethodWhereverItIsPressed) {
    constexpr unsigned kEarlyInTheSearch = 800;
    for (const MethodSystem& c : testing_support::kLargestSystems)
        for (unsigned afterPolls : {1u, c.method == kMinus1Maximum ? kEarlyInTheSearch : 3000u})
            testing_support::ExpectEscStops(c, afterPolls);
}

TEST(ReductionLimits, EveryMethodRefreshesTheFreeMemoryView) {
    struct CountingGauge : engine::MemoryGauge {
        void Update() override { ++updates; }
        int updates = 0;
    };
    for (engine::ReductionMethod method : kEveryMethod) {
        EngineFolder f;
        PrepareSystem(f, {"3322", method});
        CountingGauge gauge;
        engine::EngineRequest request = kLimitRequest;
        // The gauge lives on this loop's stack and is reached through a raw pointer, so it has to
        // outlive RunEngine. A new one per method starts its count at zero.
        request.memoryView = &gauge;
        engine::RunEngine(request, f.services);
        EXPECT_GT(gauge.updates, 0) << "method " << engine::MethodCode(method);
    }
}

TEST(ReductionLimits, TooSmallABudgetStopsEveryMethodWithItsMessage) {
    for (engine::ReductionMethod method : kEveryMethod) {
        SCOPED_TRACE(engine::MethodCode(method));
        // Room for the expansion but not for the method's lists.
        EngineFolder f(engine::kMemoryReserve + 1000);
        PrepareSystem(f, {"333333", method});
        engine::RunEngine(kLimitRequest, f.services);
        EXPECT_EQ(f.Message(), testing_support::kOutOfMemoryMessage);
        // Stopping for lack of memory must leave no trace but the message: the earlier results
        // stay and the heap is whole again.
        EXPECT_TRUE(f.KeepsEarlierResults());
        EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    }
}

}  // namespace
