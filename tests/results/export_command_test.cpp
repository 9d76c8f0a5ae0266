#include "results/export_command.h"

#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "support/dialog_picture.h"
#include "support/reduced_system_fixture.h"
#include "support/shown_message.h"

namespace results {
namespace {

using testing_support::ReadBytes;
using testing_support::ReducedSystemFixture;
using testing_support::ShownMessage;
using testing_support::Typed;
namespace keys = ui::keys;

struct Export : ReducedSystemFixture, ::testing::Test {
    // "EXPORT" answered with the file's name typed over the one shown, then the keys.
    void ExportTo(const std::string& path, std::vector<std::uint16_t> keys) {
        std::vector<std::uint16_t> typed = Typed(path);
        typed.insert(typed.end(), keys.begin(), keys.end());
        Start();
        events.atPause = [this] { screens.push_back(testing_support::ScreenRows(screen)); };
        for (std::uint16_t code : typed) events.script.Add(ui::Event::Key(code));
        events.script.Idle();
        events.script.Keys({keys::kEnter});  // the box that follows
        ExportCommand(Context());
    }
};

TEST_F(Export, RefusedInItsOwnWordsWithoutAValidResult) {
    Reduced({"102", "1  "}, {1, 3});
    state.lastResult.valid = false;
    StartScripted({{keys::kEnter}});
    ExportCommand(Context());
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(
        ShownMessage(screens[0]),
        testing_support::MessageOf(
            "Error", cp437::FromUtf8("Export nicht möglich. Bitte neue Kürzung durchführen !")));
    EXPECT_EQ(speaker.log.size(), 5u);
}

TEST_F(Export, WritesTheChosenFormatInThePlayersDrawCharacter) {
    Reduced({"102", "1  ", "10 "}, {1, 4, 6}, 'X');
    const std::string path = dir.File("schein.csv");
    ExportTo(path, {keys::AltCode('C'), keys::kEnter});
    EXPECT_EQ(ReadBytes(path), "Reihe,Spiel 1,Spiel 2,Spiel 3\n1,1,1,1\n2,X,1,X\n3,2,1,X\n");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_NE(ShownMessage(screens[0]).find("3 Tipreihen geschrieben in"), std::string::npos);
}

TEST_F(Export, NeverOverAFileOfTheProgram) {
    Reduced({"102", "1  "}, {1, 3});
    const std::string rows = ReadBytes(state.paths.rowNumbers);
    ExportTo(state.paths.rowNumbers, {keys::kEnter});
    EXPECT_EQ(ReadBytes(state.paths.rowNumbers), rows);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(ShownMessage(screens[0]),
              testing_support::MessageOf(
                  "Error", "Export nicht in eine Datei des Programms: " + state.paths.rowNumbers));
    EXPECT_EQ(speaker.log.size(), 5u);
}

}  // namespace
}  // namespace results
