#pragma once
// An ordinary user, for the tests that need permission bits to bite: the tests run as root,
// whom a folder's mode does not stop. The user is "nobody", where the system has it and this
// process may act as it.
#include <sys/types.h>

#include <optional>
#include <string>

namespace testing_support {

struct OrdinaryUser {
    uid_t uid = 0;
    gid_t gid = 0;
};

// Nothing when the tests do not run as root or the system has no user "nobody".
std::optional<OrdinaryUser> FindOrdinaryUser();

// Gives the folder to the user with the mode; false when the system refuses.
bool GiveFolderTo(const OrdinaryUser& user, const std::string& folder, mode_t mode);

// Makes this process the user for good, without any other group: for a child process.
// False when the system refuses.
bool BecomeUser(const OrdinaryUser& user);

// The user and the command that runs a program as the user (with its arguments after it,
// quoted); nothing where there is no such user or the system has no setpriv.
struct UserCommand {
    OrdinaryUser user;
    std::string runAs;
};
std::optional<UserCommand> FindUserCommand();

// Why a test that needs FindUserCommand() is skipped without it.
inline constexpr const char* kNoUserCommand =
    "running the program as an ordinary user needs root, the user nobody and /usr/bin/setpriv";

}  // namespace testing_support
