#include "support/disk_full.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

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

namespace {

// Room enough for the program's files of a small system and a filler beside them.
constexpr const char* kSmallDiskOptions = "size=256k,mode=0755";

std::size_t FreePages(const std::string& path) {
    struct statvfs disk {};
    return ::statvfs(path.c_str(), &disk) == 0 ? disk.f_bavail : 0;
}

}  // namespace

SmallDisk::SmallDisk() {
    // The namespace first, and every mount in it private, so that the new mount stays in it.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", Path().c_str(), "tmpfs", 0, kSmallDiskOptions) != 0)
        refusal_ = std::string("a small tmpfs cannot be mounted here (needs root): ") +
                   std::strerror(errno);
}

SmallDisk::~SmallDisk() {
    if (refusal_.empty()) ::umount2(Path().c_str(), MNT_DETACH);
}

bool SmallDisk::LeaveFree(std::size_t pages) {
    const std::size_t free = FreePages(Path());
    if (free < pages) return false;
    const int fd = ::open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::vector<char> page(::sysconf(_SC_PAGESIZE), 'x');
    bool written = true;
    for (std::size_t n = free; n > pages && written; --n)
        written = ::write(fd, page.data(), page.size()) == static_cast<ssize_t>(page.size());
    ::close(fd);
    return written && FreePages(Path()) == pages;
}

void SmallDisk::Unfill() {
    ::unlink(Filler().c_str());
}

}  // namespace testing_support
