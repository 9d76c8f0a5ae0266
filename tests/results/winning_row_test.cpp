#include "results/winning_row.h"

#include <gtest/gtest.h>

namespace results {
namespace {

TEST(NormalizeWinningRow, CompletesCutsAndChecksTheRow) {
    struct Case {
        std::string typed;
        char drawCharacter;
        std::string row;
        bool valid;
    };
    // The entry: 1 0 | 2 | 1 0 2 | 0 2 (first covered outcomes 1, 2, 1 and the draw).
    for (const Case& c : std::initializer_list<Case>{
             {" ", '0', "1210", true},  // the preset blank: every first covered outcome
             {"", '0', "1210", true},
             {"22", '0', "2210", true},       // completed from the entry
             {"1202112", '0', "1202", true},  // cut
             {"x2X0", '0', "0200", true},     // every draw key is the draw
             {"x2X0", 'X', "X2XX", true},
             {"1", 'X', "121X", true},
             {" 1", '0', "-110", false},  // a blank kept from the preset
             {"1a2-", '0', "1-2-", false},
         }) {
        program::EditedSystem system;
        system.matchCount = 4;
        system.drawCharacter = c.drawCharacter;
        const char d = c.drawCharacter;
        system.coverage[0] = {'1', d, ' '};
        system.coverage[1] = {' ', ' ', '2'};
        system.coverage[2] = {'1', d, '2'};
        system.coverage[3] = {' ', d, '2'};
        std::string row = c.typed;
        EXPECT_EQ(NormalizeWinningRow(row, system), c.valid) << c.typed;
        EXPECT_EQ(row, c.row) << c.typed;
    }
}

TEST(NormalizeWinningRow, AMatchWithoutACoveredOutcomeCannotBeCompleted) {
    program::EditedSystem system;
    system.matchCount = 2;
    system.coverage[0] = {'1', ' ', ' '};
    system.coverage[1] = {' ', ' ', ' '};
    std::string row = " ";
    EXPECT_FALSE(NormalizeWinningRow(row, system));
    EXPECT_EQ(row, "1-");
}

}  // namespace
}  // namespace results
