#pragma once
// Whether two paths reach one file, so that nothing is written over a file by another of
// its names: the same name once every link on the way is followed (a link to a file not
// made yet as well), or one existing file under a second name (a hard link).
#include <filesystem>
#include <string>

namespace os {

// The path as the system reaches it: absolute, the links on the way and a last link
// followed; the parts that do not exist are kept as written.
std::filesystem::path ReachedPath(const std::string& path);

// True when both paths reach one file, by name or as one existing file.
bool ReachSameFile(const std::string& path, const std::string& other);

}  // namespace os
