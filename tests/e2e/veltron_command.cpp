#include "veltron_command.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace e2e {
namespace {

// A quote inside the text closes the word, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<std::string> InFolder(const std::string& folder,
                                  const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"--dir", folder};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

CommandRun Run(const std::string& runAs, const std::vector<std::string>& arguments) {
    testing_support::TempDir scratch;
    std::string command = "cd " + Quoted(scratch.Path()) + " && " + runAs + Quoted(VELTRON_BINARY);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command +=
        " >" + Quoted(scratch.File("out")) + " 2>" + Quoted(scratch.File("errors")) + " </dev/null";
    const int status = std::system(command.c_str());
    return {testing_support::ReadBytes(scratch.File("out")),
            testing_support::ReadBytes(scratch.File("errors")),
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

CommandRun RunVeltron(const std::vector<std::string>& arguments) {
    return Run("", arguments);
}

CommandRun RunVeltron(const std::string& folder, const std::vector<std::string>& arguments) {
    return Run("", InFolder(folder, arguments));
}

CommandRun RunVeltronBy(const std::string& runAs, const std::string& folder,
                        const std::vector<std::string>& arguments) {
    return Run(runAs + " ", InFolder(folder, arguments));
}

std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = testing_support::ReadBytes(entry.path());
    return files;
}

}  // namespace e2e
