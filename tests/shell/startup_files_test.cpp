#include "shell/startup_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/run/run_engine.h"
#include "support/console_on_stderr.h"
#include "support/engine_folder.h"
#include "support/no_regular_file.h"
#include "support/temp_dir.h"

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::Words;
using testing_support::WriteBytes;

namespace {

constexpr const char* kResultFiles[] = {"VELTS.BLD", "VELTS.TRD", "VELTS.TRG", "VELTS.TRS"};

class StartupFiles : public testing::Test {
protected:
    // Only the bytes of VELTS.TRD vary between tests. The report is never empty here, so a test
    // can see whether the start emptied it.
    void WriteAll(const std::string& rowNumbers) {
        WriteBytes(dir_.File("VELTS.BLD"), "report\r\n");
        WriteBytes(dir_.File("VELTS.TRD"), rowNumbers);
        WriteBytes(dir_.File("VELTS.TRG"), Words({1, 2, 3}));
        WriteBytes(dir_.File("VELTS.TRS"), std::string(44, '\x01'));
    }

    TempDir dir_;
    // Built from dir_'s path, so it has to be declared after dir_: members are initialised in the
    // order of their declaration.
    program::ProgramState state_{os::ProgramFiles(dir_.Path())};
};

}  // namespace

TEST_F(StartupFiles, FirstStartCreatesTheFourFilesEmpty) {
    shell::PrepareResultFiles(state_);
    for (const char* name : kResultFiles) {
        ASSERT_TRUE(std::filesystem::exists(dir_.File(name))) << name;
        EXPECT_EQ(std::filesystem::file_size(dir_.File(name)), 0u) << name;
    }
    EXPECT_FALSE(state_.lastResult.valid);
    EXPECT_EQ(state_.lastResult.reducedRowCount, 0);
    EXPECT_EQ(state_.lastResult.fullSystemRowCount, 0);
}

TEST_F(StartupFiles, AutosaveOnTakesOverTheLastResult) {
    WriteAll(Words({42, 1, 2}));
    shell::PrepareResultFiles(state_);
    EXPECT_TRUE(state_.lastResult.valid);
    // 42 is the first word of VELTS.TRD and stands in none of the other files, so the count can
    // only come from there.
    EXPECT_EQ(state_.lastResult.reducedRowCount, 42);
    EXPECT_EQ(state_.lastResult.fullSystemRowCount, 1);
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.BLD")), "report\r\n");
}

// Without autosave too: the row count is not taken over, but a start after a first start
// (whose empty files hold no result) is not to find one.
TEST_F(StartupFiles, WithoutARowCountTheReportIsEmptiedAndTheResultsAreNotValid) {
    for (std::uint16_t autosave : {program::kAutosaveOn, program::kAutosaveOff})
        for (const std::string& rowNumbers : {std::string(), std::string("\x05", 1)}) {
            SCOPED_TRACE(autosave == program::kAutosaveOn ? "autosave" : "no autosave");
            WriteAll(rowNumbers);
            state_.autosaveOption = autosave;
            state_.lastResult.valid = true;
            shell::PrepareResultFiles(state_);
            EXPECT_FALSE(state_.lastResult.valid);
            EXPECT_EQ(ReadBytes(dir_.File("VELTS.BLD")), "");
            EXPECT_EQ(ReadBytes(dir_.File("VELTS.TRD")), rowNumbers);
        }
}

TEST_F(StartupFiles, AutosaveOffEmptiesTheReportAndKeepsTheResultsValid) {
    WriteAll(Words({42}));
    // 1 switches autosave off; the other fixture tests leave the option at its initial value.
    state_.autosaveOption = 1;
    shell::PrepareResultFiles(state_);
    EXPECT_TRUE(state_.lastResult.valid);
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.BLD")), "");
    // The file announces 42 rows, yet the counts stay 0: without autosave the results count as
    // valid but their numbers are not taken over.
    EXPECT_EQ(state_.lastResult.reducedRowCount, 0);
    EXPECT_EQ(state_.lastResult.fullSystemRowCount, 0);
}

TEST_F(StartupFiles, AMissingReportAloneMakesTheResultsInvalid) {
    WriteAll(Words({42}));
    std::filesystem::remove(dir_.File("VELTS.BLD"));
    shell::PrepareResultFiles(state_);
    EXPECT_FALSE(state_.lastResult.valid);
    // The missing report is created again, empty, while the files beside it are left as they were.
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.BLD")), "");
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.TRD")), Words({42}));
    EXPECT_EQ(ReadBytes(dir_.File("VELTS.TRS")), std::string(44, '\x01'));
}

// A result written by a reduction is taken over only whole: each of its files as the
// reduction left it, the report possibly emptied by a start without autosave. A parameter
// file of an older version carries no seal: the files are judged as before. A result
// refused is left as it is, with autosave or without, and the next start refuses it too.
TEST(StartupResult, AResultIsTakenOverOnlyWhole) {
    struct Case {
        const char* name;
        std::function<void(testing_support::EngineFolder&)> change;
        bool valid;
    };
    const auto overwrite = [](const char* name, const std::string& bytes) {
        return [=](testing_support::EngineFolder& f) { f.Write(name, bytes); };
    };
    std::string otherSystem(44, '\0');
    otherSystem.replace(0, 11,
                        std::string("\x02\x00"
                                    "0\x01\x00"
                                    "1021 2",
                                    11));
    const Case cases[] = {
        {"untouched", [](testing_support::EngineFolder&) {}, true},
        {"report emptied", overwrite("VELTS.BLD", ""), true},
        {"another system", overwrite("VELTS.TRS", otherSystem), false},
        {"other rows", overwrite("VELTS.TRD", Words({3, 1, 2, 4})), false},
        {"another report", overwrite("VELTS.BLD", "report\r\n"), false},
        {"winner counts deleted",
         [](testing_support::EngineFolder& f) { std::filesystem::remove(f.File("VELTS.TRG")); },
         true},
        {"unsealed, other rows",
         [&](testing_support::EngineFolder& f) {
             f.Write("VELTS.TRP", f.Read("VELTS.TRP").substr(0, 8));
             f.Write("VELTS.TRD", Words({3, 1, 2, 4}));
         },
         true},
    };
    for (const Case& c : cases)
        for (std::uint16_t autosave : {program::kAutosaveOn, program::kAutosaveOff}) {
            SCOPED_TRACE(std::string(c.name) +
                         (autosave == program::kAutosaveOn ? "" : ", no autosave"));
            testing_support::EngineFolder f;
            f.WriteSystemRecord(testing_support::MakeSystemRecord({"102", "102"}));
            f.Write("VELTS.TRG", "");
            engine::RunEngine(testing_support::ComputeRequest(), f.services);
            ASSERT_EQ(f.Message().substr(0, 6), "     3");
            c.change(f);
            std::map<std::string, std::string> files;
            for (const std::string& name : f.dir.Names()) files[name] = f.Read(name);
            for (const char* start : {"first start", "next start"}) {
                program::ProgramState state{f.files};
                state.autosaveOption = autosave;
                shell::PrepareResultFiles(state);
                EXPECT_EQ(state.lastResult.valid, c.valid) << start;
            }
            if (c.valid) continue;
            for (const auto& [name, bytes] : files) EXPECT_EQ(f.Read(name), bytes) << name;
        }
}

// A first start makes its empty files anew: links in their places are replaced by the
// files, and nothing they point to is emptied or created.
TEST_F(StartupFiles, LinksInTheResultFilesPlacesAreReplacedNotFollowed) {
    TempDir outside;
    WriteBytes(outside.File("precious"), "precious");
    // This link has an existing target: opening the report through it for writing would empty the
    // file outside.
    ASSERT_EQ(symlink(outside.File("precious").c_str(), dir_.File("VELTS.BLD").c_str()), 0);
    // These links point to names that do not exist outside: following them would create files
    // there, which the count of one entry below would reveal.
    for (const char* name : {"VELTS.TRD", "VELTS.TRG", "VELTS.TRS"})
        ASSERT_EQ(symlink(outside.File(name).c_str(), dir_.File(name).c_str()), 0);
    shell::PrepareResultFiles(state_);
    EXPECT_EQ(ReadBytes(outside.File("precious")), "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
    for (const char* name : kResultFiles) {
        // symlink_status looks at the entry itself; a status that follows links would also accept
        // a link to a regular file.
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(dir_.File(name))))
            << name;
        EXPECT_EQ(ReadBytes(dir_.File(name)), "") << name;
    }
}

using StartupFilesDeathTest = StartupFiles;

TEST_F(StartupFilesDeathTest, FileFailuresEndTheProgramWithTheIoErrorReport) {
    ASSERT_TRUE(testing_support::PutInPlace(testing_support::NoRegularFile::kFolder,
                                            dir_.File("VELTS.BLD")));
    // The empty pattern matches any output, so only the exit code counts: 5 for a folder in the
    // report's place, 2 below for a program folder that does not exist.
    EXPECT_EXIT(shell::ResetReport(state_), testing::ExitedWithCode(5), "");

    program::ProgramState nowhere{os::ProgramFiles(dir_.File("missing/"))};
    EXPECT_EXIT(shell::CheckResultFiles(nowhere), testing::ExitedWithCode(2), "");
}

// A FIFO or a folder in a result file's place fails as that file's open fails, at once: the
// report cannot be emptied (autosave off), the last result cannot be taken over (autosave on).
TEST_F(StartupFilesDeathTest, FilesThatAreNoRegularFilesFailAtOnce) {
    using testing_support::NoRegularFile;
    const auto prepared = [](const char* name, NoRegularFile what) {
        return [=] {
            alarm(5);  // a start that waits ends by the alarm, not with the report
            TempDir dir;
            program::ProgramState state{os::ProgramFiles(dir.Path())};
            WriteBytes(dir.File("VELTS.BLD"), "report\r\n");
            for (const char* other : {"VELTS.TRD", "VELTS.TRG", "VELTS.TRS"})
                WriteBytes(dir.File(other), Words({1, 2}));
            // 99 keeps a failed preparation apart from the expected exit code 5.
            if (!testing_support::PutInPlace(what, dir.File(name))) std::_Exit(99);
            // Picks the path that touches the file under test: the report is emptied with autosave
            // off, VELTS.TRD is read with it on.
            state.autosaveOption = std::string_view(name) == "VELTS.BLD" ? 1 : 0;
            shell::PrepareResultFiles(state);
            // Reached only if the start came through without an error; code 0 then fails the
            // expectation.
            std::_Exit(0);
        };
    };
    for (NoRegularFile what : testing_support::kNoRegularFiles)
        for (const char* name : {"VELTS.BLD", "VELTS.TRD"}) {
            SCOPED_TRACE(std::string(name) + " as " + testing_support::Describe(what));
            EXPECT_EXIT(testing_support::WithConsoleOnStderr(prepared(name, what)),
                        testing::ExitedWithCode(5), "^Runtime error 5 at ");
        }
}
