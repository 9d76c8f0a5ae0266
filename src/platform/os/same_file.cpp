#include "platform/os/same_file.h"

#include <sys/stat.h>

namespace os {
namespace {

// As the system gives up on a chain of links (ELOOP).
constexpr int kMostLinksFollowed = 40;

}  // namespace

std::filesystem::path ReachedPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path reached = fs::absolute(path, error);
    for (int i = 0; i < kMostLinksFollowed && fs::is_symlink(reached, error); ++i) {
        const fs::path target = fs::read_symlink(reached, error);
        if (error) break;
        reached = target.is_absolute() ? target : reached.parent_path() / target;
    }
    const fs::path canonical = fs::weakly_canonical(reached, error);
    return (error ? reached : canonical).lexically_normal();
}

bool ReachSameFile(const std::string& path, const std::string& other) {
    struct stat one {};
    struct stat two {};
    if (::stat(path.c_str(), &one) == 0 && ::stat(other.c_str(), &two) == 0)
        return one.st_dev == two.st_dev && one.st_ino == two.st_ino;
    return ReachedPath(path) == ReachedPath(other);
}

}  // namespace os
