#include "support/largest_systems.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/run/run_engine.h"
#include "reference/mixes.h"
#include "support/engine_messages.h"

namespace testing_support {

void PrepareSystem(const EngineFolder& f, const MethodSystem& system) {
    f.WriteEarlierResults();
    f.WriteSystemRecord(reference::MixSystemRecord(system.mix, system.method));
}

void ExpectEscStops(const MethodSystem& system, unsigned afterPolls) {
    SCOPED_TRACE(std::string(system.mix) + " method " +
                 std::to_string(engine::MethodCode(system.method)) + " after " +
                 std::to_string(afterPolls));
    EngineFolder f;
    PrepareSystem(f, system);
    f.keyboard.Press(os::kKeyEsc, afterPolls);
    engine::RunEngine(kLimitRequest, f.services);
    EXPECT_EQ(f.Message(), kUserAbortMessage);
    EXPECT_TRUE(f.KeepsEarlierResults());
    EXPECT_EQ(f.keyboard.KeysLeft(), 0u);
    EXPECT_GT(f.keyboard.Polls(), afterPolls);
    EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
}

}  // namespace testing_support
