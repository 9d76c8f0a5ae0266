// How the screen looks on terminals with 8 colours or none: an open menu, cell by cell, as
// the terminal screen hands it to the terminal.
#include "platform/ui/terminal/terminal_colors.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/ui/core/keys.h"
#include "platform/ui/core/palette.h"
#include "platform/ui/views/window.h"
#include "support/ui_fixture.h"

namespace ui {
namespace {

using testing_support::UiFixture;

// Terminal colours.
constexpr int kBlackT = 0, kRedT = 1, kGreenT = 2, kBlueT = 4, kWhiteT = 7;

struct OpenMenu : UiFixture, ::testing::Test {
    void SetUp() override {
        Start({{"~D~atei", {{"~N~eu", "F3", keys::kF3, 201}, {"~E~nde", "", 0, 202}}},
               {"~F~enster", {{"~E~ins", "", 0, 203}, {"~Z~wei", "", 0, 204}}}});
        app->Desktop().Insert(std::make_unique<Window>(Rect{30, 5, 60, 15}, "W", 1));
        events.Keys({keys::AltCode('F'), keys::kDown});  // Fenster open, Zwei highlighted
        RunScript();
    }
    TerminalLook Look(int x, int y, ColorDepth depth) const {
        return LookOf(screen.Cell(x, y).attr, depth);
    }
};

struct Expected {
    const char* what;
    Point cell;
    TerminalLook eight;
    TerminalLook monochrome;
};

// Bar row 0: " Datei " from column 1, " Fenster " from column 8; the box in columns 8 to
// 15, rows 1 to 4, "Eins" in row 2 and "Zwei" in row 3, its shadow in columns 16 and 17;
// the window from column 30 of row 6.
const Expected kCells[] = {
    {"menu bar", {4, 0}, {kBlackT, kWhiteT}, {}},
    {"hot letter of a title", {2, 0}, {kRedT, kWhiteT}, {-1, -1, true}},
    {"open title", {12, 0}, {kBlackT, kGreenT}, {-1, -1, false, true}},
    {"hot letter of the open title", {9, 0}, {kRedT, kGreenT}, {-1, -1, true, true}},
    {"box frame", {8, 1}, {kBlackT, kWhiteT}, {}},
    {"item", {12, 2}, {kBlackT, kWhiteT}, {}},
    {"hot letter of an item", {10, 2}, {kRedT, kWhiteT}, {-1, -1, true}},
    {"highlighted item", {12, 3}, {kBlackT, kGreenT}, {-1, -1, false, true}},
    {"hot letter of the highlighted item", {10, 3}, {kRedT, kGreenT}, {-1, -1, true, true}},
    {"shadow", {16, 3}, {kBlackT, kBlackT, true}, {}},
    {"desktop", {70, 20}, {kBlueT, kWhiteT}, {}},
    {"active frame", {30, 10}, {kWhiteT, kBlueT, true}, {-1, -1, true}},
    {"frame icons", {33, 6}, {kGreenT, kBlueT, true}, {-1, -1, true}},
};

TEST_F(OpenMenu, EightColoursShowBrightForegroundsInBold) {
    for (const Expected& e : kCells)
        EXPECT_EQ(Look(e.cell.x, e.cell.y, ColorDepth::kEight), e.eight) << e.what;
}

TEST_F(OpenMenu, MonochromeShowsSelectionsReversedAndHotLettersBold) {
    for (const Expected& e : kCells)
        EXPECT_EQ(Look(e.cell.x, e.cell.y, ColorDepth::kMonochrome), e.monochrome) << e.what;
}

TEST_F(OpenMenu, SixteenColoursKeepTheBrightColours) {
    EXPECT_EQ(Look(30, 10, ColorDepth::kSixteen), (TerminalLook{kWhiteT + 8, kBlueT}));
    EXPECT_EQ(Look(16, 3, ColorDepth::kSixteen), (TerminalLook{kBlackT + 8, kBlackT}));
    EXPECT_EQ(Look(10, 3, ColorDepth::kSixteen), (TerminalLook{kRedT, kGreenT}));
}

// 8 colours give 64 pairs, pair 0 being the terminal's own: every colour the screen and
// the palettes use gets a pair of its own.
TEST(ColorPairs, EveryColourUsedFitsTheEightColourPairs) {
    std::set<std::pair<int, int>> colours;
    auto add = [&](Attr attr) {
        TerminalLook look = LookOf(attr, ColorDepth::kEight);
        colours.insert({look.foreground, look.background});
    };
    for (SchemeKind kind : {SchemeKind::kBlue, SchemeKind::kCyan, SchemeKind::kGray})
        for (std::size_t role = 0; role < ColorScheme::kRoles; ++role)
            add(SchemeOf(kind)[static_cast<Role>(role)]);
    for (BarRole role : {BarRole::kNormal, BarRole::kShortcut, BarRole::kSelected,
                         BarRole::kSelectedShortcut, BarRole::kDesktop})
        add(BarColor(role));
    ColorPairs pairs(64);
    std::set<int> numbers;
    for (auto [foreground, background] : colours) {
        ColorPairs::Pair pair = pairs.For(foreground, background);
        EXPECT_TRUE(pair.isNew);
        EXPECT_GE(pair.number, 1);
        EXPECT_LT(pair.number, 64);
        numbers.insert(pair.number);
        EXPECT_EQ(pairs.For(foreground, background).number, pair.number);
        EXPECT_FALSE(pairs.For(foreground, background).isNew);
    }
    EXPECT_EQ(numbers.size(), colours.size());
}

TEST(ColorPairs, WhenThePairsRunOutTheTerminalsOwnColoursServe) {
    ColorPairs pairs(3);
    EXPECT_EQ(pairs.For(1, 0).number, 1);
    EXPECT_EQ(pairs.For(2, 0).number, 2);
    EXPECT_EQ(pairs.For(3, 0).number, 0);
    EXPECT_EQ(pairs.For(1, 0).number, 1);
}

}  // namespace
}  // namespace ui
