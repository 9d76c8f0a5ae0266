#include "shell/startup_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::Words;
using testing_support::WriteBytes;

namespace {

constexpr const char* kResultFiles[] = {"VELTS.BLD", "VELTS.TRD", "VELTS.TRG", "VELTS.TRS"};

class StartupFiles : public testing::Test {
protected:
    void writeAll(const std::string& rowNumbers) {
        WriteBytes(dir.file("VELTS.BLD"), "report\r\n");
        WriteBytes(dir.file("VELTS.TRD"), rowNumbers);
        WriteBytes(dir.file("VELTS.TRG"), Words({1, 2, 3}));
        WriteBytes(dir.file("VELTS.TRS"), std::string(44, '\x01'));
    }

    TempDir dir;
    program::ProgramState state{os::ProgramFiles(dir.path())};
};

}  // namespace

TEST_F(StartupFiles, FirstStartCreatesTheFourFilesEmpty) {
    shell::PrepareResultFiles(state);
    for (const char* name : kResultFiles) {
        ASSERT_TRUE(std::filesystem::exists(dir.file(name))) << name;
        EXPECT_EQ(std::filesystem::file_size(dir.file(name)), 0u) << name;
    }
    EXPECT_FALSE(state.resultsValid);
    EXPECT_EQ(state.reducedRowCount, 0);
    EXPECT_EQ(state.fullSystemRowCount, 0);
}

TEST_F(StartupFiles, AutosaveOnTakesOverTheLastResult) {
    writeAll(Words({42, 1, 2}));
    shell::PrepareResultFiles(state);
    EXPECT_TRUE(state.resultsValid);
    EXPECT_EQ(state.reducedRowCount, 42);
    EXPECT_EQ(state.fullSystemRowCount, 1);
    EXPECT_EQ(ReadBytes(dir.file("VELTS.BLD")), "report\r\n");
}

TEST_F(StartupFiles, AutosaveOnWithoutARowCountEmptiesTheReport) {
    for (const std::string& rowNumbers : {std::string(), std::string("\x05", 1)}) {
        writeAll(rowNumbers);
        state.resultsValid = true;
        shell::PrepareResultFiles(state);
        EXPECT_FALSE(state.resultsValid);
        EXPECT_EQ(ReadBytes(dir.file("VELTS.BLD")), "");
        EXPECT_EQ(ReadBytes(dir.file("VELTS.TRD")), rowNumbers);
    }
}

TEST_F(StartupFiles, AutosaveOffEmptiesTheReportAndKeepsTheResultsValid) {
    writeAll(Words({42}));
    state.autosaveOption = 1;
    shell::PrepareResultFiles(state);
    EXPECT_TRUE(state.resultsValid);
    EXPECT_EQ(ReadBytes(dir.file("VELTS.BLD")), "");
    EXPECT_EQ(state.reducedRowCount, 0);
    EXPECT_EQ(state.fullSystemRowCount, 0);
}

TEST_F(StartupFiles, AMissingReportAloneMakesTheResultsInvalid) {
    writeAll(Words({42}));
    std::filesystem::remove(dir.file("VELTS.BLD"));
    shell::PrepareResultFiles(state);
    EXPECT_FALSE(state.resultsValid);
    EXPECT_EQ(ReadBytes(dir.file("VELTS.BLD")), "");
    EXPECT_EQ(ReadBytes(dir.file("VELTS.TRD")), Words({42}));
    EXPECT_EQ(ReadBytes(dir.file("VELTS.TRS")), std::string(44, '\x01'));
}

TEST_F(StartupFiles, FullSystemRowsAreTheProductOfTheWays) {
    state.system.matchCount = 13;
    state.system.coverage.fill({'1', '0', '2'});
    shell::CountFullSystemRows(state);
    EXPECT_EQ(state.fullSystemRowCount, 1594323);

    state.system.coverage[12] = {' ', ' ', ' '};
    shell::CountFullSystemRows(state);
    EXPECT_EQ(state.fullSystemRowCount, 0);

    state.system.matchCount = 3;
    state.system.coverage[1] = {'1', ' ', '2'};
    shell::CountFullSystemRows(state);
    EXPECT_EQ(state.fullSystemRowCount, 18);
}

using StartupFilesDeathTest = StartupFiles;

TEST_F(StartupFilesDeathTest, FileFailuresEndTheProgramWithTheIoErrorReport) {
    std::filesystem::create_directory(dir.file("VELTS.BLD"));
    EXPECT_EXIT(shell::ResetReport(state), testing::ExitedWithCode(5), "");

    program::ProgramState nowhere{os::ProgramFiles(dir.file("missing/"))};
    EXPECT_EXIT(shell::CheckResultFiles(nowhere), testing::ExitedWithCode(2), "");
}
