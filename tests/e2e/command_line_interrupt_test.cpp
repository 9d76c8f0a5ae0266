// Ctrl-C stops a long run of `veltron reduce` as Esc stops it on the screens: the abort
// message, the exit status of an interrupted program, and the previous result whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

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

// Runs the long call in the folder, sends Ctrl-C once the engine is under way, and checks
// the abort and that the result before it is still whole.
void ExpectCtrlCKeepsTheResult(const testing_support::TempDir& folder,
                               std::vector<std::string> call) {
    std::map<std::string, std::string> result;
    for (const char* name : {"VELTS.BLD", "VELTS.TRD", "VELTS.TRS", "VELTS.TRP"})
        result[name] = testing_support::ReadBytes(folder.File(name));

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
    ASSERT_EQ(posix_spawn(&pid, VELTRON_BINARY, &outputs, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&outputs);

    // The engine's first word, the placeholder of a call under way, is written once Ctrl-C is
    // caught: from then on the interrupt reaches the computation at its next abort point.
    EXPECT_TRUE(Within(10s, [&] {
        return testing_support::ReadBytes(folder.File("VELTS.BMS")).find("Abbruch !") !=
               std::string::npos;
    }));
    ASSERT_EQ(kill(pid, SIGINT), 0);
    int status = 0;
    EXPECT_TRUE(Within(2s, [&] { return waitpid(pid, &status, WNOHANG) == pid; }));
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

}  // namespace
}  // namespace e2e
