// Ctrl-C stops a long run of `veltron reduce` as Esc stops it on the screens: the abort
// message, the exit status of an interrupted program, and the previous result whole. A run
// killed leaves that result whole too, and `evaluate` takes a row for its matches.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/machine_time.h"
#include "support/temp_dir.h"
#include "veltron_command.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Polls until the condition holds; false after the time.
bool Within(std::chrono::milliseconds time, const std::function<bool()>& condition) {
    for (auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(10ms))
        if (condition()) return true;
    return false;
}

// `veltron --dir FOLDER CALL...` started, its outputs to the files "out" and "errors" of the
// folder; its process id once the engine's first word, the placeholder of a call under way,
// is written (from then on Ctrl-C reaches the computation at its next abort point).
pid_t StartRun(const testing_support::TempDir& folder, const std::vector<std::string>& call) {
    posix_spawn_file_actions_t outputs;
    posix_spawn_file_actions_init(&outputs);
    posix_spawn_file_actions_addopen(&outputs, 1, folder.File("out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&outputs, 2, folder.File("errors").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> arguments = {VELTRON_BINARY, "--dir", folder.Path()};
    arguments.insert(arguments.end(), call.begin(), call.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, VELTRON_BINARY, &outputs, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&outputs);
    EXPECT_TRUE(Within(testing_support::ScaledToMachine(10s), [&] {
        return testing_support::ReadBytes(folder.File("VELTS.BMS")).find("Abbruch !") !=
               std::string::npos;
    }));
    return pid;
}

// The maximum method of three-way matches.
pid_t StartMaximumRun(const testing_support::TempDir& folder, int matches) {
    std::vector<std::string> call = {"reduce", "--method", "maximal"};
    call.insert(call.end(), static_cast<std::size_t>(matches), "102");
    return StartRun(folder, call);
}

// Ctrl-C during the call: the abort message, status 130, and the result before it whole.
void ExpectCtrlCKeepsTheResult(const testing_support::TempDir& folder,
                               const std::vector<std::string>& call) {
    std::map<std::string, std::string> result;
    for (const char* name : {"VELTS.BLD", "VELTS.TRD", "VELTS.TRS", "VELTS.TRP"})
        result[name] = testing_support::ReadBytes(folder.File(name));

    const pid_t pid = StartRun(folder, call);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGINT), 0);
    int status = 0;
    EXPECT_TRUE(Within(testing_support::ScaledToMachine(2s),
                       [&] { return waitpid(pid, &status, WNOHANG) == pid; }));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_EQ(testing_support::ReadBytes(folder.File("errors")), "Benutzerabbruch !\n");
    EXPECT_EQ(testing_support::ReadBytes(folder.File("out")), "");
    for (const auto& [name, bytes] : result)
        EXPECT_EQ(testing_support::ReadBytes(folder.File(name)), bytes) << name;
    for (const std::string& name : folder.Names())
        EXPECT_TRUE(name.find(".NEU") == std::string::npos && name != "VELTS.BMS") << name;
    EXPECT_EQ(RunVeltron(folder.Path(), {"show", "--rows"}).status, 0);  // still valid
}

TEST(CommandLineInterrupt, CtrlCStopsALongMaximumRunAndKeepsTheOldResult) {
    testing_support::TempDir folder;
    ASSERT_EQ(RunVeltron(folder.Path(), {"reduce", "102", "102", "10", "1", "02"}).status, 0);
    ExpectCtrlCKeepsTheResult(folder,
                              {"reduce", "--method", "maximal", "102", "102", "102", "102", "102"});
}

TEST(CommandLineInterrupt, CtrlCStopsAnImprovementAndKeepsTheResultItStartedFrom) {
    testing_support::TempDir folder;
    ASSERT_EQ(RunVeltron(folder.Path(), {"reduce", "--method", "schnell", "102", "102", "102",
                                         "102", "102", "102", "102"})
                  .status,
              0);
    ExpectCtrlCKeepsTheResult(folder, {"improve"});
}

// The entry of the killed run, six matches, is in VELTS.EST already; the result on disk is
// the earlier one of five. `evaluate` takes a row of five, as it did before the run.
TEST(CommandLineInterrupt, EvaluateAfterAKilledRunTakesTheRowOfTheKeptResult) {
    testing_support::TempDir folder;
    ASSERT_EQ(RunVeltron(folder.Path(), {"reduce", "102", "102", "10", "1", "02"}).status, 0);
    const CommandRun before = RunVeltron(folder.Path(), {"evaluate", "10210"});
    ASSERT_EQ(before.status, 0);

    const pid_t pid = StartMaximumRun(folder, 6);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));

    const CommandRun after = RunVeltron(folder.Path(), {"evaluate", "10210"});
    EXPECT_EQ(after.status, 0) << after.errors;
    EXPECT_EQ(after.out, before.out);
    const CommandRun longer = RunVeltron(folder.Path(), {"evaluate", "102102"});
    EXPECT_EQ(longer.status, 2);
    EXPECT_EQ(longer.out, "");
    EXPECT_EQ(longer.errors,
              "veltron: evaluate: \"102102\": die REIHE hat 5 Zeichen aus 1, 0, x, X, 2, eines je "
              "Spiel (veltron --help zeigt den Aufruf)\n");
}

}  // namespace
}  // namespace e2e
