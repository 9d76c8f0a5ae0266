/*
 * Checks the byte form of a system record, chiefly the 16-bit method code at offset 3. One test
 * decodes records holding nothing but a code; the other encodes a filled record, inspects the
 * stored code and decodes it again.
 */
#include "engine/system/system_record.h"

#include <gtest/gtest.h>

#include "platform/os/binary_file.h"

namespace {

using enum engine::ReductionMethod;

TEST(SystemRecord, TheMethodCodeAtOffsetThreeGivesTheMethod) {
    struct Case {
        std::uint16_t code;
        engine::ReductionMethod method;
    };
    // Codes outside 1 to 5 read as the fast method, as the reduction and the report take them.
    const Case cases[] = {
        {1, kMinus1Fast},  {2, kMinus1Maximum},   {3, kMinus2},
        {4, kPermutation}, {5, kBasicTip},        {0, kMinus1Fast},
        {6, kMinus1Fast},  {0xFFFF, kMinus1Fast}, {0x0200, kMinus1Fast},
    };
    // The code counts as a whole 16-bit number: 0x0200 is 512 and falls back to the fast method,
    // although its high byte alone would read as 2.
    for (const Case& c : cases) {
        engine::SystemRecordBytes bytes{};
        os::WriteU16(bytes, 3, c.code);
        EXPECT_EQ(engine::DecodeSystemRecord(bytes).method, c.method) << "code " << c.code;
    }
}

TEST(SystemRecord, EveryMethodIsWrittenAsItsCodeAndReadBack) {
    struct Case {
        engine::ReductionMethod method;
        std::uint16_t code;
    };
    for (const auto& [method, code] : std::initializer_list<Case>{{kMinus1Fast, 1},
                                                                  {kMinus1Maximum, 2},
                                                                  {kMinus2, 3},
                                                                  {kPermutation, 4},
                                                                  {kBasicTip, 5}}) {
        engine::SystemRecord record;
        record.matchCount = 2;
        record.drawCharacter = 'X';
        record.method = method;
        record.grid[0] = {'1', 'X', ' '};
        record.grid[1] = {' ', ' ', '2'};
        engine::SystemRecordBytes bytes{};
        engine::EncodeSystemRecord(record, bytes);
        // Looks at the raw bytes because a round trip alone would also pass if encoder and decoder
        // agreed on a wrong code.
        EXPECT_EQ(os::ReadU16(bytes, 3), code);

        const engine::SystemRecord read = engine::DecodeSystemRecord(bytes);
        EXPECT_EQ(read.method, method);
        EXPECT_EQ(read.matchCount, 2);
        EXPECT_EQ(read.drawCharacter, 'X');
        // Compares the whole grid, so the entries beyond the two matches must come back unchanged
        // too.
        EXPECT_EQ(read.grid, record.grid);
    }
}

}  // namespace
