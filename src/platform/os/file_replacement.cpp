#include "platform/os/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/os/regular_file.h"

namespace os {
namespace {

constexpr mode_t kNewFileMode = 0644;

// Unique among the writers of a folder: the process id and a number of this process.
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned long> next{0};
    // Appending to the full path keeps both names in one folder, as a rename within one file
    // system needs. In process 412 the first name for "A" is "A.NEU-412-0".
    return path + std::string(kReplacementSuffix) + "-" + std::to_string(::getpid()) + "-" +
           std::to_string(next++);
}

// The mode for the new file: that of the regular file it replaces, or the usual one; a
// folder or a device in the file's place refuses the write.
int ModeFor(const std::string& path, mode_t& mode, int& error) {
    struct stat info {};
    mode = kNewFileMode;
    // lstat looks at a link itself, not at what it points to. When nothing can be found out, the
    // usual mode stands and creating the file reports any real trouble.
    if (::lstat(path.c_str(), &info) != 0) return 0;
    if (S_ISREG(info.st_mode)) mode = info.st_mode & 07777;
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return 0;
    error = S_ISDIR(info.st_mode) ? EISDIR : EACCES;
    return -1;
}

}  // namespace

// A moved-from string need not be empty, so the exchange clears it; otherwise the source's
// destructor could delete the file now owned here.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::exchange(other.temporary_, {})) {}

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
    if (this != &other) {
        Abandon();
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, {});
    }
    return *this;
}

FileReplacement::~FileReplacement() {
    Abandon();
}

FileReplacement FileReplacement::Begin(const std::string& path, int& fd, int& error) {
    FileReplacement replacement;
    fd = -1;
    mode_t mode = kNewFileMode;
    if (ModeFor(path, mode, error) != 0) return replacement;
    std::string temporary = TemporaryName(path);
    // O_EXCL: a link or a file someone put under the temporary name is never opened.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        error = errno;
        return replacement;
    }
    // The umask may have taken bits from the mode given to open, so a mode carried over from the
    // old file is set again.
    if (mode != kNewFileMode) ::fchmod(fd, mode);
    error = 0;
    replacement.target_ = path;
    replacement.temporary_ = std::move(temporary);
    return replacement;
}

int FileReplacement::PutInPlace() {
    if (!Pending()) return EBADF;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        // Saved first, because the unlink in Abandon may change errno.
        int error = errno;
        Abandon();
        return error;
    }
    temporary_.clear();
    return 0;
}

void FileReplacement::Abandon() {
    if (Pending()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void RemoveAbandonedReplacements(const std::string& folder,
                                 const std::vector<std::string_view>& names) {
    std::error_code error;
    const std::filesystem::path where = folder.empty() ? "." : folder;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(where, error)) {
        const std::string name = entry.path().filename().string();
        for (std::string_view file : names) {
            const std::string prefix = std::string(file) + std::string(kReplacementSuffix);
            if (name.starts_with(prefix)) std::filesystem::remove(entry.path(), error);
        }
    }
}

int SyncFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    // Without the right to read the folder it cannot be opened: its whole file system is
    // synced then, through the file, and the folder's entries with it.
    const bool throughFile = error == EACCES;
    if (throughFile) fd = OpenRegularFile(path, error);
    if (fd < 0) return error;
    if ((throughFile ? ::syncfs(fd) : ::fsync(fd)) != 0) error = errno;
    ::close(fd);
    return error;
}

}  // namespace os
