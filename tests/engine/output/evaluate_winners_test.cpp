#include "engine/output/evaluate_winners.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/run/run_engine.h"
#include "platform/os/cp437.h"
#include "support/no_regular_file.h"
#include "support/run_fixture.h"

using testing_support::EngineFolder;
using testing_support::MakeSystemRecord;
using testing_support::RunFixture;
using testing_support::WinnerRequest;
using testing_support::Words;

namespace {

// The four counters as VELTS.TRG holds them.
std::string Counts(std::uint16_t first, std::uint16_t second, std::uint16_t third,
                   std::uint16_t fourth) {
    return Words({first, second, third, fourth});
}

// Every tip row of the system in row-number order, written out by nested loops over the
// covered outcomes, the first match varying slowest.
std::vector<std::string> EveryTipRow(std::initializer_list<std::string_view> matches) {
    std::vector<std::string> rows{""};
    for (std::string_view columns : matches) {
        std::vector<std::string> longer;
        for (const std::string& row : rows)
            for (char outcome : columns)
                if (outcome != ' ') longer.push_back(row + outcome);
        rows = longer;
    }
    return rows;
}

}  // namespace

TEST(EvaluateWinners, TheFourMatchExample) {
    // Tip rows 1210, 1202, 1220, 0212 and 0222 against 1202: hits 2, 4, 2, 2, 2.
    EngineFolder f;
    f.WriteSystemRecord(
        MakeSystemRecord({"10 ", "  2", "102", " 02"}, engine::ReductionMethod::kPermutation));
    f.Write("VELTS.TRD", Words({5, 1, 4, 5, 8, 12}));
    engine::RunEngine(WinnerRequest("1202"), f.services);
    EXPECT_EQ(f.Message(), "OK");
    // Classes 1 to 3 in the first three words, class 4 (none here) after them.
    EXPECT_EQ(f.Read("VELTS.TRG"), std::string("\x01\x00\x00\x00\x04\x00\x00\x00", 8));
    EXPECT_EQ(f.heap.FreeTotal(), f.heap.Total());

    // Against 1220: hits 3, 2, 4, 1, 2, so one row of three wrong counts in class 4.
    engine::RunEngine(WinnerRequest("1220"), f.services);
    EXPECT_EQ(f.Message(), "OK");
    EXPECT_EQ(f.Read("VELTS.TRG"), std::string("\x01\x00\x01\x00\x02\x00\x01\x00", 8));

    // A reduced system of no rows: four zero counters.
    f.Write("VELTS.TRD", Words({0}));
    engine::RunEngine(WinnerRequest("1202"), f.services);
    EXPECT_EQ(f.Message(), "OK");
    EXPECT_EQ(f.Read("VELTS.TRG"), Counts(0, 0, 0, 0));
}

TEST(EvaluateWinners, ClassesByWrongMatches) {
    struct Case {
        std::initializer_list<std::string_view> system;
        std::vector<std::uint16_t> rows;
        std::string winningRow;
        std::string counts;
    };
    const Case cases[] = {
        // One match: right is class 1, wrong is class 2.
        {{"102"}, {1, 2, 3}, "0", Counts(1, 2, 0, 0)},
        // Two matches: both wrong is class 3.
        {{"102", "102"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "12", Counts(1, 4, 4, 0)},
        // Three wrong is class 4; four wrong or more count nowhere.
        {{"1 2", "1 2", "1 2", "1 2"}, {1, 15, 16}, "1111", Counts(1, 0, 0, 1)},
        // Positions the winning row does not reach are wrong.
        {{"10 ", "10 ", "10 "}, {1, 2, 5}, "1", Counts(0, 0, 2, 1)},
        {{"10 ", "10 ", "10 "}, {8}, "", Counts(0, 0, 0, 1)},
        {{"10 ", "10 "}, {1}, "11111111", Counts(1, 0, 0, 0)},
        // No kept row: four zero counters.
        {{"102", "102"}, {}, "11", Counts(0, 0, 0, 0)},
        // A mark that is no outcome matches nothing.
        {{"1  ", "1  "}, {1}, "1-", Counts(0, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        RunFixture f;
        f.System(c.system);
        f.Keep(c.rows);
        engine::EvaluateWinners(f.run, f.Reduced(), c.winningRow);
        ASSERT_FALSE(f.run.Stopped()) << c.winningRow;
        EXPECT_EQ(f.folder.Read("VELTS.TRG"), c.counts) << c.winningRow;
    }
}

TEST(EvaluateWinners, DrawsMatchWhateverTheirCharacter) {
    // The draw character changed between the reduction and the winning row.
    struct Case {
        char reducedWith;
        std::string winningRow;
    };
    for (const Case& c : std::initializer_list<Case>{{'0', "X0"}, {'X', "0X"}, {'X', "xx"}}) {
        RunFixture f;
        std::string draw(1, c.reducedWith);
        f.System({"1" + draw + " ", " " + draw + "2"}, engine::ReductionMethod::kMinus1Fast,
                 c.reducedWith);
        f.Keep({1, 2, 3, 4});  // 1X 12 XX X2 in the character of the reduction
        engine::EvaluateWinners(f.run, f.Reduced(), c.winningRow);
        EXPECT_EQ(f.folder.Read("VELTS.TRG"), Counts(1, 2, 1, 0)) << c.winningRow;
    }
}

// Every row of the full system kept, against a winning row, counted by comparing the rows
// written out character by character: classes 1 to 4 by 0 to 3 wrong, and a class that
// cannot exist (more wrong than matches) empty.
TEST(EvaluateWinners, EveryRowCountedInTheClassOfItsWrongMatches) {
    struct Case {
        std::initializer_list<std::string_view> matches;
        std::string winningRow;
    };
    const Case cases[] = {
        {{"102"}, "2"},
        {{"102", "10 ", " 02"}, "122"},
        {{"102", "102", "1 2", "10 ", "  2", " 02", "1  ", "102"}, "10021212"},
        {{"10 ", "102", " 02", "1 2", "102", "1  ", "10 ", "  2", "102", " 02", "10 ", "1 2",
          " 0 "},
         "0122211120200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winningRow);
        const std::vector<std::string> rows = EveryTipRow(c.matches);
        std::array<std::uint16_t, 4> literal{};
        for (const std::string& row : rows) {
            std::size_t wrong = 0;
            for (std::size_t m = 0; m < row.size(); ++m) wrong += row[m] != c.winningRow[m];
            if (wrong < literal.size()) ++literal[wrong];
        }
        // Class 4 comes up wherever it can exist, and only there.
        EXPECT_EQ(literal[3] > 0, c.matches.size() >= 3);

        RunFixture f;
        f.System(c.matches);
        f.KeepFirst(static_cast<std::uint16_t>(rows.size()));
        engine::EvaluateWinners(f.run, f.Reduced(), c.winningRow);
        ASSERT_FALSE(f.run.Stopped());
        EXPECT_EQ(f.folder.Read("VELTS.TRG"),
                  Counts(literal[0], literal[1], literal[2], literal[3]));
    }
}

// A FIFO is refused without waiting for a reader.
TEST(EvaluateWinners, AWinnerFileThatCannotBeWrittenStopsTheCall) {
    for (testing_support::NoRegularFile what : testing_support::kNoRegularFiles) {
        SCOPED_TRACE(testing_support::Describe(what));
        EngineFolder f;
        ASSERT_TRUE(testing_support::PutInPlace(what, f.File("VELTS.TRG")));
        f.WriteSystemRecord(MakeSystemRecord({"102"}));
        f.Write("VELTS.TRD", Words({1, 2}));
        engine::RunEngine(WinnerRequest("0"), f.services);
        EXPECT_EQ(f.Message(), cp437::FromUtf8("Fehler beim öffnen von ") + f.File("VELTS.TRG"));
    }
}
