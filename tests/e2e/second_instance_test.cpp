// One program per folder: a second start in the folder of a running program ends on the
// plain console and leaves the files alone; the first runs on, a start in another folder is
// not held up, and a program that was killed holds nothing. A folder that cannot be locked
// for want of the right to read it is refused, not used without the lock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>

#include "platform/os/cp437.h"
#include "session_checks.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"
#include "tmux_session.h"
#include "veltron_command.h"

namespace e2e {
namespace {

bool Started(const std::vector<std::string>& rows) {
    return StartPictureAt(rows, 80, 25);
}

// Every file of the folder with its size and the time it was last written: a write changes
// the time.
using FolderState = std::map<std::string, std::pair<std::uintmax_t, std::int64_t>>;
FolderState StateOf(const std::string& folder) {
    FolderState state;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        state[entry.path().filename().string()] = {
            entry.file_size(), entry.last_write_time().time_since_epoch().count()};
    return state;
}

TEST(SecondInstance, IsRefusedInTheSameFolderWhileTheFirstRunsOn) {
    TmuxSession first({});
    ASSERT_TRUE(first.WaitFor(Started));
    DismissFirstEntry(first);
    const FolderState before = StateOf(first.ProgramFolder());

    TmuxSession::Options sameFolder;
    sameFolder.programFolder = first.ProgramFolder();
    TmuxSession second(sameFolder);
    ASSERT_TRUE(second.WaitForText("SESSION-DONE"));
    std::vector<std::string> rows = second.Screen();
    std::string message =
        cp437::FromUtf8("VELTRON läuft bereits in diesem Ordner: " + first.ProgramFolder());
    EXPECT_EQ(rows[0], message.append(80 - message.size(), ' '));
    EXPECT_EQ(rows[1].substr(0, 14), "VELTRON-EXIT=1");
    ExpectTerminalGivenBack(second);
    EXPECT_EQ(StateOf(first.ProgramFolder()), before);

    TmuxSession elsewhere({});
    ASSERT_TRUE(elsewhere.WaitFor(Started));
    ExpectCleanExit(elsewhere);

    first.Keys({"F2"});
    ASSERT_TRUE(first.WaitForText("VELTRON  Version 3.0"));
    ExpectCleanExit(first);
}

TEST(SecondInstance, StartsOnceTheFirstHasBeenKilled) {
    TmuxSession session({});
    ASSERT_TRUE(session.WaitFor(Started));
    ASSERT_EQ(kill(session.ProgramPid(), SIGKILL), 0);
    ASSERT_TRUE(session.WaitForText("VELTRON-EXIT=137"));
    session.Restart();
    ASSERT_TRUE(session.WaitFor(Started));
    DismissFirstEntry(session);
    ExpectCleanExit(session);
}

// As an ordinary user in a folder of the user's own: with the right to read it the program
// runs; a folder that may only be written and entered cannot be locked and is refused before
// any file of it is written.
TEST(SecondInstance, AFolderWithoutTheRightToReadItIsRefusedNotUsedUnlocked) {
    const auto command = testing_support::FindUserCommand();
    if (!command) GTEST_SKIP() << testing_support::kNoUserCommand;
    for (const mode_t mode : {0700, 0300}) {
        SCOPED_TRACE(mode);
        const bool readable = (mode & S_IRUSR) != 0;
        testing_support::TempDir folder;
        ASSERT_TRUE(testing_support::GiveFolderTo(command->user, folder.Path(), mode));
        const CommandRun run =
            RunVeltronBy(command->runAs, folder.Path(), {"reduce", "102", "102", "10", "1", "02"});
        EXPECT_EQ(run.errors,
                  readable ? "" : "Der Ordner " + folder.Path() + " kann nicht gelesen werden.\n");
        EXPECT_EQ(run.status, readable ? 0 : 1);
        EXPECT_EQ(folder.Names().empty(), !readable);
    }
}

}  // namespace
}  // namespace e2e
