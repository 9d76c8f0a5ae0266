// The largest systems of every method reduce within the default memory budget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/run/run_engine.h"
#include "reference/mixes.h"
#include "support/covering.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/largest_systems.h"

using testing_support::EngineFolder;
using testing_support::MethodSystem;
using enum engine::ReductionMethod;

namespace {

// Each system runs in a folder of its own and is judged by what the engine leaves there: the
// message must report as many rows as VELTS.TRD holds. An ASSERT that fails ends the whole test,
// so the systems after it are not run.
TEST(ReductionLimits, TheLargestSystemsReduceWithinTheDefaultBudget) {
    for (const MethodSystem& c : testing_support::kLargestSystems) {
        if (c.method == kMinus1Maximum) continue;
        SCOPED_TRACE(std::string(c.mix) + " method " +
                     std::to_string(engine::MethodCode(c.method)));
        EngineFolder f;
        testing_support::PrepareSystem(f, c);
        engine::RunEngine(testing_support::kLimitRequest, f.services);
        const std::vector<std::uint16_t> kept = testing_support::RowFileRows(f.Read("VELTS.TRD"));
        ASSERT_EQ(f.Message(), testing_support::SuccessMessage(kept.size()));
        // Encoding the rows again must give the same bytes, which catches content that reading the
        // rows passes over.
        ASSERT_EQ(f.Read("VELTS.TRD"), testing_support::RowFile(kept));
        // The covering check follows for these two methods only.
        if (c.method != kMinus1Fast && c.method != kMinus2) continue;
        EXPECT_TRUE(testing_support::IsCovering(reference::MixSystem(c.mix), kept,
                                                c.method == kMinus1Fast ? 1 : 2));
    }
}

TEST(ReductionLimits, EscStopsTheMaximumMethodFarIntoItsSearch) {
    for (const MethodSystem& c : testing_support::kLargestSystems)
        if (c.method == kMinus1Maximum) testing_support::ExpectEscStops(c, 3000);
}

}  // namespace
