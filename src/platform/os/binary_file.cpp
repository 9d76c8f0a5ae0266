/*
 * Wraps a POSIX descriptor for whole-buffer reads and writes, and builds on it the helpers that
 * replace a record file in one step. A descriptor of -1 means not open, and failing reads, writes
 * and closes leave an errno value in error_. A created file writes to the temporary name held by
 * its FileReplacement; Close syncs, closes and renames it, while CloseAside hands the rename to
 * the caller. Without either, destruction closes the descriptor and the replacement's destructor
 * removes the temporary file.
 */
#include "platform/os/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/os/io_error.h"
#include "platform/os/regular_file.h"

namespace os {

// The source is left with -1, so the descriptor is closed by one owner only.
BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      error_(other.error_),
      replacement_(std::move(other.replacement_)) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        // This assignment also removes a temporary file that was still pending here.
        replacement_ = std::move(other.replacement_);
    }
    return *this;
}

BinaryFile::~BinaryFile() {
    if (fd_ >= 0) ::close(fd_);
}

BinaryFile BinaryFile::OpenForReading(const std::string& path) {
    int error = 0;
    int fd = OpenRegularFile(path, error);
    return BinaryFile(fd, error);
}

BinaryFile BinaryFile::Create(const std::string& path) {
    int error = 0;
    int fd = -1;
    FileReplacement replacement = FileReplacement::Begin(path, fd, error);
    BinaryFile file(fd, error);
    // When Begin failed, the descriptor is -1 and the replacement is not pending, so the result is
    // simply a file that is not open, with the error kept.
    file.replacement_ = std::move(replacement);
    return file;
}

// A closed file or a failed query counts as the end, so a loop that reads until the end stops.
bool BinaryFile::AtEnd() {
    if (fd_ < 0) return true;
    off_t here = ::lseek(fd_, 0, SEEK_CUR);
    struct stat info {};
    return here < 0 || ::fstat(fd_, &info) != 0 || here >= info.st_size;
}

bool BinaryFile::Read(std::span<std::uint8_t> into) {
    if (fd_ < 0) return error_ = EBADF, false;
    std::size_t done = 0;
    while (done < into.size()) {
        ssize_t n = ::read(fd_, into.data() + done, into.size() - done);
        // A signal arrived before any byte was transferred; the same request is made again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return error_ = errno, false;
        // The end of the file sets no errno, so EIO stands in. With 8 bytes asked and 5 left, the
        // first read gives 5, the second 0, and the call fails with those 5 already in the span.
        if (n == 0) return error_ = EIO, false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::size_t BinaryFile::ReadSome(std::span<std::uint8_t> into) {
    if (fd_ < 0) return error_ = EBADF, 0;
    std::size_t done = 0;
    while (done < into.size()) {
        ssize_t n = ::read(fd_, into.data() + done, into.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return error_ = errno, 0;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// One write may take fewer bytes than offered, so the loop goes on from what was taken. An empty
// span succeeds without a system call.
bool BinaryFile::Write(std::span<const std::uint8_t> from) {
    if (fd_ < 0) return error_ = EBADF, false;
    std::size_t done = 0;
    while (done < from.size()) {
        ssize_t n = ::write(fd_, from.data() + done, from.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return error_ = errno, false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool BinaryFile::ReadU16(std::uint16_t& value) {
    std::uint8_t bytes[2];
    if (!Read(bytes)) return false;
    value = os::ReadU16(bytes, 0);
    return true;
}

bool BinaryFile::WriteU16(std::uint16_t value) {
    std::uint8_t bytes[2];
    os::WriteU16(bytes, 0, value);
    return Write(bytes);
}

bool BinaryFile::FlushAndClose() {
    if (fd_ < 0) return error_ = EBADF, false;
    // The data must be on the disk before the rename, or a crash could leave the file's name on
    // incomplete content. Files opened for reading have no replacement and skip this.
    if (replacement_.Pending() && ::fsync(fd_) != 0) {
        error_ = errno;
        ::close(std::exchange(fd_, -1));
        return false;
    }
    // The descriptor is forgotten whatever close returns: closing the number again could hit a
    // file opened since.
    int result = ::close(std::exchange(fd_, -1));
    if (result != 0) return error_ = errno, false;
    return true;
}

bool BinaryFile::Close() {
    // After a failure here the replacement stays pending, so the target is untouched and the
    // temporary file goes with this object.
    if (!FlushAndClose()) return false;
    if (!replacement_.Pending()) return true;
    error_ = replacement_.PutInPlace();
    return error_ == 0;
}

bool BinaryFile::CloseAside(FileReplacement& pending) {
    if (!FlushAndClose()) return false;
    pending = std::move(replacement_);
    return true;
}

FileReplacement WriteFileAsideOrEnd(const std::string& path, std::span<const std::uint8_t> bytes,
                                    std::source_location where) {
    FileReplacement pending;
    int error = 0;
    IoOperation failed = IoOperation::Create;
    {
        // Closed, and its temporary file removed, before the report ends the program.
        BinaryFile file = BinaryFile::Create(path);
        if (!file.IsOpen())
            error = file.Error();
        else if (!file.Write(bytes))
            error = file.Error(), failed = IoOperation::Write;
        else if (!file.CloseAside(pending))
            error = file.Error(), failed = IoOperation::Close;
    }
    if (error != 0) ReportFatalIoError(error, failed, where);
    return pending;
}

void WriteFileOrEnd(const std::string& path, std::span<const std::uint8_t> bytes,
                    std::source_location where) {
    FileReplacement pending = WriteFileAsideOrEnd(path, bytes, where);
    // A failed rename has already removed the temporary file, so nothing is left behind when the
    // report ends the program.
    if (int error = pending.PutInPlace()) ReportFatalIoError(error, IoOperation::Write, where);
}

bool ReadFileHead(const std::string& path, std::span<std::uint8_t> head) {
    BinaryFile file = BinaryFile::OpenForReading(path);
    return file.IsOpen() && file.Read(head);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool RemoveFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

}  // namespace os
