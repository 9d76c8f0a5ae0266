// A full disk as a script meets it: the reduction names the full disk and the file that
// found no room, whichever of its files that is, and the earlier result stays as it was. A
// folder whose files' paths would be longer than the system takes is refused as a wrong call.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/disk_full.h"
#include "support/temp_dir.h"
#include "veltron_command.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kEarlier = {"reduce", "102", "10", "1", "02"};
const std::vector<std::string> kChanged = {"reduce", "102", "102", "102", "102", "102"};

// The folder's files but the settings, which take the entry of every reduction first.
std::map<std::string, std::string> ResultFiles(const std::string& folder) {
    std::map<std::string, std::string> files = FolderFiles(folder);
    files.erase("VELTS.EST");
    return files;
}

// Each file of the reduction needs a page: the new system record, the message file, the
// report, the rows and the seal, one after the other.
TEST(FullDisk, IsNamedWithTheFileThatFoundNoRoomAndTheEarlierResultStays) {
    testing_support::SmallDisk disk;
    if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
    const std::string folder = disk.Path() + "D/";
    const struct {
        std::size_t freePages;
        const char* file;  // none: the run has the room it needs
    } cases[] = {
        {1, "VELTS.BMS"}, {2, "VELTS.BLD"}, {3, "VELTS.TRD"}, {4, "VELTS.TRP"}, {5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.freePages) + " pages free");
        fs::remove_all(folder);
        ASSERT_EQ(RunVeltron(folder, kEarlier).status, 0);
        const auto before = ResultFiles(folder);
        ASSERT_TRUE(disk.LeaveFree(c.freePages));
        const CommandRun run = RunVeltron(folder, kChanged);
        disk.Unfill();
        if (!c.file) {
            EXPECT_EQ(run.errors, "");
            EXPECT_EQ(run.status, 0);
            EXPECT_NE(ResultFiles(folder), before);
            continue;
        }
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.errors, "Datenträger voll. " + folder + c.file + "\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(ResultFiles(folder), before);
    }
}

// The longest folder path taken leaves room for the longest temporary name of a file of the
// set within the system's limit of a path; one character more is refused before any folder
// is made.
TEST(FullDisk, AFolderPathTooLongForTheSystemIsAWrongCall) {
    testing_support::TempDir scratch;
    // The folder's path of `length` characters, its trailing '/' included, in folders
    // whose names the system takes.
    auto folderOf = [&scratch](std::size_t length, char letter) {
        std::string path = scratch.Path();
        while (path.size() < length)
            path += std::string(std::min<std::size_t>(200, length - path.size() - 1), letter) + "/";
        return path;
    };
    const std::string longest = folderOf(4050, 'a');
    EXPECT_EQ(RunVeltron(longest, kEarlier).status, 0);
    EXPECT_TRUE(fs::exists(longest + "VELTS.TRD"));
    for (std::size_t length : {4051, 4092, PATH_MAX + 10}) {
        SCOPED_TRACE(length);
        const std::string folder = folderOf(length, 'b');
        const CommandRun run = RunVeltron(folder, kEarlier);
        // Cut in its middle to the 80 columns of a console line.
        EXPECT_EQ(run.errors, "Der Pfad des Ordners " + folder.substr(0, 21) + "..." +
                                  folder.substr(folder.size() - 22) + " ist zu lang.\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(scratch.Names(), std::vector<std::string>{std::string(200, 'a')});
    }
}

}  // namespace
}  // namespace e2e
