// The guarantee table against the count of every outcome against every kept row, on small
// systems reduced by every method, and the guarantees the covering methods promise.
#include "engine/output/guarantee_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/output/guarantee_layout.h"
#include "engine/reduction/reductions.h"
#include "engine/reduction/selections.h"
#include "engine/run/run_engine.h"
#include "platform/os/cp437.h"
#include "reference/literal_procedures.h"
#include "reference/mixes.h"
#include "support/literal_comparison.h"

namespace {

using testing_support::MixCall;
using Reduction =
    std::function<engine::RowNumberList(engine::EngineCall&, const engine::FullSystem&)>;

// A reduction under a common signature, so that the tests can loop over all of them. A system with
// more than maxRows rows is skipped for that method.
struct Method {
    const char* name;
    Reduction reduce;
    std::uint32_t maxRows;  // the maximum method's search is kept short
};

// The order matters: the test of the guarantees takes the first three entries as the covering
// methods and recognises MINUS2 by index 2.
const Method kMethods[] = {
    {"MINUS1 fast", [](auto& run, auto& full) { return engine::ReduceMinus1(run, full, false); },
     UINT32_MAX},
    {"MINUS1 maximum", [](auto& run, auto& full) { return engine::ReduceMinus1(run, full, true); },
     27},
    {"MINUS2", [](auto& run, auto& full) { return engine::ReduceMinus2(run, full); }, UINT32_MAX},
    {"permutation",
     [](auto& run, auto& full) {
         return engine::SelectPermutation(run, full, {1, -1, -1});
     },
     UINT32_MAX},
    {"basic tip", [](auto& run, auto& full) { return engine::SelectBasicTips(run, full, 2); },
     UINT32_MAX},
};

// The rows the method keeps of the mix's system.
std::vector<std::uint16_t> Kept(const std::string& mix, const Method& method) {
    // The reduction gets a call of its own, and its rows are returned as a plain vector. The table
    // is then computed in a fresh call, with nothing left over from the reduction.
    MixCall call(mix);
    return call.ChosenRows(method.reduce(call.f.run, call.f.full));
}

// The caller owns the call and keeps it alive while it reads the table, whose plan is only a view.
engine::GuaranteeTable TableOf(MixCall& call, const std::vector<std::uint16_t>& kept) {
    const engine::GuaranteeTable table =
        engine::ComputeGuaranteeTable(call.f.run, call.f.full, kept);
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_FALSE(call.f.run.Stopped()) << call.f.folder.Message();
    return table;
}

// Compares every field of the table with the literal count, including the order of the plan's
// lines. The kept rows may come from a method or be any set.
void ExpectLiteralTable(const std::string& mix, const std::vector<std::uint16_t>& kept) {
    MixCall call(mix);
    const engine::GuaranteeTable table = TableOf(call, kept);
    const reference::LiteralGuarantee literal =
        reference::GuaranteeOverEveryOutcome(call.f.full, kept);
    EXPECT_EQ(table.outcomes, call.f.full.fullSize);
    EXPECT_EQ(table.classes, literal.classes);
    EXPECT_EQ(table.byClass, literal.byClass);
    EXPECT_EQ(table.guaranteedClass, literal.guaranteedClass);
    // Copies the view into a vector, so that it can be compared with the literal plan as a whole.
    EXPECT_EQ(std::vector<engine::WinPlanLine>(table.plan.begin(), table.plan.end()), literal.plan);
}

// Small systems with and without single-way matches, up to 729 rows.
std::vector<std::string> SmallMixes() {
    std::vector<std::string> mixes = reference::AllMixes(4);
    for (const std::string& mix : reference::SampledMixes(19, 24, 1, 729)) mixes.push_back(mix);
    // AllMixes has only multi-way matches, so these add single-way ones. They leave the number of
    // rows alone but add a match to get right: "1311" has 3 rows and four matches, and "1" is a
    // single row.
    for (const char* mix : {"1", "13", "112", "1113", "1311"}) mixes.push_back(mix);
    return mixes;
}

class GuaranteeSystems : public testing::TestWithParam<std::string> {};

TEST_P(GuaranteeSystems, EveryMethodsTableIsTheCountOfEveryOutcomeAgainstEveryRow) {
    const std::string& mix = GetParam();
    const std::uint32_t rows = reference::MixSystem(mix).fullSize;
    for (const Method& method : kMethods) {
        // Only the maximum method has a limit: "333" with 27 rows is still searched, "3322" with
        // 36 is not.
        if (rows > method.maxRows) continue;
        SCOPED_TRACE(method.name);
        ExpectLiteralTable(mix, Kept(mix, method));
    }
}

TEST_P(GuaranteeSystems, AnySetOfRowsIsCountedAsEveryOutcomeAgainstEveryRow) {
    const std::string& mix = GetParam();
    const std::uint32_t rows = reference::MixSystem(mix).fullSize;
    // Seeded from the mix, so a system's rows don't depend on which other tests ran before it.
    std::mt19937 random(static_cast<std::uint32_t>(std::hash<std::string>{}(mix)));
    std::vector<std::uint16_t> none, every, some;
    for (std::uint32_t r = 1; r <= rows; ++r) {
        every.push_back(static_cast<std::uint16_t>(r));
        // Keeps about one row in five, in ascending order. In a very small system this may be none
        // at all, which is a valid set too.
        if (random() % 5 == 0) some.push_back(static_cast<std::uint16_t>(r));
    }
    // No row and every row are the two extremes: the first wins nothing anywhere, the second has a
    // class 1 win in each outcome.
    for (const auto& kept : {none, every, some}) ExpectLiteralTable(mix, kept);
}

INSTANTIATE_TEST_SUITE_P(UpTo729Rows, GuaranteeSystems, testing::ValuesIn(SmallMixes()));

// The covering methods keep what they promise: a row with at most one wrong match (MINUS1)
// or two (MINUS2) in every outcome.
TEST(Guarantee, MinusOneGuaranteesClassTwoAndMinusTwoClassThree) {
    std::vector<std::string> mixes = reference::AllMixes(6);
    for (const std::string& mix : reference::SampledMixes(23, 40, 1, 6561, 17))
        mixes.push_back(mix);
    for (const std::string& mix : mixes) {
        SCOPED_TRACE(mix);
        const engine::FullSystem full = reference::MixSystem(mix);
        // The selections are left out, since they promise no covering.
        for (const Method& method : {kMethods[0], kMethods[1], kMethods[2]}) {
            // The loop copies each Method, but the copied name still points to the same literal,
            // so comparing the pointers is enough to recognise MINUS2. That method is tried only
            // with at least two multi-way matches.
            if (full.fullSize > method.maxRows ||
                (method.name == kMethods[2].name && full.multiWayCount < 2))
                continue;
            SCOPED_TRACE(method.name);
            MixCall call(mix);
            const int guaranteed = TableOf(call, Kept(mix, method)).guaranteedClass;
            // Class 0 stands for no guarantee and would pass the upper bound below, so it has to
            // be ruled out first.
            EXPECT_GE(guaranteed, 1);
            // A lower number is a better class, so a reduction may do better than its promise but
            // not worse.
            EXPECT_LE(guaranteed, method.name == kMethods[2].name ? 3 : 2);
        }
    }
}

TEST(Guarantee, TheFullSystemGuaranteesClassOneAndNoRowsNothing) {
    MixCall call("3322");
    std::vector<std::uint16_t> every;
    for (std::uint16_t r = 1; r <= 36; ++r) every.push_back(r);
    EXPECT_EQ(TableOf(call, every).guaranteedClass, 1);
    const engine::GuaranteeTable none = TableOf(call, {});
    EXPECT_EQ(none.guaranteedClass, 0);
    // All 36 outcomes have the same distribution, no win in any class, and so they share one line.
    ASSERT_EQ(none.plan.size(), 1u);
    EXPECT_EQ(none.plan[0], (engine::WinPlanLine{{0, 0, 0, 0}, 36}));
}

TEST(Guarantee, TheMemoryGuardStopsTheCall) {
    MixCall call("3333333333");
    // Ten three-way matches give 59049 rows. The charge leaves exactly 8 bytes for each of them,
    // 472392 in all, which is too little for the table.
    call.f.folder.heap.Charge(call.f.folder.heap.FreeTotal() - 59049 * 8);
    // Called directly, because TableOf would report the stop as a failure.
    const engine::GuaranteeTable table = engine::ComputeGuaranteeTable(call.f.run, call.f.full, {});
    EXPECT_TRUE(call.f.run.Stopped());
    EXPECT_TRUE(table.plan.empty());
    EXPECT_EQ(call.f.folder.Message(),
              cp437::FromUtf8("Für das gewählte Mehrwegsystem ist der Speicher zu klein !"));
}

struct CollectedLines : engine::LineSink {
    // Copies the text, since the view need not stay valid after the call returns.
    void Append(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A guarantee call reads the result of the last reduction, hands the table's lines on and
// says "OK"; its memory is all given back, and no file but the message file is touched.
TEST(GuaranteeCall, TheLinesOfTheLastReduction) {
    testing_support::EngineFolder f;
    f.WriteSystemRecord(testing_support::MakeSystemRecord({"102", "102", "1 2", " 02"}));
    engine::RunEngine(testing_support::ComputeRequest(), f.services);
    const std::string rows = f.Read("VELTS.TRD"), report = f.Read("VELTS.BLD");
    ASSERT_EQ(testing_support::RowFileRows(rows),
              (std::vector<std::uint16_t>{1, 5, 8, 15, 22, 26, 35}));

    CollectedLines sink;
    engine::EngineRequest request{.mode = engine::EngineMode::kGuarantee};
    request.guaranteeLines = &sink;
    engine::RunEngine(request, f.services);
    EXPECT_EQ(f.Message(), "OK");
    testing_support::RunFixture expected;
    expected.System({"102", "102", "1 2", " 02"});
    expected.Keep({1, 5, 8, 15, 22, 26, 35});
    EXPECT_EQ(sink.lines,
              engine::GuaranteeLines(expected.Reduced(),
                                     engine::ComputeGuaranteeTable(expected.run, expected.full,
                                                                   expected.kept.Used())));
    EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());
    EXPECT_EQ(f.Read("VELTS.TRD"), rows);
    EXPECT_EQ(f.Read("VELTS.BLD"), report);
    EXPECT_FALSE(std::filesystem::exists(f.File("VELTS.TRG")));
}

}  // namespace
