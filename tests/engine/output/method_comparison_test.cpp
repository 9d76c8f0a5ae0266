// The comparison of the methods: one that fails or runs out of time gives its reason and the
// others still run; an abort key ends it all; no file but the verdict is written.
#include <gtest/gtest.h>

#include "engine/output/method_comparison.h"
#include "engine/run/run_engine.h"
#include "platform/os/testing/manual_clock.h"
#include "support/engine_folder.h"

namespace engine {
namespace {

using testing_support::EngineFolder;
using testing_support::MakeSystemRecord;

// A system whose smallest covering takes the search far longer than a few abort points.
MethodComparison LongSearch() {
    return {MakeSystemRecord({"102", "102", "102", "102", "102", "1  ", "10 ", "10 "}),
            {{.method = ReductionMethod::kMinus1Fast},
             {.method = ReductionMethod::kMinus1Maximum},
             {.method = ReductionMethod::kMinus2}}};
}

EngineRequest CompareRequest(MethodComparison& comparison) {
    EngineRequest request;
    request.mode = EngineMode::kCompare;
    request.comparison = &comparison;
    return request;
}

TEST(MethodComparison, MaximumPastOneSecondGivesItsReasonAndTheOthersRun) {
    EngineFolder f;
    os::ManualClock clock;
    clock.StepSteadyBy(std::chrono::milliseconds(300));  // each reading a 300 ms later
    EngineServices services{f.files, f.keyboard, f.speaker, clock, f.heap, f.printer};
    MethodComparison comparison = LongSearch();
    RunEngine(CompareRequest(comparison), services);
    EXPECT_EQ(f.Message(), "OK");
    const std::vector<ComparedMethod>& methods = comparison.methods;
    EXPECT_EQ(methods[0].rows, std::optional<std::uint16_t>(122));
    EXPECT_EQ(methods[0].guaranteedClass, 2);
    EXPECT_EQ(methods[1].rows, std::nullopt);
    EXPECT_EQ(methods[1].reason, "Suche nicht in 1 Sekunde beendet");
    EXPECT_EQ(methods[2].rows, std::optional<std::uint16_t>(27));
    EXPECT_EQ(methods[2].guaranteedClass, 3);
}

TEST(MethodComparison, AMethodThatCannotReduceGivesTheReductionsMessage) {
    EngineFolder f;
    MethodComparison comparison{
        MakeSystemRecord({"102", "102", "102", "102", "102", "102", "102", "102", "102"}),
        {{.method = ReductionMethod::kMinus1Fast},
         {.method = ReductionMethod::kBasicTip, .parameters = {.basicTipClass = 1}}}};
    RunEngine(CompareRequest(comparison), f.services);
    EXPECT_EQ(f.Message(), "OK");
    EXPECT_EQ(comparison.methods[0].rows, std::nullopt);
    EXPECT_EQ(comparison.methods[0].reason,
              "Dieses Mehrwegsystem kann auf M1 nicht reduziert werden !");
    EXPECT_EQ(comparison.methods[1].rows, std::optional<std::uint16_t>(19));
}

TEST(MethodComparison, AnAbortKeyEndsTheWholeComparisonAndWritesNoResult) {
    EngineFolder f;
    f.WriteEarlierResults();
    f.keyboard.Press('A', 50);
    MethodComparison comparison = LongSearch();
    RunEngine(CompareRequest(comparison), f.services);
    EXPECT_EQ(f.Message(), "Benutzerabbruch !");
    EXPECT_TRUE(f.KeepsEarlierResults());
}

}  // namespace
}  // namespace engine
