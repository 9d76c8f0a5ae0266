#pragma once
// The built program run on its command line, without a terminal: what it printed on its
// two outputs and its exit status. Its files go to the folder named with --dir.
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct CommandRun {
    std::string out;  // UTF-8
    std::string errors;
    int status = -1;
};

// `veltron --dir FOLDER ARGUMENTS...`
CommandRun RunVeltron(const std::string& folder, const std::vector<std::string>& arguments);
// `veltron ARGUMENTS...`, started from a scratch folder.
CommandRun RunVeltron(const std::vector<std::string>& arguments);
// `veltron --dir FOLDER ARGUMENTS...` run by the command `runAs` (the program and its
// arguments after it), e.g. as another user.
CommandRun RunVeltronBy(const std::string& runAs, const std::string& folder,
                        const std::vector<std::string>& arguments);

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder);

}  // namespace e2e
