// `veltron print --output` as a script meets it: never over a file of the program, by
// whatever name it is reached; "-" for standard output; a file that cannot be made named.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

#include "support/temp_dir.h"
#include "veltron_command.h"

namespace e2e {
namespace {

std::string Refusal(const std::string& output) {
    return "veltron: print: --output " + output +
           " ist eine Datei des Programms (veltron --help zeigt den Aufruf)\n";
}

class CommandLinePrint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(RunVeltron(folder.Path(), {"reduce", "102", "102", "102", "102"}).status, 0);
    }
    // A link of the kind made (symlink or link) in the other folder.
    void Link(int (*make)(const char*, const char*), const std::string& target,
              const std::string& name) {
        ASSERT_EQ(make(target.c_str(), elsewhere.File(name).c_str()), 0) << name;
    }
    testing_support::TempDir folder;
    testing_support::TempDir elsewhere;
};

TEST_F(CommandLinePrint, RefusesEveryWayToTheProgramsOwnFilesAndLeavesThemWhole) {
    struct Case {
        std::string output;
        std::function<void()> prepare;
    };
    const std::string trd = folder.File("VELTS.TRD");
    const Case cases[] = {
        {trd, [] {}},
        {folder.Path() + "./VELTS.TRS", [] {}},
        {folder.File("VELTS.BLD.NEU"), [] {}},  // a temporary file, removed at start-up
        {elsewhere.File("symlink"), [&] { Link(::symlink, trd, "symlink"); }},
        {elsewhere.File("hardlink"), [&] { Link(::link, trd, "hardlink"); }},
        // to the message file, which is there only while the engine runs
        {elsewhere.File("dangling"),
         [&] { Link(::symlink, folder.File("VELTS.BMS"), "dangling"); }},
    };
    const auto before = FolderFiles(folder.Path());
    for (const Case& c : cases) {
        c.prepare();
        const CommandRun run = RunVeltron(folder.Path(), {"print", "--output", c.output});
        EXPECT_EQ(run.out, "") << c.output;
        EXPECT_EQ(run.errors, Refusal(c.output));
        EXPECT_EQ(run.status, 2) << c.output;
        EXPECT_EQ(FolderFiles(folder.Path()), before) << c.output;
    }
}

TEST_F(CommandLinePrint, WritesTheFilesBytesOnStandardOutputForADash) {
    const CommandRun toFile =
        RunVeltron(folder.Path(), {"print", "--output", elsewhere.File("druck.txt")});
    ASSERT_EQ(toFile.status, 0) << toFile.errors;
    const CommandRun toOutput = RunVeltron(folder.Path(), {"print", "--output", "-"});
    EXPECT_EQ(toOutput.errors, "");
    EXPECT_EQ(toOutput.status, 0);
    EXPECT_EQ(toOutput.out, testing_support::ReadBytes(elsewhere.File("druck.txt")));
    EXPECT_FALSE(FolderFiles(folder.Path()).contains("-"));
}

TEST_F(CommandLinePrint, NamesAFileThatCannotBeMade) {
    const std::string output = elsewhere.File("fehlt/druck.txt");
    const auto before = FolderFiles(folder.Path());
    const CommandRun run = RunVeltron(folder.Path(), {"print", "--output", output});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.errors, "Datei " + output + " kann nicht angelegt werden.\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(FolderFiles(folder.Path()), before);
    EXPECT_TRUE(elsewhere.Names().empty());
}

}  // namespace
}  // namespace e2e
