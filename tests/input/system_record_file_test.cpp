/*
 * Checks the 44-byte system record: a count, a draw character, a method and the coverage of 13
 * matches. WriteSystemRecordFile fills a record buffer owned by the caller and writes it to a
 * temporary file, which takes the place of the old file only when PutInPlace is called. The buffer
 * lives on between writes, so matches beyond the count keep what an earlier write put there.
 */
#include "input/system_record_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

// Fills all 13 matches whatever the count, so a longer system leaves recognisable groups in the
// record.
program::EditedSystem AllThreeWay(std::uint16_t matchCount) {
    program::EditedSystem system;
    system.matchCount = matchCount;
    system.coverage.fill({'1', '0', '2'});
    return system;
}

std::string Groups(std::string_view coverage, int matches) {
    std::string groups;
    for (int m = 0; m < matches; ++m) groups += coverage;
    return groups;
}

}  // namespace

TEST(SystemRecordFile, RecordHoldsCountDrawMethodAtOddOffsetAndCoverage) {
    TempDir dir;
    program::EditedSystem system;
    system.matchCount = 3;
    system.drawCharacter = 'X';
    system.method = engine::ReductionMethod::kBasicTip;
    system.coverage[0] = {'1', ' ', '2'};
    system.coverage[1] = {'1', 'X', '2'};
    system.coverage[2] = {' ', 'X', ' '};
    engine::SystemRecordBytes record{};
    WriteBytes(dir.File("VELTS.TRS"), std::string(100, 'z'));

    os::FileReplacement written =
        input::WriteSystemRecordFile(system, record, dir.File("VELTS.TRS"));
    EXPECT_EQ(ReadBytes(dir.File("VELTS.TRS")), std::string(100, 'z'));  // until put in place
    ASSERT_EQ(written.PutInPlace(), 0);

    // The method follows the single draw character and so starts at offset 3. It is stored as 5
    // here, while the settings record has 4 for the same method. Ten unused matches of 3 bytes
    // give the 30 zeros.
    std::string expected =
        std::string("\x03\x00X\x05\x00", 5) + "1 21X2 X " + std::string(30, '\0');
    EXPECT_EQ(ReadBytes(dir.File("VELTS.TRS")), expected);
}

TEST(SystemRecordFile, GroupsBeyondTheMatchCountKeepWhatTheRecordHeld) {
    TempDir dir;
    engine::SystemRecordBytes record{};
    program::EditedSystem eleven = AllThreeWay(11);
    eleven.coverage[11] = {' ', '0', ' '};  // unused while the count is 11

    // Reads the temporary file while the returned replacement still exists, which is until the end
    // of the statement. The record is shared by the calls.
    auto write = [&](const program::EditedSystem& system) {
        return ReadBytes(
            input::WriteSystemRecordFile(system, record, dir.File("VELTS.TRS")).TemporaryPath());
    };
    EXPECT_EQ(write(eleven).substr(5), Groups("102", 11) + std::string(6, '\0'));

    write(AllThreeWay(13));
    std::string bytes = write(eleven);
    EXPECT_EQ(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x0B\x00", 2));
    // Match 12 shows "102" from the longer system and not the " 0 " of this one.
    EXPECT_EQ(bytes.substr(5), Groups("102", 13));
}

TEST(SystemRecordFileDeathTest, AFileThatCannotBeCreatedEndsTheProgram) {
    TempDir dir;
    engine::SystemRecordBytes record{};
    // A directory's own path cannot be written as a file. The empty pattern accepts whatever the
    // program prints.
    EXPECT_EXIT(input::WriteSystemRecordFile(program::EditedSystem{}, record, dir.Path()),
                testing::ExitedWithCode(5), "");
}
