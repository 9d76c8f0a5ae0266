/*
 * The constructor alone settles the outcome, and the open descriptor carries the lock until the
 * destructor closes it.
 */
#include "platform/os/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace os {

FolderLock::FolderLock(const std::string& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::kHeld;
        return;
    }
    // errno is read before close, which may overwrite it.
    if (errno == EWOULDBLOCK) outcome_ = Outcome::kHeldElsewhere;
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace os
