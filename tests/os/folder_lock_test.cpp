#include "platform/os/folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/temp_dir.h"

using Outcome = os::FolderLock::Outcome;
using testing_support::TempDir;
using testing_support::WriteBytes;

// flock belongs to the open file description: a second open in this process stands for a
// second program.
TEST(FolderLock, OneHolderPerFolderWhateverNamesItUntilItLetsGo) {
    TempDir dir;
    TempDir other;
    std::filesystem::create_directory_symlink(dir.Path(), other.File("link"));
    std::optional<os::FolderLock> first(std::in_place, dir.Path());
    ASSERT_EQ(first->GetOutcome(), Outcome::kHeld);
    EXPECT_EQ(os::FolderLock(dir.Path()).GetOutcome(), Outcome::kHeldElsewhere);
    EXPECT_EQ(os::FolderLock(other.File("link")).GetOutcome(), Outcome::kHeldElsewhere);
    EXPECT_EQ(os::FolderLock(other.Path()).GetOutcome(), Outcome::kHeld);
    first.reset();
    EXPECT_EQ(os::FolderLock(dir.Path()).GetOutcome(), Outcome::kHeld);
}

// Nothing there to share: the program goes on and meets the failure at its own files.
TEST(FolderLock, AFolderThatCannotBeOpenedIsNoOtherHolder) {
    TempDir dir;
    WriteBytes(dir.File("file"), "x");
    for (const char* name : {"missing", "file"}) {
        EXPECT_EQ(os::FolderLock(dir.File(name)).GetOutcome(), Outcome::kUnavailable) << name;
    }
}
