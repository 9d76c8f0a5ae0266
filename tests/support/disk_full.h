#pragma once
// A full disk, for as long as the object lives: a write that would take a regular file
// past the room fails (EFBIG) after writing what fits. Short files, such as the one-line
// message file, are still written whole.
//
// SmallDisk: a disk that is full as a real one is, where every file, however short, needs
// a page of the room left and a write finds none (ENOSPC).
#include <signal.h>
#include <sys/resource.h>

#include <cstddef>
#include <string>

#include "support/temp_dir.h"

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

// A small tmpfs on a scratch folder for as long as the object lives, mounted in a mount
// namespace this process takes for its own (and its children share), which the system drops
// with the process: no mount is left behind, whatever ends the test. Needs root.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Why the disk could not be had; empty when it is mounted.
    const std::string& Refusal() const { return refusal_; }
    // The mount point, with a trailing '/'.
    const std::string& Path() const { return scratch_.Path(); }
    // Fills the disk with a file of its own in the mount point until exactly `pages` pages
    // are left free; false when that cannot be done.
    bool LeaveFree(std::size_t pages);
    // Removes that file again.
    void Unfill();

private:
    std::string Filler() const { return scratch_.File("filler"); }
    TempDir scratch_;
    std::string refusal_;
};

}  // namespace testing_support
