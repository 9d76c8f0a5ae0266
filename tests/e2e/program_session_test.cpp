// The real program in a terminal: what it shows, how it answers keys and the mouse, how it
// follows a resized terminal, and how it leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/cp437.h"
#include "session_checks.h"
#include "support/no_regular_file.h"
#include "tmux_session.h"

namespace e2e {
namespace {

TEST(ProgramSession, StartsFromAnotherFolderAnswersKeysAndMouseAndQuits) {
    TmuxSession session({});
    ASSERT_TRUE(session.WaitFor([](const auto& rows) { return StartPictureAt(rows, 80, 25); }));
    DismissFirstEntry(session);
    std::vector<std::string> rows = session.Screen();
    EXPECT_EQ(rows[0].substr(0, 37), "  -  Datei  Fenster  Optionen  Hilfe ");
    EXPECT_EQ(rows[24].substr(0, 33), cp437::FromUtf8(" Alt-X Beenden  Alt-F3 Schließen "));
    EXPECT_EQ(rows[1].substr(0, 5), cp437::FromUtf8("╔═[■]"));
    EXPECT_EQ(rows[9].substr(35, 10), kEmblemTop);

    session.Keys({"F2"});
    ASSERT_TRUE(session.WaitForText("VELTRON  Version 3.0"));
    EXPECT_EQ(session.Screen()[5].substr(21, 36),
              cp437::FromUtf8("╔═[■]══════════ INFO ══════════[↑]═╗"));

    session.Keys({"M-f"});
    ASSERT_TRUE(session.WaitForText("│ Grundfenster        Alt-G │"));
    session.Click(13, 7);  // Grundfenster: a new base window covers the info window
    // The open menu hides the info text already: the click shows in the menu going away.
    ASSERT_TRUE(session.WaitWithoutText("Grundfenster"));
    rows = session.Screen();
    EXPECT_FALSE(Contains(rows, "VELTRON  Version 3.0"));
    EXPECT_EQ(rows[9].substr(35, 10), kEmblemTop);

    session.Keys({"M-F3"});  // closes the new base window
    ASSERT_TRUE(session.WaitForText("VELTRON  Version 3.0"));

    session.Keys({"C-c", "M-F3"});  // Ctrl-C is a key like any other; Alt-F3 closes the info window
    ASSERT_TRUE(session.WaitWithoutText("VELTRON  Version 3.0"));
    rows = session.Screen();
    EXPECT_FALSE(Contains(rows, "VELTRON-EXIT"));
    EXPECT_EQ(rows[9].substr(35, 10), kEmblemTop);

    ExpectCleanExit(session);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(session.WorkFolder()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"run.sh"});  // nothing written where it was started
    for (const char* name : {"VELTS.BLD", "VELTS.TRD", "VELTS.TRS", "VELTS.TRG"}) {
        std::filesystem::path file = session.ProgramFolder() + name;
        ASSERT_TRUE(std::filesystem::exists(file)) << name;  // created beside the program
        EXPECT_EQ(std::filesystem::file_size(file), 0u) << name;
    }
}

TEST(ProgramSession, ResultFileThatCannotBeCreatedEndsWithTheRuntimeErrorReport) {
    TmuxSession::Options options;
    options.prepareProgramFolder = [](const std::string& folder) {
        // The report cannot be emptied.
        ASSERT_TRUE(testing_support::PutInPlace(testing_support::NoRegularFile::kFolder,
                                                folder + "VELTS.BLD"));
    };
    TmuxSession session(options);
    ASSERT_TRUE(session.WaitForText("SESSION-DONE"));
    std::vector<std::string> rows = session.Screen();
    EXPECT_EQ(rows[0].substr(0, 19), "Runtime error 5 at ");
    EXPECT_TRUE(Contains(rows, "VELTRON-EXIT=5"));
    EXPECT_TRUE(Contains(rows, "TTY-COOKED"));
}

TEST(ProgramSession, ResizedTerminalIsRedrawnAtItsNewSize) {
    TmuxSession session({});
    ASSERT_TRUE(session.WaitFor([](const auto& rows) { return StartPictureAt(rows, 80, 25); }));
    DismissFirstEntry(session);
    session.Resize(30, 8);  // smaller than the program's own screen: what fits is shown
    ASSERT_TRUE(session.WaitFor([](const auto& rows) { return StartPictureAt(rows, 30, 8); }));
    EXPECT_EQ(session.Screen()[0].substr(0, 20), "  -  Datei  Fenster ");
    session.Resize(100, 30);
    ASSERT_TRUE(session.WaitFor([](const auto& rows) {
        return StartPictureAt(rows, 100, 30) && rows[28].substr(98) == "\xC4\xD9";
    }));
    std::vector<std::string> rows = session.Screen();
    EXPECT_EQ(rows[1][99], '\xBB');
    EXPECT_EQ(rows[12].substr(45, 10), kEmblemTop);  // the middle of the 100 x 28 base window
    EXPECT_EQ(rows[29].substr(0, 14), " Alt-X Beenden");
    ExpectCleanExit(session);
}

TEST(ProgramSession, ACLocaleStillShowsEveryCharacter) {
    TmuxSession::Options options;
    options.locale = "C";
    TmuxSession session(options);
    ASSERT_TRUE(session.WaitFor([](const auto& rows) { return StartPictureAt(rows, 80, 25); }));
    DismissFirstEntry(session);
    std::vector<std::string> rows = session.Screen();
    EXPECT_EQ(rows[24].substr(0, 33), cp437::FromUtf8(" Alt-X Beenden  Alt-F3 Schließen "));
    EXPECT_EQ(rows[1].substr(0, 5), cp437::FromUtf8("╔═[■]"));
    EXPECT_EQ(rows[9].substr(35, 10), kEmblemTop);
    ExpectCleanExit(session);
}

}  // namespace
}  // namespace e2e
