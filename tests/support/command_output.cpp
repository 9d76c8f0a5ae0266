/*
 * Runs a command through popen and gathers its output in blocks until the pipe ends; the command's
 * exit status is not handed on.
 */
#include "support/command_output.h"

#include <cstdio>
#include <stdexcept>

namespace testing_support {

std::string CommandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run: " + command);
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
    return output;
}

}  // namespace testing_support
