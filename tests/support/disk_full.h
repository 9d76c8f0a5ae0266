#pragma once
// A full disk, for as long as the object lives: a write that would take a regular file
// past the room fails (EFBIG) after writing what fits. Short files, such as the one-line
// message file, are still written whole.
#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace testing_support {

class DiskFull {
public:
    explicit DiskFull(std::size_t room);
    ~DiskFull();
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit previousLimit_{};
    struct sigaction previousAction_ {};
};

}  // namespace testing_support
