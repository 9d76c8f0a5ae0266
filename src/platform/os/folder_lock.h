#pragma once
// One running program per folder of program files: an advisory lock (flock) on the folder
// itself, which the system frees when the holding process ends, however it ends. The folder
// needs no lock file that could be left behind, deleted under a running program or replaced
// by a link, and the lock belongs to the folder whatever path names it.
#include <string>

namespace os {

class FolderLock {
public:
    enum class Outcome {
        kHeld,           // this object holds the folder until it is destroyed
        kHeldElsewhere,  // another open of the folder holds it, in this process or another
        kUnavailable,    // the folder cannot be opened or its file system does not lock
    };

    // Tries once, never waits.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome GetOutcome() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::kUnavailable;
};

}  // namespace os
