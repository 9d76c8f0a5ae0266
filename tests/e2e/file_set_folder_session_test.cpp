// Where the program keeps its files: an installed program (no help text beside it) in the
// user's data folder with the help text from share/veltron, a folder named with --dir, and
// a folder that cannot be had, refused on the plain console.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/cp437.h"
#include "session_checks.h"
#include "support/temp_dir.h"
#include "tmux_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

bool Started(const std::vector<std::string>& rows) {
    return StartPictureAt(rows, 80, 25);
}

// The files a first start leaves in the folder of the file set.
void ExpectTheFirstStartsFiles(const std::string& folder) {
    for (const char* name : {"VELTS.BLD", "VELTS.TRD", "VELTS.TRS", "VELTS.TRG"})
        EXPECT_TRUE(fs::is_regular_file(folder + name)) << folder << name;
}

bool HoldsNoFileSet(const std::string& folder) {
    return !fs::exists(folder + "VELTS.TRD") && !fs::exists(folder + "VELTS.BLD");
}

TEST(FileSetFolder, AnInstalledProgramKeepsItsFilesInTheDataFolder) {
    testing_support::TempDir scratch;
    const std::string dataHome = scratch.File("home/eva/daten");  // missing, parents too
    TmuxSession::Options installed;
    installed.programSubfolder = "usr/bin/";
    installed.prepareProgramFolder = [](const std::string& bin) {
        fs::remove(bin + "VELTS.HLP");
        fs::create_directories(bin + "../share/veltron");
        testing_support::WriteBytes(bin + "../share/veltron/VELTS.HLP",
                                    "Hilfe aus share/veltron\r\n");
    };
    installed.environment = {"XDG_DATA_HOME=" + dataHome};
    TmuxSession session(installed);
    ASSERT_TRUE(session.WaitFor(Started));
    DismissFirstEntry(session);
    session.Keys({"F1"});
    ASSERT_TRUE(session.WaitForText(" HILFE "));
    EXPECT_TRUE(Contains(session.Screen(), "Hilfe aus share/veltron"));
    ExpectCleanExit(session);
    ExpectTheFirstStartsFiles(dataHome + "/veltron/");
    EXPECT_FALSE(fs::exists(dataHome + "/veltron/VELTS.HLP"));
    EXPECT_TRUE(HoldsNoFileSet(session.ProgramFolder()));
}

TEST(FileSetFolder, DirNamesAFolderAndCreatesItWhenMissing) {
    testing_support::TempDir scratch;
    const std::string folder = scratch.File("systeme/spieltag 12/");
    TmuxSession::Options named;
    named.arguments = {"--dir", folder};
    TmuxSession session(named);
    ASSERT_TRUE(session.WaitFor(Started));
    DismissFirstEntry(session);
    session.Keys({"F1"});  // the help text beside the program
    ASSERT_TRUE(session.WaitForText(" HILFE "));
    ExpectCleanExit(session);
    ExpectTheFirstStartsFiles(folder);
    EXPECT_TRUE(HoldsNoFileSet(session.ProgramFolder()));
}

TEST(FileSetFolder, AFolderThatCannotBeCreatedEndsBeforeTheScreen) {
    testing_support::TempDir scratch;
    testing_support::WriteBytes(scratch.File("datei"), "x");
    const std::string folder = scratch.File("datei/toto/");  // under a plain file
    TmuxSession::Options named;
    named.arguments = {"--dir", folder};
    TmuxSession session(named);
    ExpectTerminalGivenBack(session);
    std::vector<std::string> rows = session.Screen();
    std::string message = "Der Ordner " + folder + " kann nicht angelegt werden.";
    EXPECT_EQ(rows[0], message.append(80 - message.size(), ' '));
    EXPECT_EQ(rows[1].substr(0, 14), "VELTRON-EXIT=1");
    EXPECT_TRUE(HoldsNoFileSet(session.ProgramFolder()));
}

}  // namespace
}  // namespace e2e
