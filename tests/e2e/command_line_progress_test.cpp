// `veltron reduce --method maximal` on a terminal: the search's state on standard error,
// one line rewritten in place, and gone when the run ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "session_checks.h"
#include "tmux_session.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The row without its trailing blanks.
std::string Trimmed(const std::string& row) {
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(CommandLineProgress, TheMaximumSearchShowsItsStateUntilAnInterruptEndsIt) {
    TmuxSession::Options options;
    options.arguments = {"reduce", "--method", "maximal", "102", "102", "102", "102", "102"};
    options.input = ">out";  // the report
    TmuxSession session(options);
    ASSERT_TRUE(session.WaitFor([](const std::vector<std::string>& rows) {
        return rows[0].starts_with("Versuch  : ") &&
               rows[0].find("Zu klein : ") != std::string::npos;
    })) << session.Screen()[0];
    const std::string shown = Trimmed(session.Screen()[0]);
    EXPECT_TRUE(shown.find("   Laufzeit : 0:00:") != std::string::npos) << shown;
    EXPECT_EQ(Trimmed(session.Screen()[1]), "");  // rewritten in place
    // Ctrl-C as the terminal sends it to the program alone: the pane's shell would end too.
    ASSERT_GT(session.ProgramPid(), 0);
    ASSERT_EQ(::kill(session.ProgramPid(), SIGINT), 0);
    ASSERT_TRUE(session.WaitForText("SESSION-DONE"));
    const std::vector<std::string> rows = session.Screen();
    EXPECT_EQ(Trimmed(rows[0]), "Benutzerabbruch !");  // on a line of its own
    EXPECT_EQ(Trimmed(rows[1]), "VELTRON-EXIT=130");
}

}  // namespace
}  // namespace e2e
