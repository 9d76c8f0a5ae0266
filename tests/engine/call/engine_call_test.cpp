// What a stopped call leaves in VELTS.BMS: its message, cut to the 255 characters a line
// of a text file holds.
#include "engine/call/engine_call.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/run/run_engine.h"
#include "support/engine_folder.h"
#include "support/engine_messages.h"
#include "support/run_fixture.h"

namespace {

using testing_support::EngineFolder;
using testing_support::RunFixture;

// A message of the length: the digits 0 to 9 over and over, its last character an 'E'.
std::string MessageOfLength(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i + 1 < length; ++i) text += static_cast<char>('0' + i % 10);
    return text + "E";
}

TEST(EngineCall, AStopWritesAtMost255CharactersOfItsMessage) {
    struct Case {
        std::size_t length;
        std::size_t written;
    };
    for (const Case& c :
         std::initializer_list<Case>{{1, 1}, {254, 254}, {255, 255}, {256, 255}, {600, 255}}) {
        SCOPED_TRACE(c.length);
        RunFixture f;
        const std::string message = MessageOfLength(c.length);
        f.run.StopWithMessage(message);
        EXPECT_TRUE(f.run.Stopped());
        EXPECT_EQ(f.folder.Message(), message.substr(0, c.written));
    }
}

// The path of a folder deep enough makes the open failure's message longer than a line.
TEST(EngineCall, AFileMessageWithALongPathIsCutAtTheLine) {
    EngineFolder outer;
    std::string folder = outer.dir.Path();
    while (folder.size() < 300) folder += std::string(40, 'o') + "/";
    std::filesystem::create_directories(folder);
    os::ProgramFiles files(folder);
    engine::EngineServices services{files,       outer.keyboard, outer.speaker,
                                    outer.clock, outer.heap,     outer.printer};
    engine::RunEngine(testing_support::ComputeRequest(), services);
    const std::string full = testing_support::SystemFileOpenFailed(folder + "VELTS.TRS");
    ASSERT_GT(full.size(), 255u);
    EXPECT_EQ(testing_support::ReadBytes(folder + "VELTS.BMS"), full.substr(0, 255));
}

}  // namespace
