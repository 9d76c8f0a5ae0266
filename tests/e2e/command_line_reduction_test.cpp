// The command line reduces as the screens do: each method run once in the program and once
// by `veltron reduce` in a second folder leaves the same files, byte for byte, and the
// program started afterwards on the command line's folder shows that system and result.
#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "session_checks.h"
#include "support/temp_dir.h"
#include "tmux_session.h"
#include "veltron_command.h"

namespace e2e {
namespace {

struct Method {
    const char* name;
    std::vector<std::string> keys;       // from the method choice to the engine
    std::vector<std::string> arguments;  // of reduce, before the matches
    std::string cost;                    // of the rows kept, at 0,50 EUR a row
};

const std::vector<std::string> kMatches = {"102", "102", "102", "102"};

// The files a reduction leaves, by name.
std::map<std::string, std::string> ResultFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const char* name :
         {"VELTS.EST", "VELTS.TRS", "VELTS.TRD", "VELTS.BLD", "VELTS.TRP", "VELTS.TRG"})
        files[name] = testing_support::ReadBytes(folder + name);
    return files;
}

// A report file as the command line prints it: UTF-8, lines ended by '\n'.
std::string AsPrinted(const std::string& report) {
    std::string lines;
    for (std::size_t start = 0; start < report.size();) {
        const std::size_t end = report.find("\r\n", start);
        lines += cp437::ToUtf8(report.substr(start, end - start)) + "\n";
        start = end + 2;
    }
    return lines;
}

TEST(CommandLineReduction, LeavesTheFilesOfTheScreensRunForEveryMethod) {
    const Method methods[] = {
        {"fast", {"Enter"}, {"--method", "schnell"}, "9 Reihen zu 0,50 EUR = 4,50 EUR"},
        {"maximum",
         {"Down", "Enter", "j"},
         {"--method", "maximal"},
         "9 Reihen zu 0,50 EUR = 4,50 EUR"},
        {"MINUS2", {"Down", "Enter"}, {"--method=minus2"}, "3 Reihen zu 0,50 EUR = 1,50 EUR"},
        {"permutation",
         {"Down", "Enter", "-l 2", "Tab", "-l 1", "Tab", "-l 1", "Enter"},
         {"--method", "permutation", "--perm", "2,1,1"},
         "12 Reihen zu 0,50 EUR = 6,00 EUR"},
        {"basic tip",
         {"Down", "Enter", "Down", "Enter"},
         {"--method", "grundtip", "--klasse", "2"},
         "33 Reihen zu 0,50 EUR = 16,50 EUR"},
    };
    testing_support::TempDir commandLine;
    TmuxSession session({});
    const std::string screens = session.ProgramFolder();
    DismissFirstEntry(session);
    ChooseMatchCount(session, 11, 4);
    TypeSystem(session, kMatches);
    for (std::size_t i = 0; i < std::size(methods); ++i) {
        const Method& m = methods[i];
        SCOPED_TRACE(m.name);
        if (i > 0) session.Keys({"F5"});
        Answer(session, " AUSWAHL ", m.keys);
        Answer(session, kReduced, {"Enter"});
        ASSERT_TRUE(session.WaitWithoutText(kReduced));

        std::vector<std::string> arguments = {"reduce"};
        arguments.insert(arguments.end(), m.arguments.begin(), m.arguments.end());
        arguments.insert(arguments.end(), kMatches.begin(), kMatches.end());
        const CommandRun run = RunVeltron(commandLine.Path(), arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(ResultFiles(commandLine.Path()), ResultFiles(screens));
        // The report, and below it what its rows cost.
        EXPECT_EQ(run.out, AsPrinted(testing_support::ReadBytes(screens + "VELTS.BLD")) +
                               "               Einsatz                    : " + m.cost + "\n");
    }
    ExpectCleanExit(session);

    TmuxSession::Options onTheFolder;
    onTheFolder.arguments = {"--dir", commandLine.Path()};
    TmuxSession started(onTheFolder);
    ASSERT_TRUE(started.WaitForText(" EINGABEN "));  // "~A~endern", showing the system
    for (int m = 1; m <= 4; ++m)
        EXPECT_TRUE(Contains(started.Screen(),
                             std::to_string(m) + ". Spiel " + std::to_string(m) + "  102 "));
    started.Keys({"Escape"});
    ASSERT_TRUE(started.WaitWithoutText(" EINGABEN "));
    started.Keys({"F6"});
    ASSERT_TRUE(started.WaitForText(" 1. AUSGABE "));
    EXPECT_TRUE(Contains(started.Screen(), "Gekürzt  ( Grundtip )      : 33"));
    started.Keys({"M-F3"});
    ASSERT_TRUE(started.WaitWithoutText(" 1. AUSGABE "));
    ExpectCleanExit(started);
}

}  // namespace
}  // namespace e2e
