#pragma once
// A shell command run to its end for what it writes on standard output.
#include <string>

namespace testing_support {

// Throws when the command cannot be started.
std::string CommandOutput(const std::string& command);

}  // namespace testing_support
