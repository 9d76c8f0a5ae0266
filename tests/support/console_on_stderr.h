#pragma once
// The program's console lines (the I/O error report, its last words) go to standard output;
// a death test matches standard error. Runs the function with the one sent to the other.
#include <unistd.h>

#include <functional>
#include <string>

namespace testing_support {

inline void WithConsoleOnStderr(const std::function<void()>& run) {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    run();
}

// What the I/O error report of the number looks like, as a death test's pattern.
inline std::string IoErrorReport(int number) {
    return "^Runtime error " + std::to_string(number) + " at [0-9A-F]{4}:[0-9A-F]{4}\n$";
}

}  // namespace testing_support
