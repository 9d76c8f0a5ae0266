// One program per folder: a second start in the folder of a running program ends on the
// plain console and leaves the files alone; the first runs on, a start in another folder is
// not held up, and a program that was killed holds nothing.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <filesystem>
#include <map>

#include "platform/os/cp437.h"
#include "session_checks.h"
#include "tmux_session.h"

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

}  // namespace
}  // namespace e2e
