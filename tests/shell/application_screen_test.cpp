#include <gtest/gtest.h>

#include <cstdio>

#include "platform/os/cp437.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"
#include "program/commands/commands.h"
#include "shell/base_window.h"
#include "shell/info_window.h"
#include "support/screen_text.h"
#include "support/shell_fixture.h"
#include "support/ui_fixture.h"

namespace shell {
namespace {

using testing_support::Padded;

using testing_support::ShellFixture;
using ui::MakeAttr;
namespace keys = ui::keys;

// kBar is the plain text of bars and menus and kLit the selected item; the two Letter colours mark
// hot letters and the key names in the status line.
constexpr ui::Attr kBar = MakeAttr(ui::kBlack, ui::kLightGray);
constexpr ui::Attr kBarLetter = MakeAttr(ui::kRed, ui::kLightGray);
constexpr ui::Attr kLit = MakeAttr(ui::kBlack, ui::kGreen);
constexpr ui::Attr kLitLetter = MakeAttr(ui::kRed, ui::kGreen);

struct StartedApp : ShellFixture, ::testing::Test {
    void SetUp() override {
        // The time is set before Start, so the menu bar's clock reads 09:05:00 in the first
        // picture.
        clock.Set({2024, 5, 1, 9, 5, 0});
        Start();
    }
};

TEST_F(StartedApp, MenuBarClockStatusLineAndFreeMemory) {
    RunScript();
    EXPECT_EQ(Row(0), Padded("  -  Datei  Fenster  Optionen  Hilfe", 71) + "09:05:00 ");
    // Columns of the first character of the five titles, the dash included; the next line samples
    // gaps, a plain letter and the clock.
    for (int x : {2, 5, 12, 21, 31}) EXPECT_EQ(screen.Cell(x, 0).attr, kBarLetter) << x;
    for (int x : {1, 6, 40, 71, 79}) EXPECT_EQ(screen.Cell(x, 0).attr, kBar) << x;

    // Room for seven digits and the closing zero; snprintf would cut a longer figure. The 55
    // padded columns, the label's 17, the 7 digits and a blank fill the 80 columns.
    char figure[8];
    std::snprintf(figure, sizeof figure, "%7zu", state.heap.FreeTotal());
    EXPECT_EQ(Row(24), Padded(cp437::FromUtf8(" Alt-X Beenden  Alt-F3 Schließen "), 55) +
                           "Freier Speicher :" + figure + " ");
    for (int x : {1, 5, 16, 21}) EXPECT_EQ(screen.Cell(x, 24).attr, kBarLetter) << x;
    for (int x : {7, 23, 55, 78, 79}) EXPECT_EQ(screen.Cell(x, 24).attr, kBar) << x;
}

TEST_F(StartedApp, BaseWindowIsZoomedWithTheEmblemInItsMiddle) {
    RunScript();
    ASSERT_EQ(Windows(), 1);
    auto* base = dynamic_cast<BaseWindow*>(app->Desktop().Current());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Bounds(), (ui::Rect{0, 0, 80, 23}));
    // B stands for the full block, 0xDB in CP437. The ten columns start at (80 - 10) / 2 = 35, and
    // the checks at 34 and 45 make sure nothing is drawn beside them.
    const char* emblem[] = {"BB......BB", ".BB....BB.", "..BB..BB..", "...BBBB...", "....BB...."};
    const ui::Attr passiveCyan = MakeAttr(ui::kLightGray, ui::kCyan);
    for (int r = 0; r < 5; ++r) {
        int y = 1 + 8 + r;  // window row 8 + r, the window starting in screen row 1
        std::string expected;
        for (const char* c = emblem[r]; *c; ++c) expected.push_back(*c == 'B' ? '\xDB' : ' ');
        EXPECT_EQ(Row(y, 35, 10), expected) << r;
        for (int x = 35; x < 45; ++x)
            EXPECT_EQ(screen.Cell(x, y).attr, passiveCyan) << x << "," << y;
        EXPECT_EQ(Row(y, 34, 1), " ");
        EXPECT_EQ(Row(y, 45, 1), " ");
    }
    EXPECT_EQ(Row(1, 0, 1), "\xC9");
    EXPECT_EQ(screen.Cell(0, 1).attr, MakeAttr(ui::kWhite, ui::kCyan));
}

// key opens the submenu, x is the left column of its box, and rows are its lines from screen row 1
// down, with frame and separators.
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
          "│ Verbessern             F9 │", "├───────────────────────────┤",
          "│ Grundfenster        Alt-G │", "├───────────────────────────┤",
          "│ Tipreihen              F6 │", "│ Drucken           Strg-F6 │",
          "│ Gewinnermittlung       F7 │", "│ Garantie               F8 │",
          "│ Exportieren...      Alt-E │", "└───────────────────────────┘"}},
        {keys::AltCode('O'),
         20,
         {"┌───────────────────────┐", "│ Anzahl Spiele...      │", "│ Nullzeichen...        │",
          "│ Einsatz...            │", "├───────────────────────┤", "│ Einstellung laden     │",
          "│ Einstellung speichern │", "│ Autospeichern...      │", "└───────────────────────┘"}},
        {keys::AltCode('H'), 30, {"┌───────────┐", "│ Hilfe  F1 │", "└───────────┘"}},
    };
    for (const SubmenuCase& c : cases) {
        Keys({c.key});
        RunScript();
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            std::string expected = cp437::FromUtf8(c.rows[r]);
            EXPECT_EQ(Row(1 + static_cast<int>(r), c.x, static_cast<int>(expected.size())),
                      expected)
                << c.x << " row " << r;
        }
        Keys({keys::kEsc});
    }
}

TEST_F(StartedApp, HotLettersOfTheItemsAreHighlighted) {
    Keys({keys::AltCode('F')});
    RunScript();
    // Column of the hot letter in the box at x = 11, and whether the item is the lit one.
    const struct {
        int y, x;
        bool lit;
    } letters[] = {{2, 13, true},  {3, 13, false},  {4, 14, false},  {5, 13, false}, {7, 13, false},
                   {9, 13, false}, {10, 13, false}, {11, 15, false}, {12, 15, false}};
    for (auto l : letters)
        EXPECT_EQ(screen.Cell(l.x, l.y).attr, l.lit ? kLitLetter : kBarLetter) << l.y;
    EXPECT_EQ(screen.Cell(12, 2).attr, kLit);
    EXPECT_EQ(screen.Cell(11, 2).attr, kBar);  // the box's border
    Keys({keys::kEsc, keys::AltCode('O')});
    RunScript();
    const struct {
        int y, x;
        bool lit;
    } options[] = {{2, 22, true},  {3, 22, false}, {4, 22, false},
                   {6, 34, false}, {7, 34, false}, {8, 24, false}};
    for (auto l : options)
        EXPECT_EQ(screen.Cell(l.x, l.y).attr, l.lit ? kLitLetter : kBarLetter) << l.y;
}

TEST_F(StartedApp, F2OpensAFurtherInfoWindowEachTimeAndAltF3ClosesTheFocusedOne) {
    Keys({keys::kF2, keys::kF2});
    RunScript();
    ASSERT_EQ(Windows(), 3);
    const auto& children = app->Desktop().Children();
    auto* first = dynamic_cast<InfoWindow*>(children[2].get());
    auto* second = dynamic_cast<InfoWindow*>(children[3].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Bounds(), second->Bounds());
    EXPECT_EQ(app->Desktop().Current(), second);

    Keys({keys::kAltF3});
    RunScript();
    EXPECT_EQ(Windows(), 2);
    EXPECT_EQ(app->Desktop().Current(), first);
    Keys({keys::kAltF3, keys::kAltF3, keys::kAltF3});  // the last one meets an empty desktop
    RunScript();
    EXPECT_EQ(Windows(), 0);
    // 0xB0 is the shaded character of the bare desktop.
    EXPECT_EQ(Row(12, 0, 3), "\xB0\xB0\xB0");

    Keys({keys::kAltG});
    RunScript();
    ASSERT_EQ(Windows(), 1);
    EXPECT_EQ(app->Desktop().Current()->Bounds(), (ui::Rect{0, 0, 80, 23}));
}

TEST_F(StartedApp, InfoWindowShowsTheTitleAndTwoLines) {
    Keys({keys::kF2});
    RunScript();
    EXPECT_EQ(app->Desktop().Current()->Bounds(), (ui::Rect{21, 4, 57, 19}));
    // Window row r is screen row 5 + r, window column c screen column 21 + c.
    EXPECT_EQ(Row(10, 29, 20), "VELTRON  Version 3.0");
    EXPECT_EQ(screen.Cell(29, 10).attr, MakeAttr(ui::kYellow, ui::kBlue));
    // The three lines are centred in the window's 36 columns: 20 characters start at 21 + 8 = 29,
    // 28 at 21 + 4 = 25 and 26 at 21 + 5 = 26.
    EXPECT_EQ(Row(12, 25, 28), cp437::FromUtf8("Systeme für die Fußballwette"));
    EXPECT_EQ(screen.Cell(25, 12).attr, MakeAttr(ui::kLightGreen, ui::kBlue));
    EXPECT_EQ(Row(14, 26, 26), "Nutzung auf eigene Gefahr.");
    EXPECT_EQ(screen.Cell(26, 14).attr, MakeAttr(ui::kWhite, ui::kBlue));
    EXPECT_EQ(Row(5, 21, 36), cp437::FromUtf8("╔═[■]══════════ INFO ══════════[↑]═╗"));
}

TEST_F(StartedApp, NarrowInfoAndTinyBaseWindowsKeepTheirTextInsideTheFrame) {
    Keys({keys::kF2});
    RunScript();
    auto* info = dynamic_cast<ui::Window*>(app->Desktop().Current());
    ASSERT_NE(info, nullptr);
    // Between the frame's sides 14 columns remain, so the title loses three characters at either
    // end.
    info->ResizeTo({16, 15});  // the title is 20 characters wide
    auto* base = app->Desktop().Insert(std::make_unique<BaseWindow>(ui::Rect{40, 2, 56, 8}));
    ASSERT_NE(base, nullptr);  // 16 x 6: the emblem's first row falls on the top line
    // The windows were changed directly and not by an event, so the screen has to be redrawn
    // before it is read.
    app->Redraw();
    // The info window: screen columns 21 to 36, rows 5 to 19; the base window columns 40
    // to 55, rows 3 to 8.
    for (int y = 6; y < 19; ++y) {
        EXPECT_EQ(Row(y, 21, 1), "\xB3") << y;
        EXPECT_EQ(Row(y, 36, 1), "\xB3") << y;
    }
    EXPECT_EQ(Row(10, 21, 16), cp437::FromUtf8("│TRON  Version │"));  // centred, cut
    EXPECT_EQ(Row(3, 40, 16), cp437::FromUtf8("╔═[■]══════[↑]═╗"));   // not the emblem
    // The emblem's five rows lie on window rows 0 to 4. The first gives way to the frame, and the
    // second appears here.
    EXPECT_EQ(Row(4, 40, 16), cp437::FromUtf8("║   ██    ██   ║"));
    EXPECT_EQ(Row(8, 40, 16), cp437::FromUtf8("╚═════════════─┘"));
}

TEST_F(StartedApp, MenuItemsRunTheirCommandsAndBeendenQuits) {
    Keys({keys::AltCode('F'), keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
    Keys({keys::AltCode('-'), keys::kEnter});  // Info über
    RunScript();
    EXPECT_EQ(Windows(), 3);
    Keys({keys::AltCode('D'), keys::kEnter, keys::kF2});
    app->Run();
    EXPECT_EQ(Windows(), 3);  // quit at once: the F2 behind it is never handled
    EXPECT_FALSE(events.script.Dry());
}

// The command each key and each item's hot letter gives, as the program's handlers see it.
TEST_F(StartedApp, KeysAndHotLettersGiveTheProgramsCommands) {
    std::vector<std::uint16_t> commands;
    app->Desktop().Insert(std::make_unique<testing_support::CommandLog>(commands));
    Keys({keys::kF1, keys::kF2, keys::kF3, keys::kF4, keys::kF5, keys::kF9, keys::kAltG, keys::kF6,
          keys::kCtrlF6, keys::kF7, keys::kF8, keys::kAltE});
    RunScript();
    EXPECT_EQ(
        commands,
        (std::vector<std::uint16_t>{
            program::cm::kHilfe, program::cm::kInfo, program::cm::kEingeben, program::cm::kAendern,
            program::cm::kAuswaehlen, program::cm::kVerbessern, program::cm::kGrundfenster,
            program::cm::kTipreihen, program::cm::kDrucken, program::cm::kGewinnermittlung,
            program::cm::kGarantie, program::cm::kExportieren}));
    const struct {
        char title;
        const char* letters;
        std::vector<std::uint16_t> commands;
    } submenus[] = {
        {'-', "i", {program::cm::kInfo}},
        {'F',
         "eauvgtdwrx",
         {program::cm::kEingeben, program::cm::kAendern, program::cm::kAuswaehlen,
          program::cm::kVerbessern, program::cm::kGrundfenster, program::cm::kTipreihen,
          program::cm::kDrucken, program::cm::kGewinnermittlung, program::cm::kGarantie,
          program::cm::kExportieren}},
        {'O',
         "anelst",
         {program::cm::kAnzahlSpiele, program::cm::kNullzeichen, program::cm::kEinsatz,
          program::cm::kEinstellungLaden, program::cm::kEinstellungSpeichern,
          program::cm::kAutospeichern}},
        {'H', "h", {program::cm::kHilfe}},
    };
    for (const auto& submenu : submenus) {
        commands.clear();
        for (const char* c = submenu.letters; *c; ++c) {
            const auto letter = static_cast<std::uint8_t>(*c);
            Keys({keys::AltCode(submenu.title),
                  static_cast<std::uint16_t>(keys::ScanOfCharacter(letter) << 8 | letter)});
        }
        RunScript();
        EXPECT_EQ(commands, submenu.commands) << submenu.title;
    }
}

// The keys in a dialog or a message box, as the help text tells them: the function keys and
// Alt-G do nothing there, Alt-F3 closes it as Esc does, and Alt-X ends the program from it.
TEST_F(StartedApp, InADialogOrABoxAltXEndsTheProgramAltF3ClosesItOtherKeysDoNothing) {
    state.lastResult.valid = false;  // so that F6 is refused with a message box
    const struct {
        const char* what;
        std::uint16_t opens;
    } shown[] = {{"the entry dialog", keys::kF3}, {"a message box", keys::kF6}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.what);
        // Pending events run first, so before is the picture ahead of the dialog or box. The hook
        // is set afterwards, or this run would add a picture of its own.
        RunScript();
        const std::vector<std::string> before = testing_support::ScreenRows(screen);
        std::vector<std::vector<std::string>> pictures;  // at each pause
        events.atPause = [&] { pictures.push_back(testing_support::ScreenRows(screen)); };
        Keys({c.opens});
        events.script.Idle();
        Keys({keys::kF1, keys::kF2, keys::kF3, keys::kF4, keys::kF5, keys::kF6, keys::kCtrlF6,
              keys::kF7, keys::kF8, keys::kAltG});
        events.script.Idle();
        Keys({keys::kAltF3});
        RunScript();
        // One picture for each of the two idle steps and one at the end of the script.
        ASSERT_EQ(pictures.size(), 3u);
        EXPECT_NE(pictures[0], before);       // shown
        EXPECT_EQ(pictures[1], pictures[0]);  // the keys did nothing
        EXPECT_EQ(pictures[2], before);       // closed
        EXPECT_EQ(Windows(), 1);
        // The hook refers to pictures, which ends with this round of the loop, so it has to be
        // removed before another script runs.
        events.atPause = nullptr;

        Start();
        Keys({c.opens, keys::kAltX, keys::kF2});
        app->Run();
        EXPECT_FALSE(events.script.Dry());  // ended at Alt-X: the F2 behind it is never read
        // The unread F2 has to go, or the next round would handle it; the ended program is then
        // started anew.
        events.script = {};
        Start();
    }
}

TEST_F(StartedApp, ProgramCommandsAreHandledOthersPassThrough) {
    for (std::uint16_t command = program::cm::kEingeben; command <= program::cm::kEinsatz;
         ++command) {
        if (command == program::cm::kInfo || command == program::cm::kHilfe ||
            command == program::cm::kTipreihen || command == program::cm::kGrundfenster)
            continue;  // they open windows and boxes
        ui::Event event = ui::Event::Command(command);
        app->HandleEvent(event);
        EXPECT_EQ(event.what, ui::EventType::kNothing) << command;
    }
    EXPECT_EQ(Windows(), 1);
    ui::Event foreign = ui::Event::Command(200);
    app->HandleEvent(foreign);
    EXPECT_EQ(foreign.what, ui::EventType::kCommand);
    EXPECT_EQ(foreign.command, 200);

    ui::Event info = ui::Event::Command(program::cm::kInfo);
    app->HandleEvent(info);
    ASSERT_EQ(Windows(), 2);
    ui::Event zoom = ui::Event::Command(ui::cm::kZoom);  // not the program's: the window takes it
    app->HandleEvent(zoom);
    EXPECT_EQ(app->Desktop().Current()->Bounds(), (ui::Rect{0, 0, 80, 23}));
}

TEST_F(StartedApp, ScreenExtentFollowsTheTerminalSize) {
    EXPECT_EQ(state.screenExtent, (ui::Rect{0, 0, 80, 25}));
    // The right-aligned parts move with the width: the clock's 9 columns start at 100 - 9 = 91,
    // and the 25 columns of label, figure and blank at 100 - 25 = 75. The status line goes to the
    // new last row, 29.
    events.script.Add(ui::Event::Resize({100, 30}));
    RunScript();
    EXPECT_EQ(state.screenExtent, (ui::Rect{0, 0, 100, 30}));
    EXPECT_EQ(Row(0, 91, 9), "09:05:00 ");
    EXPECT_EQ(Row(29, 75, 17), "Freier Speicher :");
}

}  // namespace
}  // namespace shell
