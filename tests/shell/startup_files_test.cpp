#include "shell/startup_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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
    void WriteAll(const std::string& rowNumbers) {
        WriteBytes(dir_.File("VELTS.BLD"), "report\r\n");
        WriteBytes(dir_.File("VELTS.TRD"), rowNumbers);
        WriteBytes(dir_.File("VELTS.TRG"), Words({1, 2, 3}));
        WriteBytes(dir_.File("VELTS.TRS"), std::string(44, '\x01'));
    }

    TempDir dir_;
    program::ProgramState state_{os::ProgramFiles(dir_.Path())};
};

}  // namespace

TEST_F(StartupFiles, FirstStartCreatesTheFourFilesEmpty) {
    shell::PrepareResultFiles(state_);
    for (const char* name : kResultFiles) {
        ASSERT_TRUE(std::filesystem::exists(dir_.File(name))) << name;
        EXPECT_EQ(std::filesystem::file_size(dir_.File(name)), 0u) << name;
    }
    EXPECT_FALSE(state_.resultsValid);
    EXPECT_EQ(state_.reducedRowCount, 0);
    EXPECT_EQ(state_.fullSystemRowCount, 0);
}

TEST_F(StartupFiles, AutosaveOnTakesOverTheLastResult) {
    WriteAll(Words({42, 1, 2}));
    shell::PrepareResultFiles(state_);
    EXPECT_TRUE(state_.resultsValid);
    EXPECT_EQ(state_.reducedRowCount, 42);
    EXPECT_EQ(state_.fullSystemRowCount, 1);
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.BLD")), "report\r\n");
}

TEST_F(StartupFiles, AutosaveOnWithoutARowCountEmptiesTheReport) {
    for (const std::string& rowNumbers : {std::string(), std::string("\x05", 1)}) {
        WriteAll(rowNumbers);
        state_.resultsValid = true;
        shell::PrepareResultFiles(state_);
        EXPECT_FALSE(state_.resultsValid);
        EXPECT_EQ(ReadBytes(dir_.File("VELTS.BLD")), "");
        EXPECT_EQ(ReadBytes(dir_.File("VELTS.TRD")), rowNumbers);
    }
}

TEST_F(StartupFiles, AutosaveOffEmptiesTheReportAndKeepsTheResultsValid) {
    WriteAll(Words({42}));
    state_.autosaveOption = 1;
    shell::PrepareResultFiles(state_);
    EXPECT_TRUE(state_.resultsValid);
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.BLD")), "");
    EXPECT_EQ(state_.reducedRowCount, 0);
    EXPECT_EQ(state_.fullSystemRowCount, 0);
}

TEST_F(StartupFiles, AMissingReportAloneMakesTheResultsInvalid) {
    WriteAll(Words({42}));
    std::filesystem::remove(dir_.File("VELTS.BLD"));
    shell::PrepareResultFiles(state_);
    EXPECT_FALSE(state_.resultsValid);
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.BLD")), "");
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.TRD")), Words({42}));
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.TRS")), std::string(44, '\x01'));
}

using StartupFilesDeathTest = StartupFiles;

TEST_F(StartupFilesDeathTest, FileFailuresEndTheProgramWithTheIoErrorReport) {
    std::filesystem::create_directory(dir_.File("VELTS.BLD"));
    EXPECT_EXIT(shell::ResetReport(state_), testing::ExitedWithCode(5), "");

    program::ProgramState nowhere{os::ProgramFiles(dir_.File("missing/"))};
    EXPECT_EXIT(shell::CheckResultFiles(nowhere), testing::ExitedWithCode(2), "");
}

// A FIFO or a folder in a result file's place fails as that file's open fails, at once: the
// report cannot be emptied (autosave off), the last result cannot be taken over (autosave on).
TEST_F(StartupFilesDeathTest, FilesThatAreNoRegularFilesFailAtOnce) {
    const auto prepared = [](const char* name, bool asFifo) {
        return [=] {
            alarm(5);  // a start that waits ends by the alarm, not with the report
            dup2(STDERR_FILENO, STDOUT_FILENO);  // the report goes to stdout
            TempDir dir;
            program::ProgramState state{os::ProgramFiles(dir.Path())};
            WriteBytes(dir.File("VELTS.BLD"), "report\r\n");
            for (const char* other : {"VELTS.TRD", "VELTS.TRG", "VELTS.TRS"})
                WriteBytes(dir.File(other), Words({1, 2}));
            std::filesystem::remove(dir.File(name));
            if (asFifo)
                mkfifo(dir.File(name).c_str(), 0644);
            else
                std::filesystem::create_directory(dir.File(name));
            state.autosaveOption = std::string_view(name) == "VELTS.BLD" ? 1 : 0;
            shell::PrepareResultFiles(state);
            std::_Exit(0);
        };
    };
    for (bool asFifo : {true, false})
        for (const char* name : {"VELTS.BLD", "VELTS.TRD"}) {
            SCOPED_TRACE(std::string(name) + (asFifo ? " as FIFO" : " as folder"));
            EXPECT_EXIT(prepared(name, asFifo)(), testing::ExitedWithCode(5),
                        "^Runtime error 5 at ");
        }
}
