#pragma once
// Whether a path reaches one of a set of files, so that nothing is written over them by
// another name: the same name once every link on the way is followed (a link to a file
// not made yet as well), or the same file under a second name (a hard link).
#include <filesystem>
#include <string>

namespace os {

// The path as the system reaches it: absolute, the links on the way and a last link
// followed; the parts that do not exist are kept as written.
std::filesystem::path ReachedPath(const std::string& path);

// True when both paths reach one file, by name or as one existing file.
bool ReachSameFile(const std::string& path, const std::string& other);

}  // namespace os
