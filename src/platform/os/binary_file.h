#pragma once
// Fixed-size binary records through explicit byte offsets; integers are little-endian.
// A short read is a failed read. Failures keep their errno for the caller to report.
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <span>
#include <string>

#include "platform/os/file_replacement.h"

namespace os {

inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
inline void WriteU16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline std::uint64_t ReadU64(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) value |= std::uint64_t{bytes[offset + i]} << (8 * i);
    return value;
}
inline void WriteU64(std::span<std::uint8_t> bytes, std::size_t offset, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

class BinaryFile {
public:
    BinaryFile() = default;
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;
    BinaryFile(BinaryFile&& other) noexcept;
    BinaryFile& operator=(BinaryFile&& other) noexcept;
    ~BinaryFile();

    static BinaryFile OpenForReading(const std::string& path);
    // The file made anew: written under a temporary name, put in place by Close.
    static BinaryFile Create(const std::string& path);

    bool IsOpen() const { return fd_ >= 0; }
    // errno of the last failure (EIO stands for a short read at the end of the file).
    int Error() const { return error_; }
    bool AtEnd();

    bool Read(std::span<std::uint8_t> into);
    // Up to the span's size, fewer only at the end of the file; 0 at the end or on failure.
    std::size_t ReadSome(std::span<std::uint8_t> into);
    bool Write(std::span<const std::uint8_t> from);
    bool ReadU16(std::uint16_t& value);
    bool WriteU16(std::uint16_t value);
    // A created file is first flushed to the disk, then put in place.
    bool Close();
    // A created file flushed to the disk and closed, but left under its temporary name:
    // `pending` puts it in place later, together with the files it belongs with.
    bool CloseAside(FileReplacement& pending);

private:
    explicit BinaryFile(int fd, int error) : fd_(fd), error_(error) {}
    bool FlushAndClose();
    int fd_ = -1;
    int error_ = 0;
    FileReplacement replacement_;
};

bool FileExists(const std::string& path);
// Fills `head` from the start of the file; false when it cannot be opened or holds fewer
// bytes.
bool ReadFileHead(const std::string& path, std::span<std::uint8_t> head);
// The program's own record files, written whole or not at all: a failure ends the program
// with the I/O error report, which names the caller's place, and leaves the old file as it
// was and nothing beside it.
// Writes the bytes as the file anew and puts it in place.
void WriteFileOrEnd(const std::string& path, std::span<const std::uint8_t> bytes,
                    std::source_location where = std::source_location::current());
// Writes the bytes as the file anew, aside: the result puts it in place.
FileReplacement WriteFileAsideOrEnd(const std::string& path, std::span<const std::uint8_t> bytes,
                                    std::source_location where = std::source_location::current());
inline void CreateEmptyFile(const std::string& path,
                            std::source_location where = std::source_location::current()) {
    WriteFileOrEnd(path, {}, where);
}
// Deletes a file (never a folder); false when it could not.
bool RemoveFile(const std::string& path);

}  // namespace os
