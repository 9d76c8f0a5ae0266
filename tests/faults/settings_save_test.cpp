// A settings save whose flush to the disk fails, as on a full disk: the program ends with
// its I/O error report, and the old file stays whole with nothing beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faults/fault_injector.h"
#include "input/settings_file.h"
#include "program/state/program_state.h"
#include "support/console_on_stderr.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadBytes;

TEST(SettingsSaveDeathTest, AFlushThatFailsEndsTheProgramAndLeavesTheOldFile) {
    testing_support::TempDir dir;
    program::ProgramState state{os::ProgramFiles(dir.Path())};
    const std::string old(96, '\x7F');
    testing_support::WriteBytes(state.paths.settings, old);
    state.system.matchCount = 12;
    EXPECT_EXIT(testing_support::WithConsoleOnStderr([&] {
                    faults::Arm(1, faults::Fault::kDiskFull);  // the save's first fsync
                    input::ProcessSettings(state, input::SettingsMode::kSave, false, nullptr);
                    if (!faults::Struck()) std::_Exit(0);
                }),
                testing::ExitedWithCode(101), testing_support::IoErrorReport(101));
    EXPECT_EQ(ReadBytes(state.paths.settings), old);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"VELTS.EST"});
}

}  // namespace
