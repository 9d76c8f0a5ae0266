/*
 * Tests how a system record becomes a numbered set of rows, and when that expansion is refused.
 * Small helpers build records from match lists; BuildFullSystem turns a record into sizes and
 * counts, and RowToText and TextToRow translate between a row number and its outcomes. The last
 * tests run ExpandSystem under a memory budget and read the refusal from the message it leaves.
 */
#include "engine/system/expand_system.h"

#include <gtest/gtest.h>

#include "engine/system/full_system.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/run_fixture.h"

using testing_support::MakeSystemRecord;
using testing_support::RunFixture;

namespace {

// The characters must fit the fixed array in MultiWayRow, since the copy has no bounds check.
engine::MultiWayRow Text(std::string_view chars) {
    engine::MultiWayRow text;
    std::copy(chars.begin(), chars.end(), text.chars.begin());
    text.length = static_cast<std::uint8_t>(chars.size());
    return text;
}

constexpr engine::MatchCoverage kThreeWay{'1', '0', '2'};
constexpr engine::MatchCoverage kTwoWay{'1', '0', ' '};
constexpr engine::MatchCoverage kSingle{' ', ' ', '2'};

// Fills the grid directly and sets matchCount to match, so the list must not be longer than the
// grid.
engine::SystemRecord System(const std::vector<engine::MatchCoverage>& matches) {
    engine::SystemRecord record = MakeSystemRecord({});
    record.matchCount = static_cast<std::uint16_t>(matches.size());
    std::copy(matches.begin(), matches.end(), record.grid.begin());
    return record;
}

// `threeWay` three-way matches followed by `twoWay` two-way ones.
engine::SystemRecord Mix(int threeWay, int twoWay) {
    std::vector<engine::MatchCoverage> matches(threeWay, kThreeWay);
    matches.insert(matches.end(), twoWay, kTwoWay);
    return System(matches);
}

}  // namespace

// The ways 2, 1 and 3 give 6 rows. A neighbourhood is the row itself plus every change of one
// match: 1 + 1 + 2 = 4. The single-outcome match is left out of the texts, which therefore have
// two characters. Row 5 is "2" and the draw: one block of 3 rows, then the second row of the next.
TEST(FullSystem, RowsAreNumberedWithTheFirstMultiWayMatchSlowest) {
    for (char draw : {'0', 'X'}) {
        const std::string d(1, draw);
        engine::FullSystem full = engine::BuildFullSystem(MakeSystemRecord(
            {"1 2", "1  ", "1" + d + "2"}, engine::ReductionMethod::kMinus1Fast, draw));
        EXPECT_EQ(full.fullSize, 6u);
        EXPECT_EQ(full.neighbourhoodSize, 4);
        EXPECT_EQ(full.multiWayCount, 2);
        EXPECT_EQ(full.twoWayCount, 1);
        EXPECT_EQ(full.threeWayCount, 1);
        std::vector<std::string> texts;
        for (std::uint16_t r = 1; r <= 6; ++r)
            texts.emplace_back(engine::RowToText(full, r).View());
        EXPECT_EQ(texts, (std::vector<std::string>{"11", "1" + d, "12", "21", "2" + d, "22"}));
        EXPECT_EQ(engine::TextToRow(full, Text("2" + d)), 5);
    }
}

// Thirteen two-way matches give 2^13 = 8192 rows and 1 + 13 neighbours. Without a multi-way match
// one row remains, and its text is empty.
TEST(FullSystem, SizesOfLargeAndSingleOutcomeSystems) {
    engine::FullSystem twoWay = engine::BuildFullSystem(Mix(0, 13));
    EXPECT_EQ(twoWay.fullSize, 8192u);
    EXPECT_EQ(twoWay.neighbourhoodSize, 14);

    engine::FullSystem single = engine::BuildFullSystem(MakeSystemRecord({"1  ", " 0 ", "  2"}));
    EXPECT_EQ(single.fullSize, 1u);
    EXPECT_EQ(single.multiWayCount, 0);
    EXPECT_EQ(single.neighbourhoodSize, 1);
    EXPECT_EQ(engine::RowToText(single, 1).View(), "");
    EXPECT_EQ(engine::TextToRow(single, Text("")), 1);
}

TEST(FullSystem, TextToRowUndoesRowToTextOverWholeSystems) {
    std::vector<engine::SystemRecord> systems{Mix(10, 0), Mix(5, 8), Mix(0, 13)};
    // Every order of two- and three-way matches up to six, with a single-outcome match
    // after the first.
    for (int count = 1; count <= 6; ++count) {
        // Bit k of the pattern picks the kind of match k: with three matches, pattern 5 gives
        // three-way, two-way, three-way.
        for (int pattern = 0; pattern < (1 << count); ++pattern) {
            std::vector<engine::MatchCoverage> matches;
            for (int k = 0; k < count; ++k)
                matches.push_back(pattern >> k & 1 ? kThreeWay : kTwoWay);
            matches.insert(matches.begin() + 1, kSingle);
            systems.push_back(System(matches));
        }
    }
    for (const engine::SystemRecord& record : systems) {
        engine::FullSystem full = engine::BuildFullSystem(record);
        for (std::uint32_t r = 1; r <= full.fullSize; ++r) {
            // Rows count from 1, and the largest system here has 3^5 * 2^8 = 62208 of them, so the
            // cast loses nothing.
            auto row = static_cast<std::uint16_t>(r);
            ASSERT_EQ(engine::TextToRow(full, engine::RowToText(full, row)), row)
                << "system of " << record.matchCount << " matches, " << full.fullSize << " rows";
        }
    }
}

TEST(ExpandSystem, TheSizeIsCheckedBeforeTheMultiWayListsAreCharged) {
    // Room for the lists of the matches, but not for those of the multi-way matches as well.
    const std::size_t matchLists = 11 * (sizeof(std::uint16_t) + sizeof(engine::MatchCoverage));
    // Eleven three-way matches make 177147 rows, ten make 59049. Only the ten pass the size check
    // and go on to run out of memory; if the lists were charged first, eleven would report memory
    // as well.
    for (int threeWay : {11, 10}) {
        RunFixture f(engine::kMemoryReserve + matchLists + 5);
        engine::ExpandSystem(f.run, Mix(threeWay, 0));
        EXPECT_TRUE(f.run.Stopped());
        EXPECT_EQ(f.folder.Message(), threeWay == 11 ? testing_support::kTooBigMessage
                                                     : testing_support::kOutOfMemoryMessage);
    }
}

// The blank match makes the product of the ways 0, and a system of no rows is refused with the
// same message as one too large.
TEST(ExpandSystem, AMatchWithoutACoveredOutcomeIsRefused) {
    RunFixture f;
    engine::ExpandSystem(f.run, MakeSystemRecord({"102", "   ", "1 2"}));
    EXPECT_TRUE(f.run.Stopped());
    EXPECT_EQ(f.folder.Message(), testing_support::kTooBigMessage);
}
