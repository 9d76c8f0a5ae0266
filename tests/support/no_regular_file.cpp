/*
 * Replaces whatever stands at a path by a FIFO or a folder and reports the outcome as a gtest
 * assertion.
 */
#include "support/no_regular_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace testing_support {

const char* Describe(NoRegularFile what) {
    return what == NoRegularFile::kFifo ? "a FIFO" : "a folder";
}

testing::AssertionResult PutInPlace(NoRegularFile what, const std::string& path) {
    // The error is not looked at: if something stays in place, mkfifo or mkdir fails on it and
    // reports that.
    std::error_code removed;
    std::filesystem::remove(path, removed);
    const int made =
        what == NoRegularFile::kFifo ? ::mkfifo(path.c_str(), 0644) : ::mkdir(path.c_str(), 0755);
    if (made != 0)
        return testing::AssertionFailure()
               << Describe(what) << " in the place of " << path << ": " << std::strerror(errno);
    return testing::AssertionSuccess();
}

}  // namespace testing_support
