// The free-memory budget: every system the run command admits reduces by every method
// within it while the application has a few windows open and a help text of 1000 lines
// is loaded (charged here as the text viewers will charge it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/call/engine_call.h"
#include "engine/run/run_engine.h"
#include "engine/system/full_system.h"
#include "engine/system/neighbourhoods.h"
#include "platform/os/cp437.h"
#include "platform/os/testing/memory_printer.h"
#include "platform/ui/core/keys.h"
#include "program/dialogs/progress_window.h"
#include "reference/mixes.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/shell_fixture.h"

namespace {

using enum engine::ReductionMethod;
using testing_support::ShellFixture;

// 1000 lines of 255 characters, each with its terminating byte and a string's own
// bookkeeping: the most a help text can cost.
constexpr std::size_t kHelpTextCharge = 1000 * (255 + 1 + sizeof(std::string));

// Every mix of two- and three-way matches that the run command admits (fewer than 65536
// rows), filled up to 13 matches with single-way ones. The lists of the calculation
// depend on the numbers of two- and three-way matches alone, not on their order; the
// report grows with the number of matches.
std::vector<std::string> AdmissibleMixes() {
    std::vector<std::string> mixes;
    for (int three = 0; three <= 13; ++three)
        for (int two = 0; three + two <= 13; ++two) {
            std::string mix = std::string(three, '3') + std::string(two, '2');
            if (mix.empty() || reference::MixSystem(mix).fullSize > engine::kMaxFullSize) continue;
            mixes.push_back(mix + std::string(13 - mix.size(), '1'));
        }
    return mixes;
}

// The application as the user has it during a run: the base window, two info windows, a
// second base window and the progress window open, the help text loaded.
struct RunningApp : ShellFixture {
    RunningApp() {
        Start();
        Keys({ui::keys::kF2, ui::keys::kF2, ui::keys::kAltG});
        RunScript();
        EXPECT_NE(
            program::OpenProgressWindow(app->CommandContext(), program::ProgressLayout::kReduction),
            nullptr);
        EXPECT_EQ(Windows(), 5);
        EXPECT_TRUE(state.heap.Charge(kHelpTextCharge));
    }
    // One engine call on the system; the call's verdict.
    std::string Run(const std::string& mix, engine::ReductionMethod method) {
        engine::SystemRecordBytes bytes{};
        engine::EncodeSystemRecord(reference::MixSystemRecord(mix, method), bytes);
        testing_support::WriteBytes(dir.File("VELTS.TRS"), std::string(bytes.begin(), bytes.end()));
        engine::EngineServices services{state.files, keyboard, speaker, clock, state.heap, printer};
        // Counts and class for whichever of the two the method reads.
        engine::RunEngine({.permutationCounts = {2, -1, -1}, .basicTipClass = 2}, services);
        return testing_support::ReadBytes(dir.File("VELTS.BMS"));
    }
    // The least free memory there has been, less the engine's reserve.
    std::size_t Spare() const { return state.heap.LowestFree() - engine::kMemoryReserve; }
};

const std::string kSuccess(testing_support::kSuccessText);

class FreeMemoryBudget : public ::testing::TestWithParam<std::string> {};

TEST_P(FreeMemoryBudget, EveryMethodReducesTheSystem) {
    const std::string& mix = GetParam();
    const engine::FullSystem system = reference::MixSystem(mix);
    const bool minus1 = system.neighbourhoodSize <= engine::kMaxMinus1NeighbourhoodSize;
    std::size_t fastRows = 0;
    for (engine::ReductionMethod method : {kMinus1Fast, kMinus2, kPermutation, kBasicTip}) {
        if (method == kMinus1Fast && !minus1) continue;
        SCOPED_TRACE(engine::MethodIndex(method));
        RunningApp app;
        const std::string message = app.Run(mix, method);
        ASSERT_EQ(message.substr(6), kSuccess);
        if (method == kMinus1Fast) fastRows = std::stoul(message.substr(0, 6));
    }
    if (!minus1) return;
    // The maximum method searches coverings of one size after the other from the smallest
    // that could cover, each stage with the lists of the first plus four rows for each size
    // more (the entries, a completion, the last covering and an image of it); it stops at
    // the latest at the size the fast method found. Its first stage is entered and then
    // stopped by Esc; the rows of the later stages must fit what is left.
    RunningApp app;
    app.keyboard.Press(os::kKeyEsc, system.fullSize + 1);
    const std::string message = app.Run(mix, kMinus1Maximum);
    ASSERT_TRUE(message == "Benutzerabbruch !" || message.substr(6) == kSuccess) << message;
    const std::size_t firstSize =
        (system.fullSize + system.neighbourhoodSize - 1) / system.neighbourhoodSize;
    const std::size_t laterRows = 4 * sizeof(std::uint16_t) * (fastRows - firstSize);
    EXPECT_GE(app.Spare(), laterRows);
}

INSTANTIATE_TEST_SUITE_P(AdmissibleSystems, FreeMemoryBudget,
                         ::testing::ValuesIn(AdmissibleMixes()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             return "mix_" + param.param;
                         });

}  // namespace
