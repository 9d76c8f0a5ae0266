#include "support/ordinary_user.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace testing_support {

std::optional<OrdinaryUser> FindOrdinaryUser() {
    if (::geteuid() != 0) return std::nullopt;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) return std::nullopt;
    return OrdinaryUser{nobody->pw_uid, nobody->pw_gid};
}

bool GiveFolderTo(const OrdinaryUser& user, const std::string& folder, mode_t mode) {
    return ::chown(folder.c_str(), user.uid, user.gid) == 0 && ::chmod(folder.c_str(), mode) == 0;
}

bool BecomeUser(const OrdinaryUser& user) {
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0;
}

std::optional<UserCommand> FindUserCommand() {
    const std::optional<OrdinaryUser> user = FindOrdinaryUser();
    const char* setpriv = "/usr/bin/setpriv";
    std::error_code error;
    if (!user || !std::filesystem::exists(setpriv, error)) return std::nullopt;
    return UserCommand{*user, std::string(setpriv) + " --reuid=" + std::to_string(user->uid) +
                                  " --regid=" + std::to_string(user->gid) + " --clear-groups"};
}

}  // namespace testing_support
