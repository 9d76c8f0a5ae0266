#include <gtest/gtest.h>

#include <cstdio>

#include "platform/os/cp437.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "shell/base_window.h"
#include "shell/commands.h"
#include "shell/info_window.h"
#include "support/shell_fixture.h"
#include "support/ui_fixture.h"

namespace shell {
namespace {

using testing_support::ShellFixture;
using ui::MakeAttr;
namespace keys = ui::keys;

constexpr ui::Attr kBar = MakeAttr(ui::kBlack, ui::kLightGray);
constexpr ui::Attr kBarLetter = MakeAttr(ui::kRed, ui::kLightGray);
constexpr ui::Attr kLit = MakeAttr(ui::kBlack, ui::kGreen);
constexpr ui::Attr kLitLetter = MakeAttr(ui::kRed, ui::kGreen);

std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

struct StartedApp : ShellFixture, ::testing::Test {
    void SetUp() override {
        clock.set({2024, 5, 1, 9, 5, 0});
        start();
    }
};

TEST_F(StartedApp, MenuBarClockStatusLineAndFreeMemory) {
    run();
    EXPECT_EQ(row(0), Padded("  -  Datei  Fenster  Optionen  Hilfe", 71) + "09:05:00 ");
    for (int x : {2, 5, 12, 21, 31}) EXPECT_EQ(screen.cell(x, 0).attr, kBarLetter) << x;
    for (int x : {1, 6, 40, 71, 79}) EXPECT_EQ(screen.cell(x, 0).attr, kBar) << x;

    char figure[8];
    std::snprintf(figure, sizeof figure, "%7zu", state.heap.freeTotal());
    EXPECT_EQ(row(24), Padded(cp437::FromUtf8(" Alt-X Beenden  Alt-F3 Schließen "), 55) +
                           "Freier Speicher :" + figure + " ");
    for (int x : {1, 5, 16, 21}) EXPECT_EQ(screen.cell(x, 24).attr, kBarLetter) << x;
    for (int x : {7, 23, 55, 78, 79}) EXPECT_EQ(screen.cell(x, 24).attr, kBar) << x;
}

TEST_F(StartedApp, BaseWindowIsZoomedWithTheEmblemInItsMiddle) {
    run();
    ASSERT_EQ(windows(), 1);
    auto* base = dynamic_cast<BaseWindow*>(app->desktop().current());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->bounds(), (ui::Rect{0, 0, 80, 23}));
    const char* emblem[] = {"BB......BB", ".BB....BB.", "..BB..BB..", "...BBBB...", "....BB...."};
    const ui::Attr passiveCyan = MakeAttr(ui::kLightGray, ui::kCyan);
    for (int r = 0; r < 5; ++r) {
        int y = 1 + 8 + r;  // window row 8 + r, the window starting in screen row 1
        std::string expected;
        for (const char* c = emblem[r]; *c; ++c) expected.push_back(*c == 'B' ? '\xDB' : ' ');
        EXPECT_EQ(row(y, 35, 10), expected) << r;
        for (int x = 35; x < 45; ++x)
            EXPECT_EQ(screen.cell(x, y).attr, passiveCyan) << x << "," << y;
        EXPECT_EQ(row(y, 34, 1), " ");
        EXPECT_EQ(row(y, 45, 1), " ");
    }
    EXPECT_EQ(row(1, 0, 1), "\xC9");
    EXPECT_EQ(screen.cell(0, 1).attr, MakeAttr(ui::kWhite, ui::kCyan));
}

struct SubmenuCase {
    std::uint16_t key;
    int x;
    std::vector<const char*> rows;
};

TEST_F(StartedApp, SubmenusShowTheirItemsHotLettersAndKeys) {
    const SubmenuCase cases[] = {
        {keys::AltCode('-'), 1, {"┌───────────────┐", "│ Info über  F2 │", "└───────────────┘"}},
        {keys::AltCode('D'), 4, {"┌────────────────┐", "│ Beenden  Alt-X │", "└────────────────┘"}},
        {keys::AltCode('F'),
         11,
         {"┌───────────────────────────┐", "│ Eingeben               F3 │",
          "│ Aendern                F4 │", "│ Auswaehlen             F5 │",
          "├───────────────────────────┤", "│ Grundfenster        Alt-G │",
          "├───────────────────────────┤", "│ Tipreihen              F6 │",
          "│ Drucken           Strg-F6 │", "│ Gewinnermittlung       F7 │",
          "└───────────────────────────┘"}},
        {keys::AltCode('O'),
         20,
         {"┌───────────────────────┐", "│ Anzahl Spiele...      │", "│ Nullzeichen...        │",
          "├───────────────────────┤", "│ Einstellung laden     │", "│ Einstellung speichern │",
          "│ Autospeichern...      │", "└───────────────────────┘"}},
        {keys::AltCode('H'), 30, {"┌───────────┐", "│ Hilfe  F1 │", "└───────────┘"}},
    };
    for (const SubmenuCase& c : cases) {
        keys({c.key});
        run();
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            std::string expected = cp437::FromUtf8(c.rows[r]);
            EXPECT_EQ(row(1 + static_cast<int>(r), c.x, static_cast<int>(expected.size())),
                      expected)
                << c.x << " row " << r;
        }
        keys({keys::kEsc});
    }
}

TEST_F(StartedApp, HotLettersOfTheItemsAreHighlighted) {
    keys({keys::AltCode('F')});
    run();
    // Column of the hot letter in the box at x = 11, and whether the item is the lit one.
    const struct {
        int y, x;
        bool lit;
    } letters[] = {{2, 13, true},  {3, 13, false}, {4, 14, false}, {6, 13, false},
                   {8, 13, false}, {9, 13, false}, {10, 15, false}};
    for (auto l : letters)
        EXPECT_EQ(screen.cell(l.x, l.y).attr, l.lit ? kLitLetter : kBarLetter) << l.y;
    EXPECT_EQ(screen.cell(12, 2).attr, kLit);
    EXPECT_EQ(screen.cell(11, 2).attr, kBar);  // the box's border
    keys({keys::kEsc, keys::AltCode('O')});
    run();
    const struct {
        int y, x;
        bool lit;
    } options[] = {{2, 22, true}, {3, 22, false}, {5, 34, false}, {6, 34, false}, {7, 24, false}};
    for (auto l : options)
        EXPECT_EQ(screen.cell(l.x, l.y).attr, l.lit ? kLitLetter : kBarLetter) << l.y;
}

TEST_F(StartedApp, F2OpensAFurtherInfoWindowEachTimeAndAltF3ClosesTheFocusedOne) {
    keys({keys::kF2, keys::kF2});
    run();
    ASSERT_EQ(windows(), 3);
    const auto& children = app->desktop().children();
    auto* first = dynamic_cast<InfoWindow*>(children[2].get());
    auto* second = dynamic_cast<InfoWindow*>(children[3].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->bounds(), second->bounds());
    EXPECT_EQ(app->desktop().current(), second);

    keys({keys::kAltF3});
    run();
    EXPECT_EQ(windows(), 2);
    EXPECT_EQ(app->desktop().current(), first);
    keys({keys::kAltF3, keys::kAltF3, keys::kAltF3});  // the last one meets an empty desktop
    run();
    EXPECT_EQ(windows(), 0);
    EXPECT_EQ(row(12, 0, 3), "\xB0\xB0\xB0");

    keys({keys::kAltG});
    run();
    ASSERT_EQ(windows(), 1);
    EXPECT_EQ(app->desktop().current()->bounds(), (ui::Rect{0, 0, 80, 23}));
}

TEST_F(StartedApp, InfoWindowShowsTheTitleAndTwoLines) {
    keys({keys::kF2});
    run();
    EXPECT_EQ(app->desktop().current()->bounds(), (ui::Rect{21, 4, 57, 19}));
    // Window row r is screen row 5 + r, window column c screen column 21 + c.
    EXPECT_EQ(row(10, 29, 20), "VELTRON  Version 3.0");
    EXPECT_EQ(screen.cell(29, 10).attr, MakeAttr(ui::kYellow, ui::kBlue));
    EXPECT_EQ(row(12, 25, 28), cp437::FromUtf8("Systeme für die Fußballwette"));
    EXPECT_EQ(screen.cell(25, 12).attr, MakeAttr(ui::kLightGreen, ui::kBlue));
    EXPECT_EQ(row(14, 26, 26), "Nutzung auf eigene Gefahr.");
    EXPECT_EQ(screen.cell(26, 14).attr, MakeAttr(ui::kWhite, ui::kBlue));
    EXPECT_EQ(row(5, 21, 36), cp437::FromUtf8("╔═[■]══════════ INFO ══════════[↑]═╗"));
}

TEST_F(StartedApp, MenuItemsRunTheirCommandsAndBeendenQuits) {
    keys(
        {keys::AltCode('F'), keys::kDown, keys::kDown, keys::kDown, keys::kEnter});  // Grundfenster
    keys({keys::AltCode('-'), keys::kEnter});                                        // Info über
    run();
    EXPECT_EQ(windows(), 3);
    keys({keys::AltCode('D'), keys::kEnter, keys::kF2});
    app->run();
    EXPECT_EQ(windows(), 3);  // quit at once: the F2 behind it is never handled
    EXPECT_FALSE(events.script.dry());
}

// The command each key and each item's hot letter gives, as the program's handlers see it.
TEST_F(StartedApp, KeysAndHotLettersGiveTheProgramsCommands) {
    std::vector<std::uint16_t> commands;
    app->desktop().insert(std::make_unique<testing_support::CommandLog>(commands));
    keys({keys::kF1, keys::kF2, keys::kF3, keys::kF4, keys::kF5, keys::kAltG, keys::kF6,
          keys::kCtrlF6, keys::kF7});
    run();
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{cmHilfe, cmInfo, cmEingeben, cmAendern,
                                                    cmAuswaehlen, cmGrundfenster, cmTipreihen,
                                                    cmDrucken, cmGewinnermittlung}));
    const struct {
        char title;
        const char* letters;
        std::vector<std::uint16_t> commands;
    } submenus[] = {
        {'-', "i", {cmInfo}},
        {'F',
         "eaugtdw",
         {cmEingeben, cmAendern, cmAuswaehlen, cmGrundfenster, cmTipreihen, cmDrucken,
          cmGewinnermittlung}},
        {'O',
         "anlst",
         {cmAnzahlSpiele, cmNullzeichen, cmEinstellungLaden, cmEinstellungSpeichern,
          cmAutospeichern}},
        {'H', "h", {cmHilfe}},
    };
    for (const auto& submenu : submenus) {
        commands.clear();
        for (const char* c = submenu.letters; *c; ++c) {
            const auto letter = static_cast<std::uint8_t>(*c);
            keys({keys::AltCode(submenu.title),
                  static_cast<std::uint16_t>(keys::ScanOfCharacter(letter) << 8 | letter)});
        }
        run();
        EXPECT_EQ(commands, submenu.commands) << submenu.title;
    }
}

TEST_F(StartedApp, ProgramCommandsAreHandledOthersPassThrough) {
    for (std::uint16_t command = cmEingeben; command <= cmAutospeichern; ++command) {
        if (command == cmInfo || command == cmGrundfenster) continue;
        ui::Event event = ui::Event::Command(command);
        app->handleEvent(event);
        EXPECT_EQ(event.what, ui::EventType::kNothing) << command;
    }
    EXPECT_EQ(windows(), 1);
    ui::Event foreign = ui::Event::Command(200);
    app->handleEvent(foreign);
    EXPECT_EQ(foreign.what, ui::EventType::kCommand);
    EXPECT_EQ(foreign.command, 200);

    ui::Event info = ui::Event::Command(cmInfo);
    app->handleEvent(info);
    ASSERT_EQ(windows(), 2);
    ui::Event zoom = ui::Event::Command(ui::cm::kZoom);  // not the program's: the window takes it
    app->handleEvent(zoom);
    EXPECT_EQ(app->desktop().current()->bounds(), (ui::Rect{0, 0, 80, 23}));
}

TEST_F(StartedApp, ScreenExtentFollowsTheTerminalSize) {
    EXPECT_EQ(state.screenExtent, (ui::Rect{0, 0, 80, 25}));
    events.script.add(ui::Event::Resize({100, 30}));
    run();
    EXPECT_EQ(state.screenExtent, (ui::Rect{0, 0, 100, 30}));
    EXPECT_EQ(row(0, 91, 9), "09:05:00 ");
    EXPECT_EQ(row(29, 75, 17), "Freier Speicher :");
}

}  // namespace
}  // namespace shell
