// The screens started without a terminal on standard input or output: refused with a word
// on what needs one and what does not, before any file or the terminal is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "session_checks.h"
#include "support/temp_dir.h"
#include "tmux_session.h"
#include "veltron_command.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kRefusal = {
    "veltron: Ohne BEFEHL braucht das Programm ein Terminal als Ein- und Ausgabe.",
    "Ohne Terminal gehen die Befehle",
    "reduce, show, print, evaluate, guarantee, improve, compare und export;",
    "veltron --help zeigt den Aufruf.",
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(NoTerminal, TheScreensRefuseAndNameTheVerbsWithNothingOnStandardOutput) {
    testing_support::TempDir scratch;
    const std::string folder = scratch.File("neu");
    const CommandRun run = RunVeltron(folder, {});  // standard input and output are files
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.errors, Lines(kRefusal));
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(NoTerminal, EitherOfInputAndOutputNoTerminalIsRefusedOnTheTerminalLeftAsItWas) {
    for (const std::string redirection : {"</dev/null", ">out", "</dev/null >out"}) {
        SCOPED_TRACE(redirection);
        TmuxSession::Options options;
        options.input = redirection;
        TmuxSession session(options);
        ASSERT_TRUE(session.WaitForText("SESSION-DONE", 5s));
        const std::vector<std::string> rows = session.Screen();
        for (std::size_t i = 0; i < kRefusal.size(); ++i)
            EXPECT_EQ(rows[i].substr(0, rows[i].find_last_not_of(' ') + 1), kRefusal[i]);
        EXPECT_TRUE(Contains(rows, "VELTRON-EXIT=2"));
        ExpectTerminalGivenBack(session);
        if (redirection.ends_with(">out")) {
            EXPECT_EQ(testing_support::ReadBytes(session.WorkFolder() + "out"), "");
        }
        std::vector<std::string> programFolder;
        for (const auto& entry : std::filesystem::directory_iterator(session.ProgramFolder()))
            programFolder.push_back(entry.path().filename().string());
        std::sort(programFolder.begin(), programFolder.end());
        EXPECT_EQ(programFolder, (std::vector<std::string>{"VELTS.HLP", "veltron"}));
    }
}

}  // namespace
}  // namespace e2e
