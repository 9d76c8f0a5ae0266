/*
 * Drives a two-menu application with scripted keys and mouse events and checks the characters and
 * colours on the screen and the command numbers that reach a log on the desktop. A test queues its
 * events first, then runs the loop, then compares. The expected command lists are exact, so input
 * that should run nothing is covered too: an extra command would show up in them.
 */
#include <gtest/gtest.h>

#include "platform/os/cp437.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::CommandLog;
using testing_support::UiFixture;

struct MenuFixture : UiFixture, ::testing::Test {
    std::vector<std::uint16_t> commands;
    void SetUp() override {
        Menu menu = {
            {"~D~atei",
             {{"~N~eu", "F3", keys::kF3, 201}, {"~B~eenden", "Alt-X", keys::kAltX, cm::kQuit}}},
            {"~F~enster",
             {{"~E~ins", "", 0, 202},
              MenuItem::Separator(),
              {"~Z~wei", "Strg-F6", keys::kCtrlF6, 203}}},
        };
        // F9 and 204 are on the status line only, so a 204 in the log can't have come from a menu
        // item; Alt-X is in both places.
        Start(std::move(menu),
              {{"~Alt-X~ Ende", keys::kAltX, cm::kQuit}, {"~F9~ Neun", 0x4300, 204}});
        app->Desktop().Insert(std::make_unique<CommandLog>(commands));
    }
    // Columns 8 to 24 are the full width of the Fenster box, frame included.
    std::string BoxRow(int y) { return Row(y, 8, 17); }
};

TEST_F(MenuFixture, BarAndOpenSubmenuShowTheirTextsAndKeys) {
    events.Keys({keys::AltCode('F')});
    RunScript();
    EXPECT_EQ(Row(0, 0, 20), "  Datei  Fenster    ");
    EXPECT_EQ(screen.Cell(2, 0).attr, MakeAttr(kRed, kLightGray));  // D
    EXPECT_EQ(screen.Cell(8, 0).attr, MakeAttr(kBlack, kGreen));    // open title
    EXPECT_EQ(screen.Cell(9, 0).attr, MakeAttr(kRed, kGreen));      // its F
    EXPECT_EQ(BoxRow(1), cp437::FromUtf8("┌───────────────┐"));
    EXPECT_EQ(BoxRow(2), cp437::FromUtf8("│ Eins          │"));
    EXPECT_EQ(BoxRow(3), cp437::FromUtf8("├───────────────┤"));
    EXPECT_EQ(BoxRow(4), cp437::FromUtf8("│ Zwei  Strg-F6 │"));
    EXPECT_EQ(BoxRow(5), cp437::FromUtf8("└───────────────┘"));
    // The box starts at column 8, so the frame and a blank put the items' first letters at column
    // 10.
    EXPECT_EQ(screen.Cell(10, 2).attr, MakeAttr(kRed, kGreen));  // highlighted item, its E
    EXPECT_EQ(screen.Cell(10, 4).attr, MakeAttr(kRed, kLightGray));
}

TEST_F(MenuFixture, KeysMoveRunAndClose) {
    events.Keys({keys::AltCode('F'), keys::kDown, keys::kEnter});  // the separator is skipped
    // Right goes from the open Datei to Fenster with its first item highlighted, so Enter gives
    // 202.
    events.Keys({keys::AltCode('D'), keys::kRight, keys::kEnter});
    events.Keys({keys::kF10, keys::kRight, keys::kUp, keys::kEnter});  // round to the last item
    events.Keys({keys::AltCode('F'), 0x1265});                         // its letter, 'e'
    events.Keys({keys::AltCode('F'), keys::kEsc, keys::kEnter});       // closed: Enter is no item
    RunScript();
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{203, 202, 203, 202}));
    EXPECT_EQ(app->Children().size(), 3u);  // no box is left
}

TEST_F(MenuFixture, ItemKeysWorkWhileTheMenuIsClosed) {
    events.Keys({keys::kF3, keys::kCtrlF6, keys::kF1});
    RunScript();
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{201, 203}));
}

TEST_F(MenuFixture, MouseOpensRunsAndCloses) {
    events.Click({10, 0});                                    // Fenster
    events.Click({12, 4});                                    // Zwei
    events.Click({3, 0});                                     // Datei
    events.Click({40, 15});                                   // elsewhere: closes, runs nothing
    events.Add(Event::Mouse(EventType::kMouseDown, {3, 0}));  // drag down into the box
    // Crossing the bar with the button held switches to Fenster; releasing over Eins then runs
    // 202.
    events.Add(Event::Mouse(EventType::kMouseMove, {10, 0}));
    events.Add(Event::Mouse(EventType::kMouseMove, {12, 2}));
    events.Add(Event::Mouse(EventType::kMouseUp, {12, 2}));
    RunScript();
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{203, 202}));
    EXPECT_EQ(app->MenuBar().OpenIndex(), -1);
}

TEST_F(MenuFixture, StatusLineTurnsKeysAndClicksIntoCommands) {
    app->Redraw();
    EXPECT_EQ(Row(24, 0, 20), " Alt-X Ende  F9 Neun");
    EXPECT_EQ(screen.Cell(1, 24).attr, MakeAttr(kRed, kLightGray));
    EXPECT_EQ(screen.Cell(7, 24).attr, MakeAttr(kBlack, kLightGray));
    events.Keys({0x4300});
    // Column 15 is the blank between F9 and Neun: the whole item answers, not just its letters.
    events.Click({15, 24});
    events.Add(Event::Mouse(EventType::kMouseDown, {15, 24}));  // released elsewhere
    events.Add(Event::Mouse(EventType::kMouseUp, {15, 10}));
    events.Click({2, 24});  // Alt-X Ende: quits
    events.Keys({0x4300});
    app->Run();
    // One 204 comes from the key and one from the full click; the press released in row 10 adds
    // none.
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{204, 204}));
    EXPECT_FALSE(events.Dry());  // the last key was never read
}

}  // namespace
}  // namespace ui
