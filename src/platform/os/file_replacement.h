#pragma once
// A program file is never rewritten where it stands: its new content goes to a temporary
// file of a name no other writer uses, in the same folder, and one rename puts it in the
// file's place. Until then the old file is whole; a write that breaks off leaves it as it
// was. A link in the file's place is replaced by the file, never followed, so nothing
// outside the folder is written.
#include <sys/types.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace os {

class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&& other) noexcept;
    // A temporary file not put in place is removed.
    ~FileReplacement();

    // Creates the temporary file for `path` and gives its descriptor, or -1 with the errno
    // in `error`. A folder or a device in the file's place fails as opening it would
    // (EISDIR, EACCES); a regular file's access mode is kept for the new one.
    static FileReplacement Begin(const std::string& path, int& fd, int& error);

    bool Pending() const { return !temporary_.empty(); }
    const std::string& Target() const { return target_; }
    const std::string& TemporaryPath() const { return temporary_; }
    // Renames the temporary file to the target: 0, or the errno (the temporary file is
    // then removed).
    int PutInPlace();

private:
    void Abandon();
    std::string target_;
    std::string temporary_;
};

// What marks a temporary file of the program file `name`.
inline constexpr std::string_view kReplacementSuffix = ".NEU";

// The longest name a temporary file of a file with a name of `nameLength` characters can
// have: the suffix, then "-", the process id, "-" and a number of the process.
constexpr std::size_t LongestReplacementName(std::size_t nameLength) {
    return nameLength + kReplacementSuffix.size() + 1 + std::numeric_limits<pid_t>::digits10 + 1 +
           1 + std::numeric_limits<unsigned long>::digits10 + 1;
}

// Removes what writes cut short left behind in the folder: the temporary files of the
// named program files. For a start-up that alone uses the folder.
void RemoveAbandonedReplacements(const std::string& folder,
                                 const std::vector<std::string_view>& names);

// Waits until the renames in the folder of `path` are on the disk: 0, or the errno when they
// may not be. A folder that may be written but not read is reached through the file.
int SyncFolderOf(const std::string& path);

}  // namespace os
