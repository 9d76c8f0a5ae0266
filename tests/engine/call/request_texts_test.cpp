/*
 * Checks how the four texts of a call become an engine request. The first text picks the mode, and
 * the mode decides whether the others are read as counts and class, or the second as a winning
 * row.
 */
#include "support/request_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::EngineMode;
using testing_support::RequestFromTexts;

TEST(RequestFromTexts, OnlyExactlyTwoPrintsAndOnlyExactlyThreeDeterminesTheWinners) {
    struct Case {
        const char* mode;
        EngineMode expected;
    };
    const Case cases[] = {
        {"1", EngineMode::kCompute},  {"", EngineMode::kCompute},
        {"x", EngineMode::kCompute},  {"2 ", EngineMode::kCompute},
        {" 3", EngineMode::kCompute}, {"02", EngineMode::kCompute},
        {"2", EngineMode::kPrint},    {"3", EngineMode::kWinnerDetermination},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RequestFromTexts({c.mode, "", "", ""}).mode, c.expected) << '"' << c.mode << '"';
}

TEST(RequestFromTexts, AComputationTakesItsCountsAndClassFromTheParameters) {
    struct Case {
        const char *param1, *param2, *param3;
        engine::PermutationCounts counts;
        // Comes from the same text as the home wins, but keeps "no number" apart from 0: "x" gives
        // 0 home wins and no class.
        std::optional<std::int16_t> basicTipClass;
    };
    // Leading blanks, a plus sign and leading zeros convert. A trailing blank, a leading tab, a
    // blank after the sign, a $ form or a value outside -32768 to 32767 does not.
    const Case cases[] = {
        {"-1", " 1", "-1", {-1, 1, -1}, -1},
        {" 2", "10", "-32768", {2, 10, -32768}, 2},
        {"32767", "+0", "007", {32767, 0, 7}, 32767},
        // A count that does not convert is 0; a class that does not convert is none.
        {"x", "2 ", "", {0, 0, 0}, std::nullopt},
        {"2 ", "32768", " ", {0, 0, 0}, std::nullopt},
        {"$A", "-$8000", "-32769", {0, 0, 0}, std::nullopt},
        {"", "\t3", "- 1", {0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.param1) + "/" + c.param2 + "/" + c.param3);
        const engine::EngineRequest request = RequestFromTexts({"1", c.param1, c.param2, c.param3});
        EXPECT_EQ(request.permutationCounts.homeWins, c.counts.homeWins);
        EXPECT_EQ(request.permutationCounts.draws, c.counts.draws);
        EXPECT_EQ(request.permutationCounts.awayWins, c.counts.awayWins);
        EXPECT_EQ(request.basicTipClass, c.basicTipClass);
        EXPECT_EQ(request.winningRow, "");
    }
}

TEST(RequestFromTexts, WinnerDeterminationTakesTheWinningRowOfUpTo255Characters) {
    const std::string row = "1 0 2 X 1 1 0 2 2 1 0 X 1";
    const engine::EngineRequest request = RequestFromTexts({"3", row, "4", "5"});
    EXPECT_EQ(request.winningRow, row);
    // As counts these texts would give 4 and 5, so the zeros show that this mode leaves them
    // unread.
    EXPECT_EQ(request.permutationCounts.draws, 0);
    EXPECT_EQ(request.permutationCounts.awayWins, 0);

    // The 256th character is the only 0, so a cut in the wrong place would show.
    const std::string longRow = std::string(255, '1') + "0";
    EXPECT_EQ(RequestFromTexts({"3", longRow, "", ""}).winningRow, std::string(255, '1'));
    // Printing and computing have no winning row.
    EXPECT_EQ(RequestFromTexts({"2", row, "", ""}).winningRow, "");
    EXPECT_EQ(RequestFromTexts({"1", row, "", ""}).winningRow, "");
}

TEST(RequestFromTexts, TheMemoryViewIsPassedOn) {
    struct Gauge : engine::MemoryGauge {
        void Update() override {}
    } gauge;
    EXPECT_EQ(RequestFromTexts({"1", "", "", ""}, &gauge).memoryView, &gauge);
    EXPECT_EQ(RequestFromTexts({"1", "", "", ""}).memoryView, nullptr);
}

}  // namespace
