/*
 * Lowers the process's file size limit to the room given and puts limit and signal action back at
 * the end.
 */
#include "support/disk_full.h"

namespace testing_support {

DiskFull::DiskFull(std::size_t room) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previousAction_);  // the write fails instead
    getrlimit(RLIMIT_FSIZE, &previousLimit_);
    rlimit limit = previousLimit_;
    // The hard limit stays, so the destructor may raise this one again.
    limit.rlim_cur = room;
    setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFull::~DiskFull() {
    setrlimit(RLIMIT_FSIZE, &previousLimit_);
    sigaction(SIGXFSZ, &previousAction_, nullptr);
}

}  // namespace testing_support
