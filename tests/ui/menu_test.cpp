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
        start(std::move(menu),
              {{"~Alt-X~ Ende", keys::kAltX, cm::kQuit}, {"~F9~ Neun", 0x4300, 204}});
        app->desktop().insert(std::make_unique<CommandLog>(commands));
    }
    std::string boxRow(int y) { return row(y, 8, 17); }
};

TEST_F(MenuFixture, BarAndOpenSubmenuShowTheirTextsAndKeys) {
    events.keys({keys::AltCode('F')});
    runScript();
    EXPECT_EQ(row(0, 0, 20), "  Datei  Fenster    ");
    EXPECT_EQ(screen.cell(2, 0).attr, MakeAttr(kRed, kLightGray));  // D
    EXPECT_EQ(screen.cell(8, 0).attr, MakeAttr(kBlack, kGreen));    // open title
    EXPECT_EQ(screen.cell(9, 0).attr, MakeAttr(kRed, kGreen));      // its F
    EXPECT_EQ(boxRow(1), cp437::FromUtf8("┌───────────────┐"));
    EXPECT_EQ(boxRow(2), cp437::FromUtf8("│ Eins          │"));
    EXPECT_EQ(boxRow(3), cp437::FromUtf8("├───────────────┤"));
    EXPECT_EQ(boxRow(4), cp437::FromUtf8("│ Zwei  Strg-F6 │"));
    EXPECT_EQ(boxRow(5), cp437::FromUtf8("└───────────────┘"));
    EXPECT_EQ(screen.cell(10, 2).attr, MakeAttr(kRed, kGreen));  // highlighted item, its E
    EXPECT_EQ(screen.cell(10, 4).attr, MakeAttr(kRed, kLightGray));
}

TEST_F(MenuFixture, KeysMoveRunAndClose) {
    events.keys({keys::AltCode('F'), keys::kDown, keys::kEnter});  // the separator is skipped
    events.keys({keys::AltCode('D'), keys::kRight, keys::kEnter});
    events.keys({keys::kF10, keys::kRight, keys::kUp, keys::kEnter});  // round to the last item
    events.keys({keys::AltCode('F'), 0x1265});                         // its letter, 'e'
    events.keys({keys::AltCode('F'), keys::kEsc, keys::kEnter});       // closed: Enter is no item
    runScript();
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{203, 202, 203, 202}));
    EXPECT_EQ(app->children().size(), 3u);  // no box is left
}

TEST_F(MenuFixture, ItemKeysWorkWhileTheMenuIsClosed) {
    events.keys({keys::kF3, keys::kCtrlF6, keys::kF1});
    runScript();
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{201, 203}));
}

TEST_F(MenuFixture, MouseOpensRunsAndCloses) {
    events.click({10, 0});                                    // Fenster
    events.click({12, 4});                                    // Zwei
    events.click({3, 0});                                     // Datei
    events.click({40, 15});                                   // elsewhere: closes, runs nothing
    events.add(Event::Mouse(EventType::kMouseDown, {3, 0}));  // drag down into the box
    events.add(Event::Mouse(EventType::kMouseMove, {10, 0}));
    events.add(Event::Mouse(EventType::kMouseMove, {12, 2}));
    events.add(Event::Mouse(EventType::kMouseUp, {12, 2}));
    runScript();
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{203, 202}));
    EXPECT_EQ(app->menuBar().openIndex(), -1);
}

TEST_F(MenuFixture, StatusLineTurnsKeysAndClicksIntoCommands) {
    app->redraw();
    EXPECT_EQ(row(24, 0, 20), " Alt-X Ende  F9 Neun");
    EXPECT_EQ(screen.cell(1, 24).attr, MakeAttr(kRed, kLightGray));
    EXPECT_EQ(screen.cell(7, 24).attr, MakeAttr(kBlack, kLightGray));
    events.keys({0x4300});
    events.click({15, 24});
    events.add(Event::Mouse(EventType::kMouseDown, {15, 24}));  // released elsewhere
    events.add(Event::Mouse(EventType::kMouseUp, {15, 10}));
    events.click({2, 24});  // Alt-X Ende: quits
    events.keys({0x4300});
    app->run();
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{204, 204}));
    EXPECT_FALSE(events.dry());  // the last key was never read
}

}  // namespace
}  // namespace ui
