// The worked examples of the five reductions, driven as the user interface drives them:
// VELTS.TRS written, one call, VELTS.BMS and VELTS.TRD read back.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reduction/greedy_cover.h"
#include "engine/run/run_engine.h"
#include "engine/system/neighbourhoods.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/run_fixture.h"

using testing_support::BasicTipRequest;
using testing_support::ComputeRequest;
using testing_support::EngineFolder;
using testing_support::MakeSystemRecord;
using testing_support::PermutationRequest;
using testing_support::RowFile;
using testing_support::SuccessMessage;
using Rows = std::vector<std::uint16_t>;
using Method = engine::ReductionMethod;
using enum engine::ReductionMethod;

namespace {

// One string per match, with a column for each outcome and a blank where the outcome is not
// covered. A string with one filled column is single-way and adds no rows; the others multiply the
// full system, so these lists stand for 9, 8, 27, 16, 81 and 1 rows.
const std::initializer_list<std::string_view> kTwoThreeWay = {"102", "102"};
const std::initializer_list<std::string_view> kThreeTwoWay = {"1 2", "1 2", "1 2"};
const std::initializer_list<std::string_view> kThreeThreeWay = {"102", "102", "102"};
const std::initializer_list<std::string_view> kFourTwoWay = {"1 2", "1 2", "1 2", "1 2"};
const std::initializer_list<std::string_view> kFourThreeWay = {"102", "102", "102", "102"};
const std::initializer_list<std::string_view> kOneRow = {"1  ", " 0 ", "  2"};

// One compute call from the texts; VELTS.BMS and VELTS.TRD afterwards.
struct Outcome {
    std::string message;
    std::string rowFile;
};

Outcome Compute(const engine::SystemRecord& record,
                const engine::EngineRequest& request = ComputeRequest()) {
    EngineFolder f;
    f.Write("VELTS.TRD", "");
    f.WriteSystemRecord(record);
    engine::RunEngine(request, f.services);
    return {f.Message(), f.Read("VELTS.TRD")};
}

// Compares the whole row file, so the order of the rows counts as well as their choice; the
// message must give the same number of rows.
void ExpectRows(const Outcome& outcome, const Rows& rows) {
    EXPECT_EQ(outcome.message, SuccessMessage(rows.size()));
    EXPECT_EQ(outcome.rowFile, RowFile(rows));
}

// A refused call: its message, and the earlier results untouched.
void ExpectRefused(const engine::SystemRecord& record, const engine::EngineRequest& request,
                   std::string_view message) {
    EngineFolder f;
    // The earlier results must be there before the call, as the last check compares the folder
    // with them.
    f.WriteEarlierResults();
    f.WriteSystemRecord(record);
    engine::RunEngine(request, f.services);
    EXPECT_EQ(f.Message(), message);
    EXPECT_TRUE(f.KeepsEarlierResults());
}

// The list of matches refers to its strings without owning them, so the constants it is set from
// have to outlive the example.
struct Example {
    const char* name;
    std::initializer_list<std::string_view> matches;
    Method method;
    Rows rows;
};

TEST(ReductionExamples, CoveringMethodsHandOverTheirRowsAscending) {
    // Rows count from 1 with the last match changing fastest. For 9 rows, {1, 2, 3} and {1, 3, 5}
    // both cover, and the maximum method hands over the first in ascending order. For 27 rows it
    // needs 5 rows where the fast one takes 6. With two two-way matches, every row is within two
    // matches of row 1, so MINUS2 keeps that alone.
    const Example examples[] = {
        {"fast, 9 rows", kTwoThreeWay, kMinus1Fast, {1, 3, 5}},
        {"maximum, 9 rows", kTwoThreeWay, kMinus1Maximum, {1, 2, 3}},
        {"fast, 8 rows", kThreeTwoWay, kMinus1Fast, {1, 8}},
        {"maximum, 8 rows", kThreeTwoWay, kMinus1Maximum, {1, 8}},
        {"fast, 27 rows", kThreeThreeWay, kMinus1Fast, {1, 2, 3, 13, 14, 27}},
        {"maximum, 27 rows", kThreeThreeWay, kMinus1Maximum, {1, 5, 11, 13, 27}},
        {"fast, one row", kOneRow, kMinus1Fast, {1}},
        {"maximum, one row", kOneRow, kMinus1Maximum, {1}},
        {"MINUS2, 27 rows", kThreeThreeWay, kMinus2, {1, 3, 14}},
        {"MINUS2, 16 rows", kFourTwoWay, kMinus2, {1, 8}},
        {"MINUS2, 81 rows", kFourThreeWay, kMinus2, {1, 41, 81}},
        {"MINUS2, 4 rows", {"1 2", "1 2"}, kMinus2, {1}},
        // With fewer than two multi-way matches there are no pairs: the neighbourhood of radius
        // one.
        {"MINUS2, one multi-way match", {"1  ", "102"}, kMinus2, {1}},
        {"MINUS2, one row", kOneRow, kMinus2, {1}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        ExpectRows(Compute(MakeSystemRecord(e.matches, e.method)), e.rows);
    }
}

// The greedy coverings in the order they choose their rows.
TEST(ReductionExamples, GreedyCoveringsChooseInTheirOrder) {
    // Calls the greedy covering directly, because the row file is ascending and no longer shows
    // the order of choice.
    struct Choice {
        std::initializer_list<std::string_view> matches;
        int radius;
        std::uint16_t neighbourhood;
        Rows chosen;
    };
    // The neighbourhood counts the row itself: three three-way matches give 1 + 3 * 2 = 7 at
    // radius 1, and 3 pairs * 4 = 12 more at radius 2, so 19. Equal gains go to the lowest row: in
    // the first case row 1 covers 1, 2, 3, 4 and 7, then row 5 adds 5, 6 and 8 as the first of
    // several that add three, and row 3 is the lowest that covers the remaining row 9.
    const Choice choices[] = {
        {kTwoThreeWay, 1, 5, {1, 5, 3}},     {kThreeThreeWay, 1, 7, {1, 14, 27, 2, 3, 13}},
        {kThreeThreeWay, 2, 19, {1, 14, 3}}, {kFourTwoWay, 2, 11, {1, 8}},
        {kFourThreeWay, 2, 33, {1, 41, 81}},
    };
    for (const Choice& c : choices) {
        testing_support::RunFixture f;
        f.System(c.matches);
        EXPECT_EQ(engine::NeighbourhoodSize(f.full, c.radius), c.neighbourhood);
        const engine::RowNumberList chosen =
            engine::GreedyCover(f.run, f.full, {.radius = c.radius});
        ASSERT_FALSE(f.run.Stopped());
        EXPECT_EQ(Rows(chosen.Used().begin(), chosen.Used().end()), c.chosen);
    }
}

TEST(ReductionExamples, MinusOneTakesNeighbourhoodsOfUpToSeventeenRows) {
    const std::initializer_list<std::string_view> eightThreeWay = {"102", "102", "102", "102",
                                                                   "102", "102", "102", "102"};
    const Outcome accepted = Compute(MakeSystemRecord(eightThreeWay, kMinus1Fast));
    EXPECT_EQ(accepted.message, SuccessMessage(655));
    EXPECT_EQ(accepted.rowFile.size(), 2u * 656);

    const std::initializer_list<std::string_view> plusTwoWay = {"102", "102", "102", "102", "102",
                                                                "102", "102", "102", "1 2"};
    for (Method method : {kMinus1Fast, kMinus1Maximum}) {
        SCOPED_TRACE(engine::MethodCode(method));
        ExpectRefused(MakeSystemRecord(plusTwoWay, method), ComputeRequest(),
                      testing_support::kNoMinus1Message);
    }
    // MINUS2 knows no such limit.
    EXPECT_EQ(Compute(MakeSystemRecord(plusTwoWay, kMinus2)).message.substr(6),
              testing_support::kSuccessText);
}

TEST(ReductionExamples, PermutationKeepsTheRowsWithTheRequiredCounts) {
    struct Case {
        std::int16_t home, draws, away;
        Rows rows;
    };
    Rows all(27);
    for (std::uint16_t r = 0; r < 27; ++r) all[r] = r + 1;
    const Case cases[] = {
        {1, 1, 1, {6, 8, 12, 16, 20, 22}},
        {-1, 0, 0, {1}},
        {-1, -1, -1, all},
        {0, -1, 3, {27}},
        {0, 0, -1, {27}},
    };
    for (char draw : {'0', 'X'}) {
        const std::string columns = std::string("1") + draw + "2";
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.home << "/" << c.draws << "/" << c.away << " draw " << draw);
            ExpectRows(Compute(MakeSystemRecord({columns, columns, columns}, kPermutation, draw),
                               PermutationRequest(c.home, c.draws, c.away)),
                       c.rows);
        }
    }
    // Only the multi-way matches count: the single-way home win is in every row.
    ExpectRows(
        Compute(MakeSystemRecord({"1  ", "1 2"}, kPermutation), PermutationRequest(1, -1, -1)),
        {1});
}

TEST(ReductionExamples, BasicTipClassesKeepTheRowsNearTheFirstCoveredOutcomes) {
    Rows classTwo;
    Rows all;
    for (std::uint16_t r = 1; r <= 27; ++r) {
        all.push_back(r);
        if (r != 14 && r != 15 && r != 17 && r != 18 && r != 23 && r != 24 && r != 26 && r != 27)
            classTwo.push_back(r);
    }
    ASSERT_EQ(classTwo.size(), 19u);
    struct Case {
        std::int16_t basicTipClass;
        Rows rows;
    };
    const Case cases[] = {
        {0, {1}}, {1, {1, 2, 3, 4, 7, 10, 19}}, {2, classTwo}, {3, all}, {-1, {}}, {10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basicTipClass);
        ExpectRows(
            Compute(MakeSystemRecord(kThreeThreeWay, kBasicTip), BasicTipRequest(c.basicTipClass)),
            c.rows);
    }
    // Draw and away win covered: the basic tip is the draw.
    ExpectRows(Compute(MakeSystemRecord({" 02", "102"}, kBasicTip), BasicTipRequest(1)),
               {1, 2, 3, 4});
}

TEST(ReductionExamples, ABasicTipReductionWithoutAClassIsRefused) {
    ExpectRefused(MakeSystemRecord(kThreeThreeWay, kBasicTip), ComputeRequest(),
                  testing_support::kParameterErrorMessage);
}

}  // namespace
