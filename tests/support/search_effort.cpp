#include "support/search_effort.h"

#include <gtest/gtest.h>

#include "engine/reduction/smallest_cover.h"
#include "reference/mixes.h"
#include "support/run_fixture.h"

namespace testing_support {

void ExpectRecordedEffort(const RecordedEffort& recorded) {
    SCOPED_TRACE(recorded.mix);
    RunFixture f;
    f.System(reference::MixSystemRecord(recorded.mix));
    engine::SearchEffort effort;
    const engine::RowNumberList kept = engine::FindSmallestCover(f.run, f.full, effort, {});
    ASSERT_FALSE(f.run.Stopped());
    EXPECT_EQ(kept.count, recorded.size);
    const auto nodes = static_cast<double>(effort.nodes);
    const auto expected = static_cast<double>(recorded.nodes);
    EXPECT_GE(nodes, expected * (1 - kEffortMargin)) << effort.nodes << " nodes";
    EXPECT_LE(nodes, expected * (1 + kEffortMargin)) << effort.nodes << " nodes";
}

}  // namespace testing_support
