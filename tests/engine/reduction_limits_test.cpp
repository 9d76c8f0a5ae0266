// What bounds a reduction: the user's abort key, the memory budget, the largest systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine_call.h"
#include "engine/run_engine.h"
#include "platform/os/cp437.h"
#include "reference/literal_procedures.h"
#include "reference/mixes.h"
#include "support/engine_folder.h"

using testing_support::EngineFolder;
using testing_support::Words;

namespace {

using Method = reference::MethodCode;
using enum reference::MethodCode;

// The first text asks for a reduction. For the permutation the other three are outcome counts,
// here two for the first outcome and -1 for the two left open.
const engine::EngineRequest kParams = testing_support::MakeRequest("1", "2", "-1", "-1");
// A count of 2 followed by rows 1 and 3; a stopped run has to leave exactly these bytes.
const std::string kEarlierRows = Words({2, 1, 3});

struct Case {
    const char* mix;
    Method method;
};

// The largest system of each method, and for the maximum method one it needs long for.
const Case kLargest[] = {
    {"3332222222222", kFast},     {"333333", kMaximum},      {"3333333333", kMinus2},
    {"3333333333", kPermutation}, {"3333333333", kBasicTip},
};

// Puts both input files in place before the call: a row file of known content, which stopped runs
// must preserve, and the system record that selects mix and method.
void Prepare(EngineFolder& f, const Case& c) {
    f.Write("VELTS.TRD", kEarlierRows);
    f.WriteSystemRecord(reference::MixSystemRecord(c.mix, c.method));
}

TEST(ReductionLimits, EscStopsEveryMethodWhereverItIsPressed) {
    for (const Case& c : kLargest)
        for (unsigned afterPolls : {1u, 3000u}) {
            SCOPED_TRACE(std::string(c.mix) + " method " + std::to_string(c.method) + " after " +
                         std::to_string(afterPolls));
            EngineFolder f;
            Prepare(f, c);
            // A delay of 3000 polls puts the key press well into the work, where a loop that did
            // not poll would miss it.
            f.keyboard.Press(os::kKeyEsc, afterPolls);
            engine::RunEngine(kParams, f.services);
            EXPECT_EQ(f.Message(), "Benutzerabbruch !");
            EXPECT_EQ(f.Read("VELTS.TRD"), kEarlierRows);
            EXPECT_EQ(f.keyboard.KeysLeft(), 0u);
            EXPECT_GT(f.keyboard.Polls(), afterPolls);
            EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
        }
}

TEST(ReductionLimits, TheLargestSystemsReduceWithinTheDefaultBudget) {
    const std::string success = cp437::FromUtf8("Kürzung fehlerfrei durchgeführt.");
    for (const Case& c : kLargest) {
        // The Esc test can use this entry because the key cuts the run short; here it would have
        // to run to its end.
        if (c.method == kMaximum) continue;
        SCOPED_TRACE(std::string(c.mix) + " method " + std::to_string(c.method));
        EngineFolder f;
        Prepare(f, c);
        engine::RunEngine(kParams, f.services);
        // A success line is a count padded to six characters and then the text, so a count of 3
        // has five blanks before it. The text is checked first because stoul throws when no number
        // stands in front.
        ASSERT_EQ(f.Message().substr(6), success);
        const std::string file = f.Read("VELTS.TRD");
        const std::size_t count = std::stoul(f.Message().substr(0, 6));
        // One 16-bit word for the count and one per row: three rows make 8 bytes.
        ASSERT_EQ(file.size(), 2 * (count + 1));
        if (c.method != kFast && c.method != kMinus2) continue;
        // Every row lies within the method's distance of a kept one.
        const engine::FullSystem system = reference::MixSystem(c.mix);
        const reference::Neighbourhoods spheres = c.method == kFast
                                                      ? reference::Minus1Neighbourhoods(system)
                                                      : reference::Minus2Neighbourhoods(system);
        // Rows are numbered from 1, so index 0 stays unused here and the neighbourhood of a row
        // sits at row - 1.
        std::vector<bool> covered(system.fullSize + 1);
        for (std::size_t i = 1; i <= count; ++i) {
            // Words are stored low byte first and word 0 is the count, so row i begins at byte 2 *
            // i. The casts keep a byte above 127 from turning negative: 0x2C 0x01 gives 44 + 256 =
            // 300.
            const auto row =
                static_cast<std::uint16_t>(static_cast<unsigned char>(file[2 * i]) |
                                           static_cast<unsigned char>(file[2 * i + 1]) << 8);
            for (std::uint16_t member : spheres[row - 1]) covered[member] = true;
        }
        EXPECT_EQ(std::count(covered.begin() + 1, covered.end(), false), 0);
    }
}

TEST(ReductionLimits, EveryMethodRefreshesTheFreeMemoryView) {
    struct CountingGauge : engine::MemoryGauge {
        void Update() override { ++updates; }
        int updates = 0;
    };
    for (Method method : {kFast, kMaximum, kMinus2, kPermutation, kBasicTip}) {
        EngineFolder f;
        Prepare(f, {"3322", method});
        CountingGauge gauge;
        engine::EngineRequest request = kParams;
        request.memoryView = &gauge;
        engine::RunEngine(request, f.services);
        EXPECT_GT(gauge.updates, 0) << "method " << method;
    }
}

TEST(ReductionLimits, TooSmallABudgetStopsEveryMethodWithItsMessage) {
    const std::string outOfMemory =
        cp437::FromUtf8("Für das gewählte Mehrwegsystem ist der Speicher zu klein !");
    for (Method method : {kFast, kMaximum, kMinus2, kPermutation, kBasicTip}) {
        SCOPED_TRACE(method);
        // Room for the expansion but not for the method's lists.
        EngineFolder f(engine::kMemoryReserve + 1000);
        // Six three-way matches give 729 rows, whose 16-bit numbers alone would need 1458 bytes,
        // more than the 1000 to spare.
        Prepare(f, {"333333", method});
        engine::RunEngine(kParams, f.services);
        EXPECT_EQ(f.Message(), outOfMemory);
        EXPECT_EQ(f.Read("VELTS.TRD"), kEarlierRows);
        EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    }
}

}  // namespace
